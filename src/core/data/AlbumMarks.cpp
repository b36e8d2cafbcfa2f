#include "core/data/AlbumMarks.h"

#include "core/data/GameFiles.h"
#include "core/data/RegisterTextReader.h"
#include "core/text/TextIdTable.h"

#include <algorithm>
#include <numeric>
#include <optional>
#include <set>
#include <string_view>
#include <utility>

namespace sippora {

namespace {

constexpr std::size_t CountByteNamesOffset = 24;

std::optional<AlbumNames> ParseFuneralKit(std::span<const std::uint8_t> bytes) {
    RegisterTextReader reader(bytes);
    const auto count = reader.readUInt32();
    // Each entry takes at least 5 bytes (its moniker and a length byte); this
    // also keeps 4 * count from overflowing.
    if (!count || *count > bytes.size() / 5 || !reader.skip(std::size_t{4} * *count))
        return std::nullopt;
    // The whole layout is checked before anything is kept, so a stated count
    // reserves memory only when the file really holds that many names.
    const std::size_t namesStart = reader.position();
    for (std::uint32_t i = 0; i < *count; ++i)
        if (!reader.readText())
            return std::nullopt;
    if (!reader.atEnd())
        return std::nullopt;
    AlbumNames album{AlbumLayout::FuneralKit, {}};
    album.Names.reserve(*count);
    RegisterTextReader names(bytes, namesStart);
    for (std::uint32_t i = 0; i < *count; ++i)
        album.Names.push_back(CutText(names.textOf(*names.readText()), NameLength));
    if (album.Names.empty())
        album.Layout = AlbumLayout::Empty;
    return album;
}

AlbumNames ParseCountByte(std::span<const std::uint8_t> bytes) {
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

constexpr std::uint32_t None = TextIdTable::NoId;

// The album's distinct names, numbered from 0 in the order they first occur.
// The table keeps views into the album's entries, which stay unchanged while
// the table's names do not.
class ListedNames {
public:
    explicit ListedNames(std::size_t entries) : ids_(entries) {}

    // Each entry's number, a new one for a name not seen before.
    std::vector<std::uint32_t> addAll(const std::vector<std::string>& names) {
        std::vector<std::uint32_t> ids(names.size());
        ids_.sweep(
            names.size(), [&](std::size_t i) -> std::string_view { return names[i]; },
            [&](std::size_t i, std::string_view text, const TextIdTable::Key& key) {
                const std::size_t known = ids_.size();
                ids[i] = ids_.add(text, key);
                if (ids_.size() != known)
                    marksCanMatch_ = marksCanMatch_ || text.ends_with(AlbumMark);
            });
        return ids;
    }

    // Calls visit(record, number) for each record in table order, with its
    // Name's number or None where the album does not list it.
    template <typename Visit> void findAll(std::vector<NornRecord>& table, Visit visit) const {
        ids_.sweep(
            table.size(), [&](std::size_t i) -> std::string_view { return table[i].Name; },
            [&](std::size_t i, std::string_view text, const TextIdTable::Key& key) {
                visit(table[i], ids_.find(text, key));
            });
    }

    std::uint32_t find(std::string_view text) const { return ids_.find(text); }

    std::size_t size() const { return ids_.size(); }

    // Whether a marked record can match a later entry and change again: only
    // through a listed name ending in the mark. (Marking also makes names of
    // NameLength bytes, but an entry of that length matches only records
    // that marking leaves as they are.)
    bool marksCanMatch() const { return marksCanMatch_; }

private:
    TextIdTable ids_;
    bool marksCanMatch_ = false;
};

// Name + AlbumMark cut to NameLength: false for a name of exactly that
// length, the only one it leaves as it was.
bool AddMark(std::string& name) {
    if (name.size() == NameLength)
        return false;
    name.append(AlbumMark);
    if (name.size() > NameLength)
        name.resize(NameLength);
    return true;
}

// When no marked record can change again, the entries' order does not
// matter: a name listed n times marks the first n records of that name, in
// one sweep in table order.
void MarkFirstOfEachName(const std::vector<std::uint32_t>& entryIds, const ListedNames& listed,
                         std::vector<NornRecord>& table) {
    std::vector<std::uint32_t> left(listed.size(), 0);
    for (const std::uint32_t id : entryIds)
        ++left[id];
    listed.findAll(table, [&](NornRecord& record, std::uint32_t id) {
        if (id != None && left[id] > 0 && AddMark(record.Name))
            --left[id];
    });
}

// Entry by entry: the records of each listed name in table order, and an
// entry takes the first of its name's records not taken yet. A marked record
// whose new Name is listed too joins that name's records, where a later
// entry can still find it; those few are kept apart, as (name number,
// record) in order.
void MarkInEntryOrder(const std::vector<std::uint32_t>& entryIds, const ListedNames& listed,
                      std::vector<NornRecord>& table) {
    std::vector<std::uint32_t> recordIds;
    recordIds.reserve(table.size());
    listed.findAll(table, [&](NornRecord&, std::uint32_t id) { recordIds.push_back(id); });
    std::vector<std::uint32_t> groupEnd(listed.size(), 0);
    for (const std::uint32_t id : recordIds) {
        if (id != None)
            ++groupEnd[id];
    }
    std::partial_sum(groupEnd.begin(), groupEnd.end(), groupEnd.begin());
    // Filled from the back, each name's cursor ends on its first record.
    std::vector<std::uint32_t> next = groupEnd;
    std::vector<std::uint32_t> members(groupEnd.back());
    for (std::size_t i = table.size(); i-- > 0;) {
        if (recordIds[i] != None)
            members[--next[recordIds[i]]] = static_cast<std::uint32_t>(i);
    }

    std::set<std::pair<std::uint32_t, std::uint32_t>> joined;
    for (const std::uint32_t id : entryIds) {
        const std::uint32_t fromGroup = next[id] < groupEnd[id] ? members[next[id]] : None;
        const auto join = joined.lower_bound({id, 0});
        const bool takeJoined =
            join != joined.end() && join->first == id && join->second < fromGroup;
        const std::uint32_t index = takeJoined ? join->second : fromGroup;
        if (index == None || !AddMark(table[index].Name))
            continue;
        if (takeJoined)
            joined.erase(join);
        else
            ++next[id];
        if (const std::uint32_t joins = listed.find(table[index].Name); joins != None)
            joined.emplace(joins, index);
    }
}

} // namespace

AlbumNames ParseAlbum(std::span<const std::uint8_t> bytes) {
    if (bytes.empty())
        return {};
    if (auto kit = ParseFuneralKit(bytes))
        return std::move(*kit);
    return ParseCountByte(bytes);
}

void MarkAlbumNorns(const std::vector<std::string>& names, std::vector<NornRecord>& NornTable) {
    if (names.empty() || NornTable.empty())
        return;
    // Each entry would walk the table for its first match. Instead the
    // album's distinct names are numbered, and each record looks its Name up
    // once, in table order.
    ListedNames listed(names.size());
    const std::vector<std::uint32_t> entryIds = listed.addAll(names);
    if (listed.marksCanMatch())
        MarkInEntryOrder(entryIds, listed, NornTable);
    else
        MarkFirstOfEachName(entryIds, listed, NornTable);
}

void MarkAlbumNorns(GameFiles& files, NornData& data) {
    const auto bytes = files.ReadFile(data.MainDirectory + "Album");
    if (!bytes)
        return;
    MarkAlbumNorns(ParseAlbum(*bytes).Names, data.NornTable);
}

std::string_view NameWithoutAlbumMark(std::string_view name) {
    if (name.ends_with(AlbumMark))
        name.remove_suffix(AlbumMark.size());
    else if (name.size() == NameLength && name.ends_with(' '))
        name.remove_suffix(1);
    return name;
}

} // namespace sippora
