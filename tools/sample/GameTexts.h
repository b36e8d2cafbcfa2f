#pragma once

#include "core/data/GameFiles.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace sippora::sample {

// The game's text: a length byte and the bytes; lengths from 255 on use the
// long forms (255, then a 2-byte length; 255 255 255, then a 4-byte length).
void AppendGameText(Bytes& out, std::string_view text);

// The 8 characters the game writes for a 4-character moniker: the characters
// read as a little-endian 32-bit number, printed as 8 lowercase hex digits
// ("mum1" -> "316d756d", "1KCB" -> "42434b31").
std::string MonikerText(std::string_view fourCharacters);

// The inverse of MonikerText; the empty text when hex is not 8 hex digits.
std::string FourCharacterMoniker(std::string_view hex);

// A time as the game writes it: "18:08 Jun 02 2020".
std::string GameTimeText(std::int64_t minutesSince1970);

} // namespace sippora::sample
