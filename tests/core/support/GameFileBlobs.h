#pragma once

#include "core/data/GameFiles.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace sippora::fixtures {

// Builders of small game files, byte for byte as the game writes them.

inline void appendBytes(Bytes& out, std::string_view text) {
    out.insert(out.end(), text.begin(), text.end());
}

inline void appendUInt16(Bytes& out, std::uint16_t value) {
    out.push_back(static_cast<std::uint8_t>(value & 0xFF));
    out.push_back(static_cast<std::uint8_t>(value >> 8));
}

inline void appendUInt32(Bytes& out, std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(static_cast<std::uint8_t>(value >> shift));
}

// A text with its length byte; a text of 255 bytes or more takes the long
// forms (255 and a 2-byte length, 65,535 and a 4-byte length).
inline void appendText(Bytes& out, std::string_view text) {
    if (text.size() < 255) {
        out.push_back(static_cast<std::uint8_t>(text.size()));
    } else {
        out.push_back(255);
        if (text.size() < 65535) {
            appendUInt16(out, static_cast<std::uint16_t>(text.size()));
        } else {
            appendUInt16(out, 65535);
            appendUInt32(out, static_cast<std::uint32_t>(text.size()));
        }
    }
    appendBytes(out, text);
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
        appendText(out, *text);
    for (const auto& owner : record.Owner)
        appendText(out, owner);
}

// "The Register" in the game's layout.
inline Bytes gameRegister(std::initializer_list<GameRecord> records) {
    Bytes out;
    appendUInt16(out, static_cast<std::uint16_t>(records.size()));
    for (const auto& record : records)
        appendRecord(out, record);
    return out;
}

// "Album" as the funeral kit writes it: the count, a 4-byte value per norn,
// then the names.
inline Bytes funeralKitAlbum(std::initializer_list<std::string_view> names) {
    Bytes out;
    appendUInt32(out, static_cast<std::uint32_t>(names.size()));
    for (std::size_t i = 0; i < names.size(); ++i)
        appendUInt32(out, 0x42434b31u + static_cast<std::uint32_t>(i));
    for (const auto name : names)
        appendText(out, name);
    return out;
}

// "Album" with a count byte, 23 bytes of anything, then the names.
inline Bytes countByteAlbum(std::uint8_t count, std::initializer_list<std::string_view> names) {
    Bytes out{count};
    out.resize(24, 0x5A);
    for (const auto name : names)
        appendText(out, name);
    return out;
}

} // namespace sippora::fixtures
