/*
 * Builds the whole GEDCOM text in memory from the world and the language's notes, then writes it
 * through QSaveFile. The target is replaced only on a complete commit. The people and family
 * counts come back whether or not the write succeeded.
 */
#include "ui/gedcom/GedcomFile.h"

#include "core/gedcom/GameBirthTime.h"
#include "core/gedcom/GedcomExport.h"
#include "ui/common/Texts.h"

#include <QCoreApplication>
#include <QDate>
#include <QSaveFile>

namespace sippora {

GedcomFileOutcome SaveGedcomFile(const NornData& data, const QString& fileName, bool isGerman) {
    // Today's date goes into the header as day, month and year.
    const QDate today = QDate::currentDate();
    const GedcomExportTexts texts{Pick(Texts::GedcomOwnerLabel, isGerman).toStdString(),
                                  Pick(Texts::GedcomNoRecordNote, isGerman).toStdString(),
                                  QCoreApplication::applicationVersion().toStdString(),
                                  GedcomDate(today.day(), today.month(), today.year())};
    const GedcomExport gedcom = WriteGedcom(data, texts);

    GedcomFileOutcome outcome{false, {}, gedcom.People, gedcom.Families};
    QSaveFile file(fileName);
    const auto size = static_cast<qint64>(gedcom.Text.size());
    // Stops at the first failing step. A short write counts as a failure, and the commit is what
    // moves the finished file over the target.
    outcome.Saved = file.open(QIODevice::WriteOnly) &&
                    file.write(gedcom.Text.data(), size) == size && file.commit();
    if (!outcome.Saved) {
        outcome.Reason = file.errorString();
        // Discards the temporary file so that nothing partial is left beside the target.
        file.cancelWriting();
    }
    return outcome;
}

} // namespace sippora
