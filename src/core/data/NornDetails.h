#pragma once

#include <array>
#include <string>

namespace sippora {

// What the register keeps of a norn beside its name and parents, and whether
// the album lists it. Texts are raw Windows-1252 bytes as the game wrote them,
// whole (not cut); they are empty when the register was not in the game's
// layout, where the reader cannot tell them from the bytes it skips.
struct NornDetails {
    std::string BirthTime; // like "18:08 Jun 02 2020"
    std::string Birthplace;
    std::array<std::string, 4> OwnerTexts; // often empty
    // The album marks changed the record's Name: the game lists it as dead.
    bool InAlbum = false;

    bool operator==(const NornDetails&) const = default;
};

} // namespace sippora
