#include "core/data/AlbumMarks.h"

#include "core/support/GameFileBlobs.h"
#include "core/support/LargestAllocation.h"
#include "support/FakeGameFiles.h"

#include <gtest/gtest.h>
#include <random>

namespace sippora {
namespace {

using namespace fixtures;

const std::string Name49(49, 'k');
const std::string Name50(50, 'f');
const std::string Name60(60, 's');

struct ParseCase {
    const char* label;
    Bytes album;
    AlbumLayout layout;
    std::vector<std::string> names;
};

class AlbumParsing : public ::testing::TestWithParam<ParseCase> {};

TEST_P(AlbumParsing, ReadsTheNamesItHolds) {
    const auto& c = GetParam();
    const auto parsed = ParseAlbum(c.album);
    EXPECT_EQ(parsed.Layout, c.layout);
    EXPECT_EQ(parsed.Names, c.names);
}

Bytes withoutLastByte(Bytes bytes) {
    bytes.pop_back();
    return bytes;
}

Bytes manyNames(std::size_t count) {
    Bytes out;
    AppendLittleEndian(out, static_cast<std::uint32_t>(count), 4);
    out.resize(out.size() + 4 * count, 0x31);
    for (std::size_t i = 0; i < count; ++i)
        AppendGameText(out, "N" + std::to_string(i));
    return out;
}

std::vector<std::string> manyNameTexts(std::size_t count) {
    std::vector<std::string> names;
    for (std::size_t i = 0; i < count; ++i)
        names.push_back("N" + std::to_string(i));
    return names;
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, AlbumParsing,
    ::testing::Values(
        ParseCase{"EmptyFile", {}, AlbumLayout::Empty, {}},
        ParseCase{"FuneralKitWithoutNorns", {0, 0, 0, 0}, AlbumLayout::Empty, {}},
        ParseCase{"CountByteZero", countByteAlbum(0, {"Alice"}), AlbumLayout::Empty, {}},
        ParseCase{"FuneralKitTwoNames",
                  funeralKitAlbum({"Alice", "Bob"}),
                  AlbumLayout::FuneralKit,
                  {"Alice", "Bob"}},
        // Five entries: both readings agree (the count byte's 23 bytes are
        // the count's other 3 bytes and the five monikers).
        ParseCase{"FuneralKitFiveNames",
                  funeralKitAlbum({"A", "B", "C", "D", "E"}),
                  AlbumLayout::FuneralKit,
                  {"A", "B", "C", "D", "E"}},
        ParseCase{"FuneralKitMoreThan255", manyNames(300), AlbumLayout::FuneralKit,
                  manyNameTexts(300)},
        ParseCase{"CountByteTwoNames",
                  countByteAlbum(2, {"Alice", "Bob", "unread"}),
                  AlbumLayout::CountByte,
                  {"Alice", "Bob"}},
        // An entry over 50 bytes is compared by its first 50; the next one is
        // read from right after its last byte.
        ParseCase{"LongEntryThenNext",
                  countByteAlbum(2, {Name60, "Bob"}),
                  AlbumLayout::CountByte,
                  {std::string(50, 's'), "Bob"}},
        ParseCase{
            "EmptyEntry", funeralKitAlbum({"", "Bob"}), AlbumLayout::FuneralKit, {"", "Bob"}}),
    [](const auto& info) { return std::string(info.param.label); });

// Files whose entries run past their end: the complete entries count, a
// cut-off one and everything after it do not.
INSTANTIATE_TEST_SUITE_P(
    CutOff, AlbumParsing,
    ::testing::Values(
        ParseCase{"CountLargerThanEntries",
                  countByteAlbum(5, {"Alice", "Bob"}),
                  AlbumLayout::CountByte,
                  {"Alice", "Bob"}},
        ParseCase{"LastEntryCut",
                  withoutLastByte(countByteAlbum(2, {"Alice", "Bob"})),
                  AlbumLayout::CountByte,
                  {"Alice"}},
        // A kit cut short no longer fits its own layout; the count byte's
        // rule, which for five entries finds the same names, reads it.
        ParseCase{"FuneralKitCut",
                  withoutLastByte(funeralKitAlbum({"Ann", "Bea", "Cat", "Dot", "Eve"})),
                  AlbumLayout::CountByte,
                  {"Ann", "Bea", "Cat", "Dot"}},
        ParseCase{"ShorterThanTheSkippedBytes", Bytes{3, 0, 0, 0, 5}, AlbumLayout::CountByte, {}}),
    [](const auto& info) { return std::string(info.param.label); });

struct MarkCase {
    const char* label;
    std::vector<std::string> albumNames;
    std::vector<std::string> tableNames;
    std::vector<std::string> expected;
};

class AlbumMarking : public ::testing::TestWithParam<MarkCase> {};

NornData tableOf(const std::vector<std::string>& names) {
    NornData data;
    for (const auto& name : names)
        data.NornTable.emplace_back().Name = data.Texts.add(name);
    return data;
}

std::vector<std::string> namesOf(const NornData& data) {
    std::vector<std::string> names;
    for (const auto& record : data.NornTable)
        names.emplace_back(data.text(record.Name));
    return names;
}

TEST_P(AlbumMarking, MarksTheFirstRecordOfEachName) {
    const auto& c = GetParam();
    auto table = tableOf(c.tableNames);
    MarkAlbumNorns(c.albumNames, table);
    EXPECT_EQ(namesOf(table), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AlbumMarking,
    ::testing::Values(
        MarkCase{"FirstOfEachName",
                 {"Alice", "Bob"},
                 {"Alice", "Bob", "Alice"},
                 {"Alice +", "Bob +", "Alice"}},
        MarkCase{"NameListedTwice", {"Alice", "Alice"}, {"Alice", "Alice"}, {"Alice +", "Alice +"}},
        MarkCase{"CaseSensitive", {"alice"}, {"Alice"}, {"Alice"}},
        MarkCase{"NoMatchSkipped", {"Zoe", "Bob"}, {"Bob"}, {"Bob +"}},
        MarkCase{"EmptyEntryMatchesEmptyName", {""}, {"Ann", ""}, {"Ann", " +"}},
        MarkCase{"FortyNineGetsOnlyTheBlank", {Name49}, {Name49}, {Name49 + " "}},
        MarkCase{"FiftyStaysUnchanged", {Name50}, {Name50}, {Name50}},
        // A 50-character name stays equal to its entry, so a second listing
        // finds the same record again and never reaches the second norn.
        MarkCase{"FiftyListedTwice", {Name50, Name50}, {Name50, Name50}, {Name50, Name50}},
        // A marked name can itself be listed.
        MarkCase{"MarkedNameMatchesLaterEntry",
                 {"Ann", "Ann +"},
                 {"Ann", "Ann +"},
                 {"Ann + +", "Ann +"}},
        MarkCase{"NothingListed", {}, {"Ann"}, {"Ann"}}),
    [](const auto& info) { return std::string(info.param.label); });

// The walk the index replaces: for each entry, the first record in table
// order whose Name equals it.
void referenceMarks(const std::vector<std::string>& names, std::vector<std::string>& table) {
    for (const auto& name : names) {
        for (auto& record : table) {
            if (record == name) {
                record = CutText(record + " +", 50);
                break;
            }
        }
    }
}

// Names drawn from a small pool, so that names repeat. The first pool holds
// names that marking makes (ending in the mark, or 50 bytes long), so marked
// records meet later entries; the second holds none, where the entries'
// order no longer matters.
TEST(AlbumMarking, MatchesTheWalkOverTheTableOnGeneratedInputs) {
    const std::vector<std::string> pools[] = {
        {"", "Ann", "Ann +", "Ann + +", "Bob", Name49, Name49 + " ", Name50, "ann", Name60,
         Name60.substr(0, 50)},
        {"", "Ann", "Bob", "ann", "Ann+", "A longer name than eight", Name49, Name60},
    };
    std::mt19937 random(1996);
    for (const auto& pool : pools) {
        const auto pick = [&] { return pool[random() % pool.size()]; };
        for (int round = 0; round < 500; ++round) {
            std::vector<std::string> names(random() % 16);
            std::vector<std::string> tableNames(random() % 20);
            for (auto& name : names)
                name = pick();
            for (auto& name : tableNames)
                name = pick();
            auto table = tableOf(tableNames);
            auto expected = tableNames;
            MarkAlbumNorns(names, table);
            referenceMarks(names, expected);
            ASSERT_EQ(namesOf(table), expected) << "pool of " << pool.size() << ", round " << round;
        }
    }
}

TEST(AlbumMarking, ReadsTheAlbumFromTheMainDirectory) {
    FakeGameFiles files;
    NornData data;
    data.MainDirectory = "C:\\Creatures";
    data = tableOf({"Alice", "Bob"});
    data.MainDirectory = "C:\\Creatures";
    files.Files["C:\\CreaturesAlbum"] = funeralKitAlbum({"Bob"});
    MarkAlbumNorns(ReadAlbumNames(files, data.MainDirectory), data);
    EXPECT_EQ(namesOf(data), (std::vector<std::string>{"Alice", "Bob +"}));
}

TEST(AlbumMarking, MissingOrUnreadableAlbumChangesNothing) {
    FakeGameFiles files;
    NornData data;
    data.MainDirectory = "C:\\Creatures\\";
    data = tableOf({"Alice"});
    data.MainDirectory = "C:\\Creatures\\";
    MarkAlbumNorns(ReadAlbumNames(files, data.MainDirectory), data);
    files.Files["C:\\Creatures\\Album"] = funeralKitAlbum({"Alice"});
    files.Locked.insert("C:\\Creatures\\Album");
    MarkAlbumNorns(ReadAlbumNames(files, data.MainDirectory), data);
    EXPECT_EQ(namesOf(data), (std::vector<std::string>{"Alice"}));
}

// An album that states more names than it holds costs no more memory than
// its own size, however many names its size could hold.
TEST(AlbumParsing, ReservesNothingForNamesTheFileDoesNotHold) {
    constexpr std::uint32_t Stated = 200000;
    Bytes album{Stated & 0xFF, (Stated >> 8) & 0xFF, Stated >> 16, 0};
    album.resize(album.size() + 4 * Stated, 0x41);
    album.resize(Stated * 5, 3); // names of 3 bytes, the last ones cut off
    testing::LargestAllocation largest;
    const AlbumNames names = ParseAlbum(album);
    EXPECT_NE(names.Layout, AlbumLayout::FuneralKit);
    EXPECT_LE(largest.bytes(), album.size());
}

} // namespace
} // namespace sippora
