#pragma once

#include "core/text/TextTable.h"

#include <array>

namespace sippora {

// What the register keeps of a norn beside its name and parents, and whether
// the album lists it. Texts are numbers in the table's TextTable, raw
// Windows-1252 bytes as the game wrote them, whole (not cut); they are empty
// when the register was not in the game's layout, where the reader cannot
// tell them from the bytes it skips.
struct NornDetails {
    TextId BirthTime = TextTable::EmptyId; // like "18:08 Jun 02 2020"
    TextId Birthplace = TextTable::EmptyId;
    std::array<TextId, 4> OwnerTexts{}; // often empty
    // The album marks changed the record's Name: the game lists it as dead.
    bool InAlbum = false;

    bool operator==(const NornDetails&) const = default;
};

} // namespace sippora
