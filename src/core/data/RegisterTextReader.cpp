/*
 * Implements RegisterTextReader's bounds-checked reads over a byte span. Each read first compares
 * what remains after position_ with what it needs, and only then touches a byte. readText chains
 * the byte, 16-bit and 32-bit reads to decode a one-, three- or seven-byte length prefix. On any
 * failure it puts the position back to where the text began.
 */
#include "core/data/RegisterTextReader.h"

#include <algorithm>

namespace sippora {

namespace {
constexpr std::uint8_t LongLength = 255;
constexpr std::uint16_t VeryLongLength = 65535;
} // namespace

std::optional<std::uint8_t> RegisterTextReader::readByte() {
    if (position_ >= bytes_.size())
        return std::nullopt;
    return bytes_[position_++];
}

std::optional<std::uint16_t> RegisterTextReader::readUInt16() {
    // size minus min(position_, size) is the count left without unsigned wrap-around, even when
    // the constructor placed position_ beyond the end.
    if (bytes_.size() - std::min(position_, bytes_.size()) < 2)
        return std::nullopt;
    // Little-endian: the bytes 0x34 0x12 give 0x1234.
    const auto value = static_cast<std::uint16_t>(bytes_[position_] | (bytes_[position_ + 1] << 8));
    position_ += 2;
    return value;
}

std::optional<std::uint32_t> RegisterTextReader::readUInt32() {
    if (bytes_.size() - std::min(position_, bytes_.size()) < 4)
        return std::nullopt;
    std::uint32_t value = 0;
    // Built from the highest byte down, so the bytes 01 02 03 04 give 0x04030201.
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | bytes_[position_ + static_cast<std::size_t>(i)];
    position_ += 4;
    return value;
}

bool RegisterTextReader::skip(std::size_t count) {
    if (bytes_.size() - std::min(position_, bytes_.size()) < count)
        return false;
    position_ += count;
    return true;
}

bool RegisterTextReader::seekByte(std::uint8_t value) {
    if (position_ >= bytes_.size())
        return false;
    const auto rest = bytes_.subspan(position_);
    // The position moves onto the found byte, not past it, so the next read starts with that byte.
    const auto found = std::find(rest.begin(), rest.end(), value);
    if (found == rest.end())
        return false;
    position_ += static_cast<std::size_t>(found - rest.begin());
    return true;
}

std::optional<TextField> RegisterTextReader::readText() {
    const std::size_t start = position_;
    // Restoring start undoes a length prefix that was read only in part, so a failed text never
    // moves the position.
    const auto fail = [&]() -> std::optional<TextField> {
        position_ = start;
        return std::nullopt;
    };
    const auto shortLength = readByte();
    if (!shortLength)
        return fail();
    std::size_t length = *shortLength;
    if (*shortLength == LongLength) {
        const auto longLength = readUInt16();
        if (!longLength)
            return fail();
        length = *longLength;
        // Only a 16-bit length of exactly 65535 leads on to the 32-bit form; 65534 is taken as the
        // length itself.
        if (*longLength == VeryLongLength) {
            const auto veryLongLength = readUInt32();
            if (!veryLongLength)
                return fail();
            length = *veryLongLength;
        }
    }
    // The bytes FF 05 00 followed by five bytes, read from 0, give LengthOffset 0, DataOffset 3
    // and Length 5.
    TextField field{start, position_, length};
    if (!skip(length))
        return fail();
    return field;
}

std::string_view RegisterTextReader::textOf(const TextField& field) const {
    // The field must come from this reader's bytes; readText's skip has already proved that its
    // range lies inside them.
    return {reinterpret_cast<const char*>(bytes_.data()) + field.DataOffset, field.Length};
}

} // namespace sippora
