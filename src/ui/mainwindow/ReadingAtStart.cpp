/*
 * Wraps the first two reads of an installation, the game key check and the register read. Each
 * failure is shown to the player before the caller learns of it, so the caller gets only a yes or
 * no, or the data.
 */
#include "ui/mainwindow/ReadingAtStart.h"

#include "core/data/GameFiles.h"
#include "core/data/RegisterReader.h"
#include "ui/common/GameText.h"
#include "ui/common/Texts.h"
#include "ui/common/UserDialogs.h"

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
    NornData data;
    const RegisterReadOutcome read = ReadRegister(files, data);
    // Only NotOpened discards the data; every other status returns what was read.
    if (read.Status == RegisterReadStatus::NotOpened) {
        dialogs.ShowMessage(messageParent, Pick(Texts::RegisterNotOpened, isGerman));
        return std::nullopt;
    }
    if (read.Status == RegisterReadStatus::Truncated) {
        // The reader kept, marked and linked every entry read completely, so
        // the window goes on with them after the report.
        dialogs.ShowError(messageParent, FromGameText(read.ErrorText));
    }
    return data;
}

} // namespace sippora
