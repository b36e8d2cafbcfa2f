#include "ui/mainwindow/ReadingAtStart.h"

#include "core/data/GameFiles.h"
#include "ui/common/GameText.h"
#include "ui/common/Texts.h"
#include "ui/common/UserDialogs.h"

#include <utility>

namespace sippora {

bool GameFoundAsAtStart(GameFiles& files, UserDialogs& dialogs, QWidget* messageParent,
                        bool isGerman) {
    if (files.GameKeyExists()) {
        return true;
    }
    dialogs.ShowMessage(messageParent, Pick(Texts::GameNotFound, isGerman));
    return false;
}

std::optional<NornData> ReadRegisterAsAtStart(GameFiles& files, UserDialogs& dialogs,
                                              QWidget* messageParent, bool isGerman) {
    return ReportRegisterReading(ReadRegisterForStart(files), dialogs, messageParent, isGerman);
}

RegisterReading ReadRegisterForStart(GameFiles& files) {
    RegisterReading reading;
    reading.Outcome = ReadRegister(files, reading.Data);
    return reading;
}

std::optional<NornData> ReportRegisterReading(RegisterReading reading, UserDialogs& dialogs,
                                              QWidget* messageParent, bool isGerman) {
    const RegisterReadOutcome& read = reading.Outcome;
    if (read.Status == RegisterReadStatus::NotOpened) {
        dialogs.ShowMessage(messageParent, Pick(Texts::RegisterNotOpened, isGerman));
        return std::nullopt;
    }
    if (read.Status == RegisterReadStatus::Truncated) {
        // The reader kept, marked and linked every entry read completely, so
        // the window goes on with them after the report.
        dialogs.ShowError(messageParent, FromGameText(read.ErrorText));
    }
    return std::move(reading.Data);
}

} // namespace sippora
