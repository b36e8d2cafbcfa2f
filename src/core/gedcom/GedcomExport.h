#pragma once

#include "core/data/NornData.h"

#include <cstddef>
#include <string>

namespace sippora {

// What the file says in the player's language, and about itself. UTF-8.
struct GedcomExportTexts {
    // Put before the owner texts in a norn's note: "Besitzer", "Owner".
    std::string OwnerLabel;
    // The note on a person made for a parent moniker that no record carries.
    std::string NoRecordNote;
    // The program's version, and the day of the export as GEDCOM writes it
    // ("15 DEC 2026"; empty for none).
    std::string ProgramVersion;
    std::string ExportDate;
};

struct GedcomExport {
    std::string Text; // the whole file, UTF-8
    std::size_t People = 0;
    std::size_t Families = 0;
};

// The whole world as a GEDCOM 5.5.1 file in UTF-8:
// - an INDI per record, in table order (@I1@ is record 1): its Name without
//   the album mark, SEX F or M where it is a known mother or father (its
//   flags, or its place in a family; neither where it is both), BIRT with
//   the register's birth time as DATE and TIME (a time that does not parse as
//   a date phrase) and the birthplace as PLAC, DEAT Y where the album lists
//   it, the moniker as REFN, the owner texts as a NOTE;
// - an INDI for each parent moniker that no record carries (the game's egg
//   genomes, parents from other worlds), named after the moniker and noted as
//   such, so that no child loses a parent;
// - a FAM per parent pair, in the order of their first child, with HUSB,
//   WIFE and the children in table order; FAMC and FAMS on the INDIs.
// A parent is the last record of its moniker, as the link pass takes it. A
// record naming itself as parent, or one moniker as both parents, keeps only
// the links GEDCOM can hold (not its own child; the mother).
GedcomExport WriteGedcom(const NornData& data, const GedcomExportTexts& texts);

// The name a parent moniker without a record gets: the game's four-character
// moniker ("mum1") where the text is its eight hex digits ("316d756d"),
// otherwise the text itself.
std::string MonikerName(std::string_view moniker);

} // namespace sippora
