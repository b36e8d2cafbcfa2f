#include "core/data/RegisterReader.h"

#include "core/data/AlbumMarks.h"
#include "core/data/FamilyLinking.h"
#include "core/support/GameFileBlobs.h"
#include "support/FakeGameFiles.h"
#include "support/TextRecords.h"

#include <gtest/gtest.h>
#include <random>

namespace sippora {
namespace {

using namespace fixtures;

const GameRecord Mum{"00000001", "Mum", "33646164", "316d756d"};
const GameRecord Kid{"00000002", "Kid", "00000009", "00000001"};
const GameRecord Pup{"00000003", "Pup", "00000002", "00000001"};

FakeGameFiles installation(const std::string& mainDirectory, Bytes theRegister) {
    FakeGameFiles files;
    files.Registry["Main Directory"] = mainDirectory;
    files.Files[mainDirectory + "The Register"] = std::move(theRegister);
    return files;
}

TEST(RegisterReader, ReadsMarksAndLinksInThisOrder) {
    auto files = installation("C:\\Creatures\\", gameRegister({Mum, Kid}));
    files.Files["C:\\Creatures\\Album"] = funeralKitAlbum({"Mum"});
    NornData data;
    const auto outcome = ReadRegister(files, data);
    EXPECT_EQ(outcome.Status, RegisterReadStatus::Read);
    EXPECT_EQ(outcome.Layout, RegisterLayout::Game);
    EXPECT_TRUE(outcome.ErrorText.empty());
    EXPECT_EQ(data.MainDirectory, "C:\\Creatures\\");
    ASSERT_EQ(data.NornCount(), 2);
    // The mark is made before the names are copied to the children.
    EXPECT_EQ(data.text(data.record(1).Name), "Mum +");
    EXPECT_TRUE(data.record(1).IsMother);
    EXPECT_EQ(data.text(data.record(2).MotherName), "Mum +");
    EXPECT_EQ(data.text(data.record(2).FatherName), "?");
    EXPECT_EQ(data.record(2).Generation, 2);
    // The details stand beside the records; the album's norn is known as such.
    ASSERT_EQ(data.Details.size(), 2u);
    EXPECT_TRUE(data.Details[0].InAlbum);
    EXPECT_FALSE(data.Details[1].InAlbum);
    EXPECT_EQ(data.birthTime(data.Details[1]), Kid.BirthTime);
}

TEST(RegisterReader, MainDirectoryIsJoinedWithoutSeparator) {
    auto files = installation("C:\\Creatures", gameRegister({Mum}));
    NornData data;
    EXPECT_EQ(ReadRegister(files, data).Status, RegisterReadStatus::Read);
    EXPECT_EQ(data.NornCount(), 1);
    EXPECT_TRUE(files.Files.contains("C:\\CreaturesThe Register"));
}

TEST(RegisterReader, EmptyRegisterGivesAnEmptyTable) {
    auto files = installation("C:\\Creatures\\", {});
    NornData data;
    const auto outcome = ReadRegister(files, data);
    EXPECT_EQ(outcome.Status, RegisterReadStatus::Read);
    EXPECT_EQ(outcome.Layout, RegisterLayout::Empty);
    EXPECT_EQ(data.NornCount(), 0);
}

TEST(RegisterReader, UnopenableRegisterLeavesTheTableEmpty) {
    FakeGameFiles missing;
    missing.Registry["Main Directory"] = "C:\\Creatures\\";
    auto locked = installation("C:\\Creatures\\", gameRegister({Mum}));
    locked.Locked.insert("C:\\Creatures\\The Register");
    for (auto* files : {&missing, &locked}) {
        NornData data;
        const auto outcome = ReadRegister(*files, data);
        EXPECT_EQ(outcome.Status, RegisterReadStatus::NotOpened);
        EXPECT_EQ(data.NornCount(), 0);
    }
}

// A register cut inside its third entry: the two complete ones are marked
// and linked like any others, and no empty record stands for the lost one.
TEST(RegisterReader, TruncatedRegisterKeepsAndLinksTheCompleteEntries) {
    Bytes cut = gameRegister({Mum, Kid, Pup});
    cut.erase(cut.end() - 60, cut.end());
    auto files = installation("C:\\Creatures\\", cut);
    files.Files["C:\\Creatures\\Album"] = funeralKitAlbum({"Kid"});
    NornData data;
    const auto outcome = ReadRegister(files, data);
    EXPECT_EQ(outcome.Status, RegisterReadStatus::Truncated);
    ASSERT_TRUE(outcome.Truncation);
    EXPECT_EQ(outcome.Truncation->EntryNumber, 3);
    EXPECT_NE(outcome.ErrorText.find("Eintrag 3 von 3"), std::string::npos) << outcome.ErrorText;
    ASSERT_EQ(data.NornCount(), 2);
    EXPECT_EQ(data.text(data.record(2).Name), "Kid +");
    EXPECT_EQ(data.text(data.record(2).MotherName), "Mum");
    for (const auto& record : data.NornTable) {
        EXPECT_GE(record.Generation, 1);
        EXPECT_FALSE(data.text(record.FatherName).empty());
    }
}

// The read gives each Name its mark as it goes into the table; the same table
// comes from marking the table read afterwards (MarkAlbumNorns), and a name
// every record of it lost to the mark is not among the texts. Generated
// registers and albums over small pools of names, so that names repeat, are
// listed more often than carried and are 49 or 50 bytes long; some albums list
// a name ending in the mark (marked on the table afterwards), and some
// registers end in a stray byte, so the game's layout is given up after its
// last entry and the scanning rule reads them again from the start.
TEST(RegisterReader, MarksAsTheNamesComeLikeMarkingTheTableRead) {
    const std::string name49(49, 'k'), name50(50, 'f');
    const std::vector<std::string> names = {"",      "Ann",  "Bob",  "ann",
                                            "Ann +", name49, name50, std::string(60, 's')};
    const std::vector<std::string> listedPools[] = {
        {"", "Ann", "Bob", "ann", "Cid", name49, name50, name49 + " "},
        {"Ann", "Ann +", "Bob", name49, name49 + " "}};
    std::mt19937 random(1997);
    for (int round = 0; round < 600; ++round) {
        SCOPED_TRACE(round);
        const auto& listedPool = listedPools[round % 2];
        std::vector<GameRecord> records(random() % 24);
        for (std::size_t i = 0; i < records.size(); ++i) {
            GameRecord& r = records[i];
            r.Moniker = "0000000" + std::to_string(random() % 10);
            r.Name = names[random() % names.size()];
            r.FatherMoniker = random() % 4 == 0 ? "" : "0000000" + std::to_string(random() % 10);
            r.MotherMoniker = "0000000" + std::to_string(random() % 10);
            r.BirthTime =
                random() % 5 == 0 ? "" : "18:0" + std::to_string(random() % 3) + " Jun 02";
            r.Owner[random() % 4] = random() % 2 == 0 ? "Owner" : "";
        }
        Bytes file;
        AppendLittleEndian(file, static_cast<std::uint16_t>(records.size()), 2);
        for (const GameRecord& r : records)
            appendRecord(file, r);
        if (round % 3 == 0)
            file.push_back(0x2a);
        std::vector<std::string> album(random() % 12);
        for (std::string& name : album)
            name = listedPool[random() % listedPool.size()];
        Bytes albumFile;
        AppendLittleEndian(albumFile, static_cast<std::uint32_t>(album.size()), 4);
        albumFile.resize(albumFile.size() + 4 * album.size(), 0x31);
        for (const std::string& name : album)
            AppendGameText(albumFile, name);

        auto files = installation("C:\\Creatures\\", file);
        files.Files["C:\\Creatures\\Album"] = albumFile;
        NornData data;
        const auto outcome = ReadRegister(files, data);

        NornData expected = ParseRegisterTable(file);
        std::vector<TextId> namesRead;
        for (const NornRecord& r : expected.NornTable)
            namesRead.push_back(r.Name);
        MarkAlbumNorns(album, expected);
        LinkParents(expected);
        LevelSiblings(expected);

        ASSERT_EQ(outcome.Layout, round % 3 == 0 ? RegisterLayout::Scanned : RegisterLayout::Game);
        ASSERT_EQ(testing::TextRecordsOf(data), testing::TextRecordsOf(expected));
        ASSERT_EQ(data.Details.size(), expected.Details.size());
        for (std::size_t i = 0; i < data.Details.size(); ++i) {
            const NornDetails& got = data.Details[i];
            const NornDetails& want = expected.Details[i];
            EXPECT_EQ(got.InAlbum, expected.NornTable[i].Name != namesRead[i]) << i;
            EXPECT_EQ(data.birthTime(got), expected.birthTime(want)) << i;
            EXPECT_EQ(data.text(got.Birthplace), expected.text(want.Birthplace)) << i;
            for (std::size_t k = 0; k < got.OwnerTexts.size(); ++k)
                EXPECT_EQ(data.text(got.OwnerTexts[k]), expected.text(want.OwnerTexts[k])) << i;
        }
        if (AlbumMarksInTableOrder::Possible(album)) {
            std::vector<char> used(data.Texts.size(), 0);
            used[TextTable::EmptyId] = 1;
            if (const TextId unknown = data.Texts.find(UnknownParent); unknown != TextTable::NoId)
                used[unknown] = 1;
            for (const NornRecord& r : data.NornTable)
                for (const TextId id : {r.Name, r.Moniker, r.FatherMoniker, r.FatherName,
                                        r.MotherMoniker, r.MotherName})
                    used[id] = 1;
            for (const NornDetails& d : data.Details) {
                used[d.Birthplace] = 1;
                for (const TextId id : d.OwnerTexts)
                    used[id] = 1;
            }
            for (TextId id = 0; id < data.Texts.size(); ++id)
                EXPECT_TRUE(used[id]) << "unused text \"" << data.text(id) << "\"";
        }
    }
}

} // namespace
} // namespace sippora
