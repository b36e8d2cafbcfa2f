#pragma once

#include "core/data/GameFiles.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace sippora::sample {

// The 8 characters the game writes for a 4-character moniker: the characters
// read as a little-endian 32-bit number, printed as 8 lowercase hex digits
// ("mum1" -> "316d756d", "1KCB" -> "42434b31").
std::string MonikerText(std::string_view fourCharacters);

// The inverse of MonikerText; the empty text when hex is not 8 hex digits.
std::string FourCharacterMoniker(std::string_view hex);

// A time as the game writes it: "18:08 Jun 02 2020".
std::string GameTimeText(std::int64_t minutesSince1970);

} // namespace sippora::sample
