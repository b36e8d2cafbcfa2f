#pragma once

#include "core/data/GameFiles.h"

#include <cstdint>
#include <string_view>

namespace sippora {

// Writing in the game's own format, the inverse of RegisterTextReader: what
// the project's fixtures and sample installations are made of.

// One text as the register, the album and the export record hold it: a
// length byte and the bytes; from 255 bytes on, 255 and a 2-byte length, and
// from 65,535 bytes on, 255 255 255 and a 4-byte length.
void AppendGameText(Bytes& out, std::string_view text);

// The low byteCount bytes of value, least significant first.
void AppendLittleEndian(Bytes& out, std::uint64_t value, int byteCount);

} // namespace sippora
