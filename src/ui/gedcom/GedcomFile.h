#pragma once

#include "core/data/NornData.h"

#include <cstddef>
#include <QString>

namespace sippora {

struct GedcomFileOutcome {
    bool Saved = false;
    // Why the file could not be written, in the system's words.
    QString Reason;
    std::size_t People = 0;
    std::size_t Families = 0;
};

// Writes the whole world as a GEDCOM file: beside the target first, then
// renamed over it once complete, so a failure leaves the former file (or
// none) as it was and never half a file. The notes in the file are in the
// given language; the header carries today's date and the program's version.
GedcomFileOutcome SaveGedcomFile(const NornData& data, const QString& fileName, bool isGerman);

} // namespace sippora
