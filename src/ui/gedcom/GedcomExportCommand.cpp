/*
 * Drives the GEDCOM export from the user's side. It asks for a file name, adds .ged when the name
 * has no extension, and saves under the wait cursor. It then reports the outcome, with every
 * message in the given language.
 */
#include "ui/gedcom/GedcomExportCommand.h"

#include "ui/common/Texts.h"
#include "ui/common/UserDialogs.h"
#include "ui/common/WaitCursor.h"
#include "ui/gedcom/GedcomFile.h"

#include <QDir>
#include <QFileInfo>

namespace sippora {

void GedcomExportCommand::run(QWidget* parent, const NornData& data, bool isGerman) {
    const auto chosen =
        dialogs_.AskSaveFileName(parent, QStringLiteral("GEDCOM (*.ged)"), QStringLiteral("ged"));
    if (!chosen) {
        return;
    }
    // A confirmation without a name gets a hint instead of an attempt to write.
    if (chosen->isEmpty()) {
        dialogs_.ShowInformation(parent, Pick(Texts::EnterFileName, isGerman));
        return;
    }
    QString fileName = *chosen;
    // A name still without a suffix, say "tree", becomes "tree.ged", while "tree.txt" keeps its
    // own.
    if (QFileInfo(fileName).suffix().isEmpty()) {
        fileName += QStringLiteral(".ged");
    }
    const GedcomFileOutcome outcome = [&] {
        // Scoped to the lambda so the wait cursor is gone before either result dialog appears.
        const WaitCursor wait;
        return SaveGedcomFile(data, fileName, isGerman);
    }();
    // Native separators make the shown path read as the platform writes it, such as backslashes on
    // Windows.
    const QString shownName = QDir::toNativeSeparators(fileName);
    if (!outcome.Saved) {
        dialogs_.ShowError(parent,
                           Pick(Texts::GedcomNotSaved, isGerman).arg(shownName, outcome.Reason));
        return;
    }
    // The text's placeholders take the name, the people count and the family count, in that order.
    dialogs_.ShowInformation(parent, Pick(Texts::GedcomSaved, isGerman)
                                         .arg(shownName)
                                         .arg(outcome.People)
                                         .arg(outcome.Families));
}

} // namespace sippora
