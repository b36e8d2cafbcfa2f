#pragma once

#include "core/text/TextList.h"
#include "core/text/TextTable.h"

#include <array>
#include <cstdint>

namespace sippora {

// What the register keeps of a norn beside its name and parents, and whether
// the album lists it. Texts are raw Windows-1252 bytes as the game wrote
// them, whole (not cut): the birth time a number in the table's BirthTimes
// (NornData), the others numbers in its TextTable. They are empty when the
// register was not in the game's layout, where the reader cannot tell them
// from the bytes it skips.
struct NornDetails {
    // Like "18:08 Jun 02 2020"; in a list of its own, since almost every norn
    // has a birth time of its own.
    std::uint32_t BirthTime = TextList::EmptyNumber;
    TextId Birthplace = TextTable::EmptyId;
    std::array<TextId, 4> OwnerTexts{}; // often empty
    // The album marks changed the record's Name: the game lists it as dead.
    bool InAlbum = false;

    bool operator==(const NornDetails&) const = default;
};

} // namespace sippora
