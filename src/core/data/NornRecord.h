#pragma once

#include "core/text/TextTable.h"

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
// Every text is a number in the table's TextTable (NornData::Texts), which
// holds raw Windows-1252 bytes exactly as the game wrote them; equal numbers
// are equal texts, byte for byte and case-sensitively. A parent's name is the
// number of that parent's Name. A default record has empty texts.
struct NornRecord {
    TextId Name = TextTable::EmptyId;    // at most NameLength; may end in the album mark " +"
    TextId Moniker = TextTable::EmptyId; // at most MonikerLength
    TextId FatherMoniker =
        TextTable::EmptyId; // as the register gives it; may be empty or name no record
    TextId FatherName = TextTable::EmptyId; // Name of the father's record, or "?"
    TextId MotherMoniker = TextTable::EmptyId;
    TextId MotherName = TextTable::EmptyId;
    std::int32_t Generation = 1;
    bool IsFather = false;
    bool IsMother = false;

    // Equal within one table only: the numbers belong to its texts.
    bool operator==(const NornRecord&) const = default;
};

// The first maxLength bytes of text (all of it when shorter).
inline std::string CutText(std::string_view text, std::size_t maxLength) {
    return std::string(text.substr(0, maxLength));
}

} // namespace sippora
