#pragma once

#include "core/data/NornData.h"
#include "core/printing/PageSink.h"
#include "core/printing/PrintLayout.h"

#include <cstdint>
#include <string>
#include <vector>

namespace sippora {

// The printed norn list and families (menu Datei > Drucken > Liste, Familien,
// Beides). The printed text is always German, whatever the interface
// language. Lines are numbered 1..LastPrintLine on every page; line n is
// drawn at y = n * PrintLinePitch; moving past LastPrintLine starts a new
// page at line 1 with no repeated heading.

// The list of all norns: "LISTE ALLER <NornCount> NORNS:" bold on line 1,
// then NornListEntries in the order given (the window passes its norn list's
// current order, by table or alphabetical) three to a row, left to right in
// columns 1, 2, 3, from line 2.
PrintLayout PrintNornList(std::int32_t NornCount,
                          const std::vector<std::string_view>& NornListEntries);

// "NORN-FAMILIEN:" bold on line 1, then from line 2 a family block for every
// record of data.NornTable in table order:
//  - underlined "NORN: <Name> (<Generation>)" in column 1, and on the same
//    line in regular style "Mutter: <MotherName>" in column 2 and
//    "Vater: <FatherName>" in column 3;
//  - the siblings: the other records with the same MotherMoniker (two empty
//    monikers are equal) whose Name differs, in table order, three to a row,
//    "Geschwister: " before the first;
//  - the children: the records whose FatherName or MotherName equals the
//    norn's Name (found by name, so two norns of the same name share them),
//    each as "<Name>(<other parent's name>)", after a line "Kinder:" of its
//    own, three to a row;
//  - one empty line.
// Built with indexes on mother moniker and parent name; the result is the
// same as scanning the table for every record.
PrintLayout PrintNornFamilies(const NornData& data);

// Both in one job: the list, one empty line (a new page instead when the
// families' heading would come on line 60 or later), then the families.
PrintLayout PrintListAndFamilies(const NornData& data,
                                 const std::vector<std::string_view>& NornListEntries);

// The same printouts laid out page by page into `sink` (PageSink.h), for jobs
// too long to hold whole: the pages are those of the functions above, in
// order. False when the sink cancelled the job.
bool PrintNornList(std::int32_t NornCount, const std::vector<std::string_view>& NornListEntries,
                   const PageSink& sink);
bool PrintNornFamilies(const NornData& data, const PageSink& sink);
bool PrintListAndFamilies(const NornData& data,
                          const std::vector<std::string_view>& NornListEntries,
                          const PageSink& sink);

} // namespace sippora
