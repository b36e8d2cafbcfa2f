#pragma once

#include "core/data/NornData.h"
#include "core/data/NornRecord.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace sippora {

class GameFiles;

// Appended to the Name of every norn the game's "Album" lists (the German
// sign for a deceased person); from then on simply part of the name.
inline constexpr std::string_view AlbumMark = " +";

// The Name of a norn the album lists, as the register gave it: without the
// mark, or without the blank that alone fitted where the name was 49 bytes.
std::string_view NameWithoutAlbumMark(std::string_view name);

enum class AlbumLayout {
    // Nothing to read: size 0, or a count of 0.
    Empty,
    // The game's funeral kit: a 4-byte count N, N 4-byte monikers, N names,
    // nothing after them.
    FuneralKit,
    // Any other file: a count byte, 23 bytes not read, the names.
    CountByte,
};

struct AlbumNames {
    AlbumLayout Layout = AlbumLayout::Empty;
    // Each entry's first NameLength bytes, in file order. A cut-off entry and
    // everything after it are left out.
    std::vector<std::string> Names;
};

AlbumNames ParseAlbum(std::span<const std::uint8_t> bytes);

// Marks, for each name in turn, the first record in table order whose Name
// equals it at that moment (marked names included), cutting the result to
// NameLength. So a name listed twice marks the first two norns of that name.
void MarkAlbumNorns(const std::vector<std::string>& names, NornData& data);

// Reads data.MainDirectory + "Album" and marks the norns it lists. A missing,
// unreadable or empty file changes nothing and is not reported.
void MarkAlbumNorns(GameFiles& files, NornData& data);

} // namespace sippora
