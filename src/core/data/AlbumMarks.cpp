#include "core/data/AlbumMarks.h"

#include "core/data/GameFiles.h"
#include "core/data/RegisterTextReader.h"
#include "core/text/TextTable.h"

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

constexpr std::uint32_t None = TextTable::NoId;

// The album's names as numbers of the table's texts, and which numbers the
// album lists. Listed names are added to the table before any mark, so a
// name a mark makes that the album lists has one of these numbers.
class ListedNames {
public:
    ListedNames(const std::vector<std::string>& names, TextTable& texts) {
        entryIds_.reserve(names.size());
        for (const std::string& name : names)
            entryIds_.push_back(texts.add(name));
        listed_.assign(texts.size(), 0);
        for (const TextId id : entryIds_)
            listed_[id] = 1;
    }

    // Each entry's number, in file order.
    const std::vector<TextId>& entryIds() const { return entryIds_; }

    // The number of a listed name, or None.
    TextId listedOrNone(TextId name) const {
        return name < listed_.size() && listed_[name] ? name : None;
    }

    // Listed names are numbered below this.
    std::size_t size() const { return listed_.size(); }

private:
    std::vector<TextId> entryIds_;
    std::vector<char> listed_;
};

// Name + AlbumMark cut to NameLength, into `marked`: false for a name of
// exactly that length, the only one it leaves as it was.
bool MarkedName(std::string_view name, std::string& marked) {
    if (name.size() == NameLength)
        return false;
    marked.assign(name);
    marked.append(AlbumMark);
    if (marked.size() > NameLength)
        marked.resize(NameLength);
    return true;
}

bool AddMark(TextId& name, TextTable& texts) {
    std::string marked;
    if (!MarkedName(texts.text(name), marked))
        return false;
    name = texts.add(marked);
    return true;
}

bool AnyEndsInTheMark(const std::vector<std::string>& names) {
    return std::any_of(names.begin(), names.end(), [](const std::string& name) {
        return std::string_view(name).ends_with(AlbumMark);
    });
}

// Entry by entry: the records of each listed name in table order, and an
// entry takes the first of its name's records not taken yet. A marked record
// whose new Name is listed too joins that name's records, where a later
// entry can still find it; those few are kept apart, as (name number,
// record) in order.
void MarkInEntryOrder(const ListedNames& listed, NornData& data) {
    std::vector<NornRecord>& table = data.NornTable;
    std::vector<std::uint32_t> groupEnd(listed.size(), 0);
    for (const NornRecord& record : table) {
        if (const TextId id = listed.listedOrNone(record.Name); id != None)
            ++groupEnd[id];
    }
    std::partial_sum(groupEnd.begin(), groupEnd.end(), groupEnd.begin());
    // Filled from the back, each name's cursor ends on its first record.
    std::vector<std::uint32_t> next = groupEnd;
    std::vector<std::uint32_t> members(groupEnd.back());
    for (std::size_t i = table.size(); i-- > 0;) {
        if (const TextId id = listed.listedOrNone(table[i].Name); id != None)
            members[--next[id]] = static_cast<std::uint32_t>(i);
    }

    std::set<std::pair<std::uint32_t, std::uint32_t>> joined;
    for (const TextId id : listed.entryIds()) {
        const std::uint32_t fromGroup = next[id] < groupEnd[id] ? members[next[id]] : None;
        const auto join = joined.lower_bound({id, 0});
        const bool takeJoined =
            join != joined.end() && join->first == id && join->second < fromGroup;
        const std::uint32_t index = takeJoined ? join->second : fromGroup;
        if (index == None || !AddMark(table[index].Name, data.Texts))
            continue;
        if (takeJoined)
            joined.erase(join);
        else
            ++next[id];
        if (const TextId joins = listed.listedOrNone(table[index].Name); joins != None)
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

void MarkAlbumNorns(const std::vector<std::string>& names, NornData& data) {
    if (names.empty() || data.NornTable.empty())
        return;
    if (AlbumMarksInTableOrder::Possible(names)) {
        // No marked record can change again, so the entries' order does not
        // matter: the marks the reader gives, in one sweep in table order.
        AlbumMarksInTableOrder marks(names);
        std::string marked;
        for (NornRecord& record : data.NornTable) {
            if (marks.mark(data.text(record.Name), marked))
                record.Name = data.Texts.add(marked);
        }
        return;
    }
    // Each entry would walk the table for its first match. Instead the
    // album's names are looked up once among the table's texts, and each
    // record's Name number is checked once, in table order.
    MarkInEntryOrder(ListedNames(names, data.Texts), data);
}

std::vector<std::string> ReadAlbumNames(GameFiles& files, const std::string& mainDirectory) {
    const auto bytes = files.ReadFile(mainDirectory + "Album");
    if (!bytes)
        return {};
    return ParseAlbum(*bytes).Names;
}

AlbumMarksInTableOrder::AlbumMarksInTableOrder(const std::vector<std::string>& names) {
    if (names.empty() || !Possible(names))
        return;
    // Counted by the listed texts' numbers, the empty text's 0 included.
    listed_ = TextTable(names.size());
    listedCount_.assign(1, 0);
    for (const std::string& name : names) {
        const TextId id = listed_.add(name);
        if (id == listedCount_.size())
            listedCount_.push_back(0);
        ++listedCount_[id];
    }
    left_ = listedCount_;
}

bool AlbumMarksInTableOrder::Possible(const std::vector<std::string>& names) {
    return !AnyEndsInTheMark(names);
}

bool AlbumMarksInTableOrder::mark(std::string_view name, std::string& marked) {
    if (left_.empty())
        return false;
    const TextId id = listed_.find(name);
    // A name of NameLength bytes keeps its count: marking leaves it as it is,
    // so it is marked on no record.
    if (id == TextTable::NoId || left_[id] == 0 || !MarkedName(name, marked))
        return false;
    --left_[id];
    return true;
}

std::string_view NameWithoutAlbumMark(std::string_view name) {
    if (name.ends_with(AlbumMark))
        name.remove_suffix(AlbumMark.size());
    else if (name.size() == NameLength && name.ends_with(' '))
        name.remove_suffix(1);
    return name;
}

} // namespace sippora
