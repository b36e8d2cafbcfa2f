#pragma once

#include <cstdint>
#include <string>

namespace sippora {

// The share of count in total, in percent, as the statistics listing writes
// it: digits, decimalSeparator, exactly two decimals; no sign, no grouping,
// no percent sign. The value is (100 / total) * count computed in double and
// then rounded to a 32-bit float; the two decimals are rounded half up on the
// exact decimal digits of that float, so 1 of 32 (3.125) gives "3.13" and
// 1 of 3 (the float 33.3333320...) gives "33.33".
//
// A total of 0 (no norns, no partnered norns, no mothers ...) has no share;
// it is written as zero, "0.00" with the separator given, so that the listing
// keeps its shape and reads as "0 von 0 ... (0,00%)".
//
// count and total are counts, never negative.
std::string PercentText(std::int32_t count, std::int32_t total, char decimalSeparator);

// A share (0.125 for an eighth) in percent, written like PercentText ("12.50")
// but from the double itself, rounded half up on its exact decimal digits.
// For shares that are no ratio of two counts, such as a mean coefficient of
// inbreeding.
std::string SharePercentText(double share, char decimalSeparator);

} // namespace sippora
