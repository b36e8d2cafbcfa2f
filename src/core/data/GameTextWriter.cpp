/*
 * Writes texts in the game's length-prefixed form, with the longer lengths written little-endian
 * by AppendLittleEndian.
 */
#include "core/data/GameTextWriter.h"

namespace sippora {

namespace {
constexpr std::size_t LongLength = 255;
constexpr std::size_t VeryLongLength = 65535;
} // namespace

void AppendLittleEndian(Bytes& out, std::uint64_t value, int byteCount) {
    for (int i = 0; i < byteCount; ++i)
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

void AppendGameText(Bytes& out, std::string_view text) {
    const std::size_t length = text.size();
    if (length < LongLength) {
        out.push_back(static_cast<std::uint8_t>(length));
    } else if (length < VeryLongLength) {
        // For example, a 300-byte text (0x012C) starts 255, 0x2C, 0x01.
        out.push_back(LongLength);
        AppendLittleEndian(out, length, 2);
    } else {
        out.push_back(LongLength);
        // The 2-byte 65535 after the 255 makes the header 255 255 255, which marks the 4-byte
        // length that follows.
        AppendLittleEndian(out, VeryLongLength, 2);
        AppendLittleEndian(out, length, 4);
    }
    out.insert(out.end(), text.begin(), text.end());
}

} // namespace sippora
