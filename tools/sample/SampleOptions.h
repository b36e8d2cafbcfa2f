#pragma once

#include <cstddef>
#include <cstdint>

namespace sippora::sample {

// What the sample-installation generator makes. The same options (seed
// included) always give the same bytes.
struct SampleOptions {
    std::uint64_t Seed = 1;
    // Entries of the register. 0 gives a fresh installation: a 0-byte
    // register and a 0-byte Album.
    std::size_t Size = 250;
    // Generations of the longest line of ancestors. At least 2 needs
    // Size >= Depth + 1 (two founders, then one norn per generation).
    std::int32_t Depth = 20;

    // The most photo albums and export files written; the population picks
    // its photographed and exported norns within these limits.
    std::size_t PhotoAlbums = 150;
    std::size_t Exports = 12;

    // Quirks a player's register really has. Turned off, the register is in
    // birth order, every parent moniker names an earlier record or an egg
    // genome (imported norns' are empty or from their old world), no entry has
    // an 8-character owner text, and no album is empty.
    bool Quirks = true;
    // Test option: this many entries repeat the moniker of an earlier entry.
    std::size_t DuplicateMonikers = 0;

    // The game's main directory: "C:\Program Files\Kreatüren\" instead of
    // "C:\Program Files\Creatures\".
    bool UmlautMainDirectory = false;
    // A 64-bit Wine prefix keeps the 32-bit game's key under Wow6432Node.
    bool Win64Prefix = true;

    // The README's sample: 250 norns over 20 generations.
    static SampleOptions Demo();
    // Exactly 65,535 entries, the most the register's 2-byte count holds.
    static SampleOptions Huge();
    // A lineage of 99 generations in a small world.
    static SampleOptions Lineage99();
    // About 2,000 norns over 15 generations.
    static SampleOptions Medium2000();
};

} // namespace sippora::sample
