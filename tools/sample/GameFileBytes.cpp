#include "sample/GameFileBytes.h"

#include "core/data/GameTextWriter.h"
#include "core/data/NornRecord.h"
#include "sample/GameTexts.h"
#include "sample/Random.h"

#include <string_view>

namespace sippora::sample {

namespace {

// An archive's class tag: FF FF, a 2-byte schema (1), the name's 2-byte
// length and the name.
void appendClassTag(Bytes& out, std::string_view className) {
    out.insert(out.end(), {0xff, 0xff, 0x01, 0x00});
    AppendLittleEndian(out, className.size(), 2);
    out.insert(out.end(), className.begin(), className.end());
}

std::uint32_t monikerValue(std::string_view monikerText) {
    const std::string characters = FourCharacterMoniker(monikerText);
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < characters.size(); ++i) {
        value |= static_cast<std::uint32_t>(static_cast<std::uint8_t>(characters[i])) << (8 * i);
    }
    return value;
}

// Made-up object data: runs of small counters, zeros and text-like bytes, as
// a serialised object looks. From offset `calmFrom` on no byte is a moniker's
// length byte, so the first one after it belongs to what follows the data.
void appendObjectData(Bytes& out, std::size_t size, std::uint64_t seed, std::size_t calmFrom) {
    Random random(seed);
    const std::size_t end = out.size() + size;
    while (out.size() < end) {
        const std::size_t run = std::min<std::size_t>(end - out.size(), 4 + random.below(60));
        const auto kind = random.below(4);
        for (std::size_t k = 0; k < run; ++k) {
            std::uint8_t byte = 0;
            switch (kind) {
            case 0:
                byte = 0;
                break;
            case 1:
                byte = static_cast<std::uint8_t>(random.below(16));
                break;
            case 2:
                byte = static_cast<std::uint8_t>('a' + random.below(26));
                break;
            default:
                byte = static_cast<std::uint8_t>(random.next());
                break;
            }
            if (byte == MonikerLengthByte && out.size() >= calmFrom) {
                byte = MonikerLengthByte + 1;
            }
            out.push_back(byte);
        }
    }
}

} // namespace

std::array<std::string, 10> RecordTexts(const SampleNorn& norn) {
    return {norn.Moniker,    norn.Name,     norn.FatherMoniker, norn.MotherMoniker, norn.BirthTime,
            norn.Birthplace, norn.Owner[0], norn.Owner[1],      norn.Owner[2],      norn.Owner[3]};
}

Bytes RegisterBytes(const Population& population) {
    Bytes out;
    out.reserve(2 + population.Norns.size() * 80);
    AppendLittleEndian(out, population.Norns.size(), 2);
    for (const SampleNorn& norn : population.Norns) {
        for (const std::string& text : RecordTexts(norn)) {
            AppendGameText(out, text);
        }
    }
    return out;
}

Bytes AlbumBytes(const Population& population) {
    Bytes out;
    AppendLittleEndian(out, population.Album.size(), 4);
    for (std::size_t index : population.Album) {
        AppendLittleEndian(out, monikerValue(population.Norns[index].Moniker), 4);
    }
    for (std::size_t index : population.Album) {
        AppendGameText(out, population.Norns[index].Name);
    }
    return out;
}

Bytes ExportBytes(const SampleNorn& norn) {
    // As in the game's files: after offset 82,000 the first byte 8 is the
    // record's (unless the data ends before that offset).
    constexpr std::size_t CalmFrom = 82001;
    Bytes out;
    out.reserve(norn.ExportDataSize + 20000);
    appendClassTag(out, "Creature");
    if (norn.ExportDataSize > out.size()) {
        appendObjectData(out, norn.ExportDataSize - out.size(), mixSeed(norn.Look, 1), CalmFrom);
    }
    for (const std::string& text : RecordTexts(norn)) {
        AppendGameText(out, text);
    }
    const int genomes = norn.Pregnant ? 2 : 1;
    for (int genome = 0; genome < genomes; ++genome) {
        appendClassTag(out, "CGenome");
        const std::uint64_t seed = mixSeed(norn.Look, 2 + static_cast<std::uint64_t>(genome));
        appendObjectData(out, 3000 + Random(seed).below(6000), seed, 0);
    }
    return out;
}

} // namespace sippora::sample
