#pragma once

#include "sample/SampleOptions.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace sippora::sample {

// Index into Population::Norns; NoNorn where a parent has no record.
inline constexpr std::size_t NoNorn = static_cast<std::size_t>(-1);

// One norn of a made-up world. The texts are Windows-1252 bytes exactly as
// they go into the register (and into the norn's export file).
struct SampleNorn {
    std::string Moniker;       // 8 lowercase hex digits (see MonikerText)
    std::string Name;          // may repeat another norn's name
    std::string FatherMoniker; // a norn's, an egg genome's ("dad1".."dad6"), unknown, or empty
    std::string MotherMoniker;
    std::string BirthTime; // like "18:08 Jun 02 2020"; BirthMinutes as the game writes it
    std::string Birthplace;
    std::array<std::string, 4> Owner; // mostly empty

    std::int64_t BirthMinutes = 0; // since 1970-01-01 00:00
    bool Female = false;
    // The records whose monikers the entry names as parents; NoNorn for an
    // egg genome, an import's missing parent, a wrong or an empty moniker.
    std::size_t Mother = NoNorn;
    std::size_t Father = NoNorn;
    // 1 + the longest line of ancestors through Mother and Father. Linking
    // the register in birth order gives the same value (with unique monikers).
    std::int32_t Generation = 1;

    bool Imported = false;   // came from another world, without parents here
    bool Dead = false;       // died before the register was written
    bool InAlbum = false;    // dead and listed in the "Album"
    bool OutOfOrder = false; // its entry stands before an entry born earlier

    // Photos in its "<moniker>.Photo Album"; -1 when it has no album file.
    int PhotoCount = -1;
    // Written as "<name>.exp" when above 0: where the norn's record begins in
    // that file, after the "Creature" tag and made-up creature data.
    std::size_t ExportDataSize = 0;
    bool Pregnant = false; // its export file holds a second genome

    std::uint64_t Look = 0; // seed of its colours and its photos
};

struct Population {
    std::uint64_t Seed = 0;
    std::vector<SampleNorn> Norns;  // in register order
    std::vector<std::size_t> Album; // the Album's entries, in its order
    std::int32_t Depth = 0;         // highest Generation; 0 when empty
    std::size_t MostAlive = 0;      // most norns alive at one time
};

// Breeds a world as a player would: founders hatched from the game's eggs,
// a dozen or so norns alive at a time, siblings and cousins paired, mothers
// with children of two fathers, imported norns, and (with Quirks) a few
// wrong, empty or misordered entries. Throws std::invalid_argument when
// Size cannot hold Depth generations.
Population MakePopulation(const SampleOptions& options);

} // namespace sippora::sample
