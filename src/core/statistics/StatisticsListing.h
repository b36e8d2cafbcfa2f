#pragma once

#include "core/statistics/NornStatistics.h"

#include <cstdint>
#include <string>
#include <vector>

namespace sippora {

// All eight statistics as lines of text, in Windows-1252 bytes (the German
// umlauts are single bytes, e.g. "M\xFCtter:    "), without line ends. The
// same listing is saved to a file and printed.
//
// Eight sections (norns per generation, marital status, status, partner
// female/male, mothers, fathers and childless per generation, mean
// inbreeding per generation), each a heading and its lines, with a line of
// three blanks between two sections: 25 + 5 * MaxGeneration lines in all.
using StatisticsListing = std::vector<std::string>;

// Builds the listing in German or English. NornCount is the table's size,
// the N of "2 von 4 Norns"; decimalSeparator is the user's locale's (',' or
// '.'), used for every percentage. The per-generation sections have
// MaxGeneration lines each (none when MaxGeneration < 1); a generation that
// statistics has no entry for is written with the count 0 (and a mean F of
// 0 when statistics holds no MeanInbreedingInGeneration).
StatisticsListing BuildStatisticsListing(const NornStatistics& statistics, std::int32_t NornCount,
                                         std::int32_t MaxGeneration, bool isGerman,
                                         char decimalSeparator);

// The text file's bytes: every line followed by "\r\n", the last too; no
// byte-order mark. The caller writes them unchanged (replacing the file).
std::string StatisticsFileBytes(const StatisticsListing& listing);

} // namespace sippora
