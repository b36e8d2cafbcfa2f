#pragma once

#include "core/data/GameFiles.h"
#include "sample/Population.h"

#include <cstdint>

namespace sippora::sample {

inline constexpr int PhotoWidth = 120;
inline constexpr int PhotoHeight = 140;

// palette.dta: 256 entries of red, green, blue, each 0..63; Windows' reserved
// colours at 0-9 and 246-255, colour ramps between them.
Bytes PaletteBytes();

// One portrait of the norn, PhotoWidth x PhotoHeight palette indexes, top
// row first: its head, ears, eyes, snout and hair in its colours against a
// scene. photo picks the pose and the scene.
Bytes DrawPortrait(const SampleNorn& norn, int photo);

// "<moniker>.Photo Album" with norn.PhotoCount portraits (bottom row first,
// as the game stores them); an album of 0 photos when PhotoCount is below 1.
Bytes PhotoAlbumBytes(const SampleNorn& norn);

} // namespace sippora::sample
