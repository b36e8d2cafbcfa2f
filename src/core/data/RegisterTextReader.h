#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace sippora {

// Where one text sits in a file: its length byte, its first byte and how many
// bytes it has. The in-place updates overwrite [DataOffset, DataOffset + Length).
struct TextField {
    std::size_t LengthOffset = 0;
    std::size_t DataOffset = 0;
    std::size_t Length = 0;

    bool operator==(const TextField&) const = default;
};

// A read position over bytes that a game file holds, for the game's texts as
// the register, the album and the export record write them: a length byte and
// that many bytes; the length byte 255 means a 2-byte little-endian length
// follows, and 65,535 there a 4-byte length. Every read checks the bounds
// first: one that would pass the end returns nothing and leaves the position
// where it was, so the caller can report where the data ran out.
class RegisterTextReader {
public:
    explicit RegisterTextReader(std::span<const std::uint8_t> bytes, std::size_t position = 0)
        : bytes_(bytes), position_(position) {}

    std::size_t position() const { return position_; }
    std::size_t size() const { return bytes_.size(); }
    bool atEnd() const { return position_ >= bytes_.size(); }

    std::optional<std::uint8_t> readByte();
    std::optional<std::uint16_t> readUInt16();
    std::optional<std::uint32_t> readUInt32();

    // Moves past count bytes; false (and no move) when fewer remain.
    bool skip(std::size_t count);

    // Moves to the next byte of the given value and stays on it; false (and
    // no move) when none follows.
    bool seekByte(std::uint8_t value);

    // One text, long forms included.
    std::optional<TextField> readText();

    // The bytes of a field read by this reader.
    std::string_view textOf(const TextField& field) const;

private:
    std::span<const std::uint8_t> bytes_;
    std::size_t position_;
};

} // namespace sippora
