#pragma once

#include "core/data/GameFiles.h"
#include "sample/Population.h"

#include <array>
#include <string>

namespace sippora::sample {

// A norn's record as the register and its export file hold it: moniker, name,
// father's and mother's moniker, birth time, birthplace, four owner texts.
std::array<std::string, 10> RecordTexts(const SampleNorn& norn);

// "The Register": a 2-byte count, then ten texts per entry.
Bytes RegisterBytes(const Population& population);

// "Album" as the funeral kit writes it: a 4-byte count N, N 4-byte monikers
// as numbers, then N name texts.
Bytes AlbumBytes(const Population& population);

// "<name>.exp": the "Creature" tag and made-up creature data up to offset
// norn.ExportDataSize, the norn's record, then the "CGenome" tag with made-up
// genome bytes (twice for a pregnant norn). Between offset 82,001 and the
// record no byte is 8, as in the game's files.
Bytes ExportBytes(const SampleNorn& norn);

} // namespace sippora::sample
