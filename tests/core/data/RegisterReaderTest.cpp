#include "core/data/RegisterReader.h"

#include "core/support/GameFileBlobs.h"
#include "support/FakeGameFiles.h"

#include <gtest/gtest.h>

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
    EXPECT_EQ(data.text(data.Details[1].BirthTime), Kid.BirthTime);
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

} // namespace
} // namespace sippora
