#pragma once

#include "core/data/GameFiles.h"
#include "core/data/GameTextWriter.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace sippora::fixtures {

// Builders of small game files, byte for byte as the game writes them.

inline void appendBytes(Bytes& out, std::string_view text) {
    out.insert(out.end(), text.begin(), text.end());
}

// One norn's record as the register and the export file hold it: ten texts.
struct GameRecord {
    std::string Moniker;
    std::string Name;
    std::string FatherMoniker;
    std::string MotherMoniker;
    std::string BirthTime = "18:08 Jun 02 2020";
    std::string Birthplace = "The birthplace";
    std::string Owner[4] = {"", "", "", ""};
};

inline void appendRecord(Bytes& out, const GameRecord& record) {
    for (const auto* text : {&record.Moniker, &record.Name, &record.FatherMoniker,
                             &record.MotherMoniker, &record.BirthTime, &record.Birthplace})
        AppendGameText(out, *text);
    for (const auto& owner : record.Owner)
        AppendGameText(out, owner);
}

// "The Register" in the game's layout.
inline Bytes gameRegister(std::initializer_list<GameRecord> records) {
    Bytes out;
    AppendLittleEndian(out, static_cast<std::uint16_t>(records.size()), 2);
    for (const auto& record : records)
        appendRecord(out, record);
    return out;
}

// "Album" as the funeral kit writes it: the count, a 4-byte value per norn,
// then the names.
inline Bytes funeralKitAlbum(std::initializer_list<std::string_view> names) {
    Bytes out;
    AppendLittleEndian(out, static_cast<std::uint32_t>(names.size()), 4);
    for (std::size_t i = 0; i < names.size(); ++i)
        AppendLittleEndian(out, 0x42434b31u + static_cast<std::uint32_t>(i), 4);
    for (const auto name : names)
        AppendGameText(out, name);
    return out;
}

// "Album" with a count byte, 23 bytes of anything, then the names.
inline Bytes countByteAlbum(std::uint8_t count, std::initializer_list<std::string_view> names) {
    Bytes out{count};
    out.resize(24, 0x5A);
    for (const auto name : names)
        AppendGameText(out, name);
    return out;
}

} // namespace sippora::fixtures
