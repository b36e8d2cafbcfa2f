#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace sippora {

// Longest texts a record keeps; a longer text is cut to this many bytes.
inline constexpr std::size_t NameLength = 50;
inline constexpr std::size_t MonikerLength = 8;
// The length byte in front of every moniker the game writes: a byte of this
// value is where the readers look for the next entry.
inline constexpr std::uint8_t MonikerLengthByte = MonikerLength;

// The name stored for a parent that no record of the table carries.
inline constexpr std::string_view UnknownParent = "?";

// One norn as the game's register lists it, linked to its parents.
// Every text holds raw Windows-1252 bytes exactly as the game wrote them;
// texts compare byte for byte and case-sensitively.
struct NornRecord {
    std::string Name;          // at most NameLength; may end in the album mark " +"
    std::string Moniker;       // at most MonikerLength
    std::string FatherMoniker; // as the register gives it; may be empty or name no record
    std::string FatherName;    // Name of the father's record, or "?"
    std::string MotherMoniker;
    std::string MotherName;
    std::int32_t Generation = 1;
    bool IsFather = false;
    bool IsMother = false;

    bool operator==(const NornRecord&) const = default;
};

// The first maxLength bytes of text (all of it when shorter).
inline std::string CutText(std::string_view text, std::size_t maxLength) {
    return std::string(text.substr(0, maxLength));
}

} // namespace sippora
