#pragma once

#include "core/data/NornData.h"
#include "core/data/NornRecord.h"
#include "core/text/TextTable.h"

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

// The names of `mainDirectory` + "Album"; none for a missing, unreadable or
// empty file, which thus marks nothing and is not reported.
std::vector<std::string> ReadAlbumNames(GameFiles& files, const std::string& mainDirectory);

// The marks given record by record while the register is read, before a
// record's Name goes into the table: so a name as read that every record of
// it loses to the mark is never kept among the table's texts. They are
// MarkAlbumNorns' marks whenever no listed name ends in AlbumMark: then no
// record is marked twice, and a name listed n times marks the first n records
// of that name in table order, whatever the album's order.
class AlbumMarksInTableOrder {
public:
    // Keeps what it needs of the names, not the names themselves.
    explicit AlbumMarksInTableOrder(const std::vector<std::string>& names);

    // Whether the names can be marked this way; if not, every record is
    // left as it is and the names are for MarkAlbumNorns on the table read.
    static bool Possible(const std::vector<std::string>& names);

    // The next record in table order, whose Name as read is `name`: true when
    // the album marks it, its Name then being `marked`.
    bool mark(std::string_view name, std::string& marked);

    // From the table's first record again (a reading that starts over).
    void restart() { left_ = listedCount_; }

private:
    // The distinct names listed, and how often each is listed.
    TextTable listed_;
    std::vector<std::uint32_t> listedCount_;
    // How many records of each listed name are still to be marked.
    std::vector<std::uint32_t> left_;
};

} // namespace sippora
