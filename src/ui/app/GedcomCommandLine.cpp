/*
 * Runs the GEDCOM export without any window. It checks the game key, reads the register into
 * NornData, and saves the file. Each outcome is mapped to an exit code: ExitStartFailed for a
 * missing key or an unopened register, ExitGedcomNotSaved when saving fails, and ExitNormally
 * otherwise.
 */
#include "ui/app/GedcomCommandLine.h"

#include "core/data/GameFiles.h"
#include "core/data/RegisterReader.h"
#include "ui/app/StartSequence.h"
#include "ui/common/Texts.h"
#include "ui/gedcom/GedcomFile.h"

#include <QDir>
#include <QTextStream>

namespace sippora {

int ExportGedcomFromCommandLine(GameFiles& files, const QString& fileName, bool isGerman,
                                QTextStream& out, QTextStream& err) {
    if (!files.GameKeyExists()) {
        err << Pick(Texts::GameNotFound, isGerman) << '\n';
        return ExitStartFailed;
    }
    NornData data;
    const RegisterReadOutcome read = ReadRegister(files, data);
    if (read.Status == RegisterReadStatus::NotOpened) {
        err << Pick(Texts::RegisterNotOpened, isGerman) << '\n';
        return ExitStartFailed;
    }
    // A truncated register is only reported. The export goes on with the entries that were read.
    if (read.Status == RegisterReadStatus::Truncated) {
        err << QString::fromStdString(read.ErrorText) << '\n';
    }
    const GedcomFileOutcome saved = SaveGedcomFile(data, fileName, isGerman);
    // Messages show the path with the platform's native separators.
    const QString shownName = QDir::toNativeSeparators(fileName);
    if (!saved.Saved) {
        err << Pick(Texts::GedcomNotSaved, isGerman).arg(shownName, saved.Reason) << '\n';
        return ExitGedcomNotSaved;
    }
    out << Pick(Texts::GedcomSaved, isGerman).arg(shownName).arg(saved.People).arg(saved.Families)
        << '\n';
    return ExitNormally;
}

} // namespace sippora
