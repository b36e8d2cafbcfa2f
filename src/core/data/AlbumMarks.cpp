#include "core/data/AlbumMarks.h"

#include "core/data/GameFiles.h"
#include "core/data/RegisterTextReader.h"

#include <optional>
#include <set>
#include <unordered_map>

namespace sippora {

namespace {

constexpr std::size_t CountByteNamesOffset = 24;

std::optional<AlbumNames> parseFuneralKit(std::span<const std::uint8_t> bytes) {
    RegisterTextReader reader(bytes);
    const auto count = reader.readUInt32();
    // Each entry takes at least 5 bytes (its moniker and a length byte); this
    // also keeps 4 * count from overflowing.
    if (!count || *count > bytes.size() / 5 || !reader.skip(std::size_t{4} * *count))
        return std::nullopt;
    AlbumNames album{AlbumLayout::FuneralKit, {}};
    album.Names.reserve(*count);
    for (std::uint32_t i = 0; i < *count; ++i) {
        const auto name = reader.readText();
        if (!name)
            return std::nullopt;
        album.Names.push_back(CutText(reader.textOf(*name), NameLength));
    }
    if (!reader.atEnd())
        return std::nullopt;
    if (album.Names.empty())
        album.Layout = AlbumLayout::Empty;
    return album;
}

AlbumNames parseCountByte(std::span<const std::uint8_t> bytes) {
    AlbumNames album;
    if (bytes.empty() || bytes[0] == 0)
        return album;
    album.Layout = AlbumLayout::CountByte;
    RegisterTextReader reader(bytes);
    if (!reader.skip(CountByteNamesOffset))
        return album;
    for (int i = 0; i < bytes[0]; ++i) {
        const auto name = reader.readText();
        if (!name)
            break;
        album.Names.push_back(CutText(reader.textOf(*name), NameLength));
    }
    return album;
}

} // namespace

AlbumNames ParseAlbum(std::span<const std::uint8_t> bytes) {
    if (bytes.empty())
        return {};
    if (auto kit = parseFuneralKit(bytes))
        return std::move(*kit);
    return parseCountByte(bytes);
}

void MarkAlbumNorns(const std::vector<std::string>& names, std::vector<NornRecord>& NornTable) {
    if (names.empty())
        return;
    // Each name would walk the table for its first match; instead the records
    // are indexed by their current Name, and a marked record moves to the
    // index of its new Name, where a later entry can still find it (a
    // 50-character name stays the same, a 49-character one gains a blank).
    std::unordered_map<std::string, std::set<std::size_t>> recordsByName;
    for (std::size_t i = 0; i < NornTable.size(); ++i)
        recordsByName[NornTable[i].Name].insert(i);
    for (const auto& name : names) {
        const auto found = recordsByName.find(name);
        if (found == recordsByName.end() || found->second.empty())
            continue;
        const std::size_t index = *found->second.begin();
        auto& record = NornTable[index];
        std::string marked = CutText(record.Name + std::string(AlbumMark), NameLength);
        if (marked == record.Name)
            continue;
        found->second.erase(found->second.begin());
        record.Name = std::move(marked);
        recordsByName[record.Name].insert(index);
    }
}

void MarkAlbumNorns(GameFiles& files, NornData& data) {
    const auto bytes = files.ReadFile(data.MainDirectory + "Album");
    if (!bytes)
        return;
    MarkAlbumNorns(ParseAlbum(*bytes).Names, data.NornTable);
}

} // namespace sippora
