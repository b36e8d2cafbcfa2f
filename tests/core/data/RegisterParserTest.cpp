#include "core/data/RegisterParser.h"

#include "core/support/GameFileBlobs.h"
#include "core/support/RealGameFiles.h"

#include <gtest/gtest.h>
#include <random>

namespace sippora {
namespace {

using namespace fixtures;

EntryTexts readRecord(std::string_view name, std::string_view moniker, std::string_view father,
                      std::string_view mother) {
    return {name, moniker, father, mother};
}

std::vector<EntryTexts> recordsOf(const ParsedRegister& parsed) {
    std::vector<EntryTexts> records;
    for (const RegisterEntry& entry : parsed.Entries)
        records.push_back(entry.Record);
    return records;
}

std::vector<EntryDetails> detailsOf(const ParsedRegister& parsed) {
    std::vector<EntryDetails> details;
    for (const RegisterEntry& entry : parsed.Entries)
        details.push_back(entry.Details);
    return details;
}

const GameRecord Ann{"00000001", "Ann", "316d756d", "33646164"};
const GameRecord Ben{"00000002", "Ben", "00000001", "316d756d"};

TEST(RegisterParser, EmptyFileGivesEmptyTableWithoutError) {
    const auto parsed = ParseRegister(std::span<const std::uint8_t>{});
    EXPECT_EQ(parsed.Layout, RegisterLayout::Empty);
    EXPECT_TRUE(parsed.Entries.empty());
    EXPECT_FALSE(parsed.Truncation);
}

TEST(RegisterParser, CountZeroGivesNoEntriesInEitherLayout) {
    const Bytes countZero{0, 0};
    EXPECT_EQ(ParseRegister(countZero).Layout, RegisterLayout::Game);
    EXPECT_TRUE(ParseRegister(countZero).Entries.empty());
    // Bytes after the last (here: no) entry are not read.
    const Bytes trailingBytes{0, 0, 8, 'a', 'b'};
    const auto trailing = ParseRegister(trailingBytes);
    EXPECT_EQ(trailing.Layout, RegisterLayout::Scanned);
    EXPECT_TRUE(trailing.Entries.empty());
    EXPECT_FALSE(trailing.Truncation);
}

TEST(RegisterParser, GameLayoutGivesRecordsAndParentFieldOffsets) {
    const Bytes file = gameRegister({Ann, Ben});
    const auto parsed = ParseRegister(file);
    ASSERT_EQ(parsed.Layout, RegisterLayout::Game);
    ASSERT_EQ(parsed.Entries.size(), 2u);
    EXPECT_EQ(recordsOf(parsed),
              (std::vector{readRecord("Ann", "00000001", "316d756d", "33646164"),
                           readRecord("Ben", "00000002", "00000001", "316d756d")}));
    // count 2 | 8 moniker (9) | 3 "Ann" (4) | father length byte at 15.
    EXPECT_EQ(parsed.Entries[0].MonikerOffset, 2u);
    EXPECT_EQ(parsed.Entries[0].FatherField, (TextField{15, 16, 8}));
    EXPECT_EQ(parsed.Entries[0].MotherField, (TextField{24, 25, 8}));
    // Entry 1 ends after the birth time (18), birthplace (15) and four empty
    // owner texts.
    EXPECT_EQ(parsed.Entries[1].MonikerOffset, 33u + 18 + 15 + 4);
}

TEST(RegisterParser, TextsAreCutToTheirFieldLengths) {
    const std::string sixty(60, 'x');
    const Bytes file = gameRegister({{"00000001", sixty, "316d756d", "33646164"}});
    const auto parsed = ParseRegister(file);
    ASSERT_EQ(parsed.Entries.size(), 1u);
    EXPECT_EQ(parsed.Entries[0].Record.Name, std::string(50, 'x'));

    // A parent moniker of 10 bytes does not fit the game's layout; the
    // scanning rule reads it and keeps 8.
    Bytes scanned{1, 0, 8};
    appendBytes(scanned, "00000001");
    AppendGameText(scanned, "Ann");
    AppendGameText(scanned, "0123456789");
    AppendGameText(scanned, "");
    const auto cut = ParseRegister(scanned);
    EXPECT_EQ(cut.Layout, RegisterLayout::Scanned);
    ASSERT_EQ(cut.Entries.size(), 1u);
    EXPECT_EQ(cut.Entries[0].Record, readRecord("Ann", "00000001", "01234567", ""));
    EXPECT_EQ(cut.Entries[0].FatherField, (TextField{15, 16, 10}));
}

TEST(RegisterParser, LongFormTextsAreReadWholeAndCut) {
    const std::string longName(300, 'n');
    const std::string veryLongBirthplace(70000, 'p');
    GameRecord first{"00000001", longName, "316d756d", "33646164"};
    first.Birthplace = veryLongBirthplace;
    const Bytes file = gameRegister({first, Ben});
    const auto parsed = ParseRegister(file);
    ASSERT_EQ(parsed.Layout, RegisterLayout::Game);
    ASSERT_EQ(parsed.Entries.size(), 2u);
    EXPECT_EQ(parsed.Entries[0].Record.Name, std::string(50, 'n'));
    // "Ann" follows the moniker through 255 and a 2-byte length.
    EXPECT_EQ(parsed.Entries[0].FatherField.LengthOffset, 2u + 9 + 3 + 300);
    EXPECT_EQ(parsed.Entries[1].Record, readRecord("Ben", "00000002", "00000001", "316d756d"));
}

// An owner's text of exactly 8 bytes (an owner called Jonathan) is what the
// scanning rule takes for the next moniker; the game's layout reads past it.
TEST(RegisterParser, OwnerTextOfLengthEightIsNoMonikerInTheGameLayout) {
    GameRecord owned = Ann;
    owned.Owner[0] = "Jonathan";
    const Bytes file = gameRegister({owned, Ben});
    const auto parsed = ParseRegister(file);
    ASSERT_EQ(parsed.Layout, RegisterLayout::Game);
    EXPECT_EQ(recordsOf(parsed)[1], readRecord("Ben", "00000002", "00000001", "316d756d"));

    const auto scanned = ParseScannedLayout(file);
    ASSERT_EQ(scanned.Entries.size(), 2u);
    EXPECT_EQ(scanned.Entries[1].Record.Moniker, "Jonathan");
}

// A norn with empty parent monikers. The file still has the game's layout,
// so an owner's phone number of 8 bytes after it is not taken for the next
// moniker, and the entries keep their details.
TEST(RegisterParser, EmptyParentMonikersKeepTheGameLayout) {
    GameRecord imported{"00000003", "Imp", "", ""};
    imported.BirthTime = "07:30 Dec 24 2020";
    imported.Birthplace = "Albia";
    imported.Owner[1] = "555-1234";
    const Bytes file = gameRegister({Ann, imported, Ben});
    const auto parsed = ParseRegister(file);
    ASSERT_EQ(parsed.Layout, RegisterLayout::Game);
    EXPECT_EQ(recordsOf(parsed),
              (std::vector{readRecord("Ann", "00000001", "316d756d", "33646164"),
                           readRecord("Imp", "00000003", "", ""),
                           readRecord("Ben", "00000002", "00000001", "316d756d")}));
    EXPECT_EQ(detailsOf(parsed)[1],
              (EntryDetails{"07:30 Dec 24 2020", "Albia", {"", "555-1234", "", ""}}));
    EXPECT_EQ(detailsOf(parsed)[0].BirthTime, "18:08 Jun 02 2020");
}

// The record the game wrote into a real export file has the register
// entry's shape: as the one entry of a register it reads in the game's
// layout, with its details.
TEST(RegisterParser, RealRecordReadsInTheGameLayout) {
    const Bytes real = realExport();
    if (real.empty()) {
        GTEST_SKIP() << "the real export file is not beside this checkout";
    }
    constexpr std::size_t recordStart = 83177;
    constexpr std::size_t recordEnd = 83252;
    ASSERT_GE(real.size(), recordEnd);
    Bytes file{1, 0};
    file.insert(file.end(), real.begin() + recordStart, real.begin() + recordEnd);
    const auto parsed = ParseRegister(file);
    ASSERT_EQ(parsed.Layout, RegisterLayout::Game);
    EXPECT_EQ(recordsOf(parsed),
              std::vector{readRecord("<Un Named>", "42434b31", "33646164", "336d756d")});
    EXPECT_EQ(detailsOf(parsed)[0],
              (EntryDetails{"18:08 Jun 02 2020", "The birthplace", {"", "", "", ""}}));
}

// Where no text after the mother's moniker is 8 long, the scanning rule finds
// exactly the entries of the game's layout.
TEST(RegisterParser, BothReadingsAgreeOnGameFilesWithoutEightLongOwnerTexts) {
    std::mt19937 random(7);
    const std::string owners[] = {"", "Jo", "Jonathan Smith", "555-12345"};
    for (int round = 0; round < 200; ++round) {
        SCOPED_TRACE(round);
        Bytes file;
        const int count = static_cast<int>(random() % 6);
        AppendLittleEndian(file, static_cast<std::uint16_t>(count), 2);
        for (int i = 0; i < count; ++i) {
            GameRecord record{std::to_string(10000000 + random() % 90000000),
                              std::string(random() % 70, static_cast<char>('a' + i)),
                              std::to_string(10000000 + random() % 90000000),
                              std::to_string(10000000 + random() % 90000000)};
            for (auto& owner : record.Owner)
                owner = owners[random() % 4];
            appendRecord(file, record);
        }
        const auto game = ParseGameLayout(file);
        ASSERT_TRUE(game);
        const auto scanned = ParseScannedLayout(file);
        EXPECT_FALSE(scanned.Truncation);
        ASSERT_EQ(scanned.Entries.size(), game->Entries.size());
        for (std::size_t i = 0; i < game->Entries.size(); ++i) {
            EXPECT_EQ(scanned.Entries[i].Record, game->Entries[i].Record);
            EXPECT_EQ(scanned.Entries[i].MonikerOffset, game->Entries[i].MonikerOffset);
            EXPECT_EQ(scanned.Entries[i].FatherField, game->Entries[i].FatherField);
            EXPECT_EQ(scanned.Entries[i].MotherField, game->Entries[i].MotherField);
        }
    }
}

TEST(RegisterParser, ScanningSkipsEverythingUpToTheNextByteEight) {
    // count 2, four zero bytes, entry 1 with an empty mother moniker, then
    // bytes between the entries (a byte 8 among them starts entry 2).
    Bytes file{2, 0, 0, 0, 0, 0, 8};
    appendBytes(file, "00000001");
    AppendGameText(file, "Ann");
    AppendGameText(file, "316d756d");
    AppendGameText(file, "");
    file.insert(file.end(), {0x11, 0x20, 0x07});
    file.push_back(8);
    appendBytes(file, "abcdefgh");
    AppendGameText(file, "Ben");
    AppendGameText(file, "00000001");
    AppendGameText(file, "00000001");
    file.insert(file.end(), {8, 8, 8}); // after the last entry: not read

    const auto parsed = ParseRegister(file);
    EXPECT_EQ(parsed.Layout, RegisterLayout::Scanned);
    EXPECT_FALSE(parsed.Truncation);
    EXPECT_EQ(recordsOf(parsed),
              (std::vector{readRecord("Ann", "00000001", "316d756d", ""),
                           readRecord("Ben", "abcdefgh", "00000001", "00000001")}));
    EXPECT_EQ(parsed.Entries[0].MonikerOffset, 6u);
    EXPECT_EQ(parsed.Entries[0].MotherField, (TextField{28, 29, 0}));
    EXPECT_EQ(parsed.Entries[1].MonikerOffset, 32u);
}

struct TruncationCase {
    const char* label;
    std::size_t keptBytes;
    std::size_t entriesRead;
    RegisterTruncation truncation;
};

class RegisterTruncated : public ::testing::TestWithParam<TruncationCase> {};

// A register of three entries, 33 bytes each in the scanning rule's view
// (the game's texts after the mother's moniker are left out), cut short.
TEST_P(RegisterTruncated, KeepsTheCompleteEntriesAndSaysWhereItEnded) {
    const auto& c = GetParam();
    Bytes whole{3, 0};
    for (const char* moniker : {"00000001", "00000002", "00000003"}) {
        AppendGameText(whole, moniker);
        AppendGameText(whole, "Ann");
        AppendGameText(whole, "316d756d");
        AppendGameText(whole, "33646164");
    }
    ASSERT_EQ(whole.size(), 2u + 3 * 31);
    const Bytes cut(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(c.keptBytes));
    const auto parsed = ParseRegister(cut);
    EXPECT_EQ(parsed.Entries.size(), c.entriesRead);
    ASSERT_TRUE(parsed.Truncation);
    EXPECT_EQ(*parsed.Truncation, c.truncation);
    const std::string text = TruncationText(*parsed.Truncation);
    EXPECT_NE(text.find("Byte " + std::to_string(c.keptBytes)), std::string::npos) << text;
    if (c.truncation.EntryNumber > 0) {
        EXPECT_NE(text.find("Eintrag " + std::to_string(c.truncation.EntryNumber) + " von 3"),
                  std::string::npos)
            << text;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RegisterTruncated,
    ::testing::Values(TruncationCase{"InsideTheCount", 1, 0, {0, 0, 0, 1}},
                      TruncationCase{"BeforeTheFirstByteEight", 2, 0, {1, 3, 2, 2}},
                      TruncationCase{"InsideTheFirstMoniker", 7, 0, {1, 3, 2, 7}},
                      TruncationCase{"InsideTheSecondName", 2 + 31 + 11, 1, {2, 3, 33, 44}},
                      TruncationCase{"BeforeTheThirdMotherMoniker", 2 + 62 + 22, 2, {3, 3, 64, 86}},
                      TruncationCase{"OneByteShortOfTheEnd", 2 + 93 - 1, 2, {3, 3, 64, 94}}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(RegisterParser, LengthReachingPastTheEndIsNotReadPastTheData) {
    // The name claims 255 + 1000 bytes; only a few follow.
    Bytes file{1, 0, 8};
    appendBytes(file, "00000001");
    file.insert(file.end(), {255, 0xE8, 0x03, 'A', 'n', 'n'});
    const auto parsed = ParseRegister(file);
    EXPECT_TRUE(parsed.Entries.empty());
    ASSERT_TRUE(parsed.Truncation);
    EXPECT_EQ(parsed.Truncation->EntryNumber, 1);
}

// The start reads straight into the table: the same records, details, layout
// and end as the entries give, also where the game's layout fails only late
// in the file and the scanning rule reads it again, on cut and damaged files.
TEST(RegisterParser, ReadingIntoTheTableGivesWhatTheEntriesGive) {
    std::vector<Bytes> files{{}, Bytes{0, 0}, Bytes{0, 0, 8, 'a', 'b'}, gameRegister({Ann, Ben})};
    const Bytes game = gameRegister({Ann, Ben, Ann});
    std::mt19937 random(17);
    for (std::size_t cut = 0; cut <= game.size(); cut += 3)
        files.emplace_back(game.begin(), game.begin() + static_cast<std::ptrdiff_t>(cut));
    for (int i = 0; i < 200; ++i) {
        Bytes damaged = game;
        damaged[random() % damaged.size()] = static_cast<std::uint8_t>(random() % 12);
        files.push_back(damaged);
    }
    for (const Bytes& file : files) {
        const ParsedRegister entries = ParseRegister(file);
        NornData data;
        data.NornTable.emplace_back().Name = data.Texts.add("Old");
        data.Details.emplace_back().BirthTime = data.BirthTimes.add("Old");
        const RegisterShape shape = ParseRegisterInto(file, data);
        EXPECT_EQ(shape.Layout, entries.Layout);
        EXPECT_EQ(shape.Truncation, entries.Truncation);
        // The table's texts, as the entries read them.
        std::vector<EntryTexts> records;
        std::vector<EntryDetails> details;
        for (std::size_t i = 0; i < data.NornTable.size(); ++i) {
            const NornRecord& r = data.NornTable[i];
            const NornDetails& d = data.Details[i];
            records.push_back({data.text(r.Name), data.text(r.Moniker), data.text(r.FatherMoniker),
                               data.text(r.MotherMoniker)});
            details.push_back({data.birthTime(d),
                               data.text(d.Birthplace),
                               {data.text(d.OwnerTexts[0]), data.text(d.OwnerTexts[1]),
                                data.text(d.OwnerTexts[2]), data.text(d.OwnerTexts[3])}});
        }
        EXPECT_EQ(records, recordsOf(entries));
        EXPECT_EQ(details, detailsOf(entries));
    }
}

} // namespace
} // namespace sippora
