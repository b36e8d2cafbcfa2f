/*
 * Tests how a new parent moniker is written into a child's register entry or export file.
 * SetRegisterParent and SetExportParent run against a FakeGameFiles whose Files map, ReadOnly set,
 * FailWrites flag and PatchCalls counter the tests set and inspect. Fixtures from gameRegister,
 * scannedRegister and exportFile have known byte offsets, so expectOnlyChanged can demand that
 * exactly the parent field's bytes differ. Lookup is also tested on its own through
 * LocateExportParentField and MakeParentPatch, and each failing outcome checked here must leave
 * the file as it was.
 */
#include "core/data/ParentUpdate.h"

#include "core/data/ParentFieldLocator.h"
#include "core/data/RegisterParser.h"
#include "core/support/GameFileBlobs.h"
#include "core/support/RealGameFiles.h"
#include "support/FakeGameFiles.h"

#include <gtest/gtest.h>
#include <variant>

namespace sippora {
namespace {

using namespace fixtures;

// Eight bytes, the size of every moniker field in these fixtures; where a field is shorter, a
// prefix of it is expected instead.
const std::string NewParent = "30444b31";
const std::string Child = "00000002";
const std::string RegisterPath = "C:\\Creatures\\The Register";

// Every file is compared whole before and after: exactly the bytes at
// [offset, offset + expected.size()) may differ, and they must hold `expected`.
void expectOnlyChanged(const Bytes& before, const Bytes& after, std::size_t offset,
                       std::string_view expected) {
    // An ASSERT in a void helper returns only from the helper, not from the calling test, though
    // the test is still marked failed; offset + expected.size() must lie within before.
    ASSERT_EQ(after.size(), before.size());
    // Overlaying the expected bytes on a copy of the old ones means an empty expected demands an
    // unchanged file, whatever the offset.
    Bytes wanted = before;
    std::copy(expected.begin(), expected.end(),
              wanted.begin() + static_cast<std::ptrdiff_t>(offset));
    // Stops at the first differing byte and reports its index.
    for (std::size_t i = 0; i < before.size(); ++i)
        ASSERT_EQ(after[i], wanted[i]) << "byte " << i;
}

// Fields in order: moniker, name, father moniker, mother moniker; Kid's moniker is Child and its
// parents are Ann's two parents swapped.
const GameRecord Ann{"00000001", "Ann", "316d756d", "33646164"};
const GameRecord Kid{Child, "Kid", "33646164", "316d756d"};

// A register by the scanning rule: each entry behind two bytes 0, with only
// the moniker, the name and the parent monikers.
Bytes scannedRegister(std::uint16_t count,
                      std::initializer_list<std::array<std::string, 4>> entries) {
    // The count may exceed the entries written, which gives a file that ends before its last
    // counted entry.
    Bytes out;
    AppendLittleEndian(out, count, 2);
    for (const auto& [moniker, name, father, mother] : entries) {
        out.insert(out.end(), {0, 0});
        // Each text is a length byte and then its bytes; no birth time, birthplace or owner texts
        // follow, so these files do not fit the game's layout.
        for (const auto* text : {&moniker, &name, &father, &mother})
            AppendGameText(out, *text);
    }
    return out;
}

Bytes withJonathan() {
    // The 8-byte owner text in Ann's entry moves every later byte by 8, so Kid's mother data goes
    // from 93 to 101.
    GameRecord owned = Ann;
    owned.Owner[2] = "Jonathan";
    return gameRegister({owned, Kid});
}

// Works on a copy and keeps only its first size bytes.
Bytes cutAt(Bytes bytes, std::size_t size) {
    bytes.resize(size);
    return bytes;
}

struct RegisterCase {
    const char* label;
    Bytes file;
    ParentKind kind;
    // Done can still leave the file untouched, as with an empty field.
    WriteOutcome outcome;
    std::size_t changedOffset; // where the new moniker's bytes go
    std::string changedBytes;  // empty: the file stays as it was
};

class RegisterUpdate : public ::testing::TestWithParam<RegisterCase> {};

// Worked offsets for the rows below: with Kid first, moniker data is 3..10, name length 11, father
// length 15, mother length 24, so mother data 25 and the second Kid stays as it was. In
// scannedRegister files, the count is 0..1, the zeros 2..3, moniker length 4, name length 13,
// father length 17 with data 18, mother length 26 with data 27.
TEST_P(RegisterUpdate, ChangesOnlyTheParentField) {
    const auto& c = GetParam();
    FakeGameFiles files;
    files.Files[RegisterPath] = c.file;
    // Arguments: files, main directory, the new parent's moniker, the child's moniker, which
    // parent; the result is then compared with the unpatched copy held in the case.
    EXPECT_EQ(SetRegisterParent(files, "C:\\Creatures\\", NewParent, Child, c.kind), c.outcome);
    expectOnlyChanged(c.file, files.Files[RegisterPath], c.changedOffset, c.changedBytes);
}

// Game layout: Ann takes bytes 2..69; Kid's father field has its length byte
// at 83, its mother field at 92.
INSTANTIATE_TEST_SUITE_P(
    Found, RegisterUpdate,
    ::testing::Values(RegisterCase{"MotherOfGameEntry", gameRegister({Ann, Kid}),
                                   ParentKind::Mother, WriteOutcome::Done, 93, NewParent},
                      RegisterCase{"FatherOfGameEntry", gameRegister({Ann, Kid}),
                                   ParentKind::Father, WriteOutcome::Done, 84, NewParent},
                      // The scanning rule would take "Jonathan" for the second moniker.
                      RegisterCase{"AfterAnOwnerCalledJonathan", withJonathan(), ParentKind::Mother,
                                   WriteOutcome::Done, 93 + 8, NewParent},
                      RegisterCase{"OnlyTheFirstOfTwoEntries", gameRegister({Kid, Kid}),
                                   ParentKind::Mother, WriteOutcome::Done, 25, NewParent},
                      // Kid's fields by the scanning rule: father length byte at 17.
                      RegisterCase{"EmptyFieldReceivesNothing",
                                   scannedRegister(1, {{Child, "Kid", "", "316d756d"}}),
                                   ParentKind::Father, WriteOutcome::Done, 0, ""},
                      RegisterCase{"FiveByteFieldReceivesFive",
                                   scannedRegister(1, {{Child, "Kid", "316d756d", "abcde"}}),
                                   ParentKind::Mother, WriteOutcome::Done, 27,
                                   NewParent.substr(0, 5)},
                      RegisterCase{"EntryCompleteBeforeTheFileEnds",
                                   scannedRegister(2, {{Child, "Kid", "316d756d", "33646164"}}),
                                   ParentKind::Father, WriteOutcome::Done, 18, NewParent}),
    [](const auto& info) { return std::string(info.param.label); });

// Kid's moniker data lies at 71..78 and its mother data at 93..100, so a cut at 75 ends inside the
// moniker and a cut at 96 inside the mother field. A count of 0 followed by stray bytes finds no
// entry, and a 9-byte field exceeds the 8 bytes a moniker can fill.
INSTANTIATE_TEST_SUITE_P(
    NotChanged, RegisterUpdate,
    ::testing::Values(
        RegisterCase{"EmptyRegister", {}, ParentKind::Mother, WriteOutcome::EmptyRegister, 0, ""},
        RegisterCase{"CountZero", Bytes{0, 0, 8, 'x'}, ParentKind::Mother,
                     WriteOutcome::NoRegisterEntry, 0, ""},
        RegisterCase{"NoEntryWithTheMoniker", gameRegister({Ann}), ParentKind::Father,
                     WriteOutcome::NoRegisterEntry, 0, ""},
        RegisterCase{"FieldLongerThanAMoniker",
                     scannedRegister(1, {{Child, "Kid", "316d756d", "123456789"}}),
                     ParentKind::Mother, WriteOutcome::FieldTooLong, 0, ""},
        RegisterCase{"EndsBeforeTheEntry", cutAt(gameRegister({Ann, Kid}), 75), ParentKind::Mother,
                     WriteOutcome::FileEndsEarly, 0, ""},
        RegisterCase{"EndsInsideTheField", cutAt(gameRegister({Ann, Kid}), 96), ParentKind::Mother,
                     WriteOutcome::FileEndsEarly, 0, ""}),
    [](const auto& info) { return std::string(info.param.label); });

// A path missing from the fake and a read-only path both give NotOpened, and the read-only bytes
// must stay untouched.
TEST(RegisterUpdate, UnopenableRegisterIsReportedAndLeftAlone) {
    FakeGameFiles files;
    EXPECT_EQ(SetRegisterParent(files, "C:\\Creatures\\", NewParent, Child, ParentKind::Mother),
              WriteOutcome::NotOpened);
    const Bytes file = gameRegister({Ann, Kid});
    files.Files[RegisterPath] = file;
    files.ReadOnly.insert(RegisterPath);
    EXPECT_EQ(SetRegisterParent(files, "C:\\Creatures\\", NewParent, Child, ParentKind::Mother),
              WriteOutcome::NotOpened);
    EXPECT_EQ(files.Files[RegisterPath], file);
}

// A register outside the game's layout, read by scanning, whose second
// scanned entry's father field holds length bytes of the game's layout: the
// one moniker below written there would make the whole file fit the layout,
// and the next start would read another table.
TEST(RegisterUpdate, PatchThatWouldChangeHowTheRegisterIsReadIsRefused) {
    const std::string hex =
        "0200084141414141414141024e61086666666666666666086d6d6d6d6d6d6d6d0502080505050105"
        "070805080205080807780802087805020308080502080802050809080508080202780208084242424242"
        "424242024e62086666666666666666086d6d6d6d6d6d6d6d0102090205020578080578780705027805"
        "0278050478020808060505050808780405050202";
    Bytes file;
    // Each pair of hex digits becomes one byte through base-16 stoi.
    for (std::size_t i = 0; i < hex.size(); i += 2)
        file.push_back(static_cast<std::uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    const ParsedRegister read = ParseRegister(file);
    // The refusal below only means something if the file reads in the scanning layout before any
    // patch.
    ASSERT_EQ(read.Layout, RegisterLayout::Scanned);
    const RegisterEntry* child = nullptr;
    // Picks the entry whose father moniker data starts at 53; if several did, the last one would
    // be used.
    for (const RegisterEntry& entry : read.Entries)
        if (entry.FatherField.DataOffset == 53)
            child = &entry;
    ASSERT_NE(child, nullptr);

    FakeGameFiles files;
    files.Files[RegisterPath] = file;
    // The new moniker is given as raw bytes chosen for this field; after the refusal, the stored
    // file must be unchanged byte for byte.
    EXPECT_EQ(SetRegisterParent(files, "C:\\Creatures\\", "\x78\x05\x02\x09\x08\x08\x05\x02",
                                child->Record.Moniker, ParentKind::Father),
              WriteOutcome::ReadingWouldChange);
    EXPECT_EQ(files.Files[RegisterPath], file);
    // Another moniker in the same field leaves the reading as it was.
    EXPECT_EQ(SetRegisterParent(files, "C:\\Creatures\\", "31646164", child->Record.Moniker,
                                ParentKind::Father),
              WriteOutcome::Done);
    // After the allowed patch, the file still reads in the scanning layout.
    EXPECT_EQ(ParseRegister(files.Files[RegisterPath]).Layout, RegisterLayout::Scanned);
}

// An export file: the archive tag, creature data of the given size (no byte
// 8 in it), the record, then the genome's tag and a little of it.
struct ExportFile {
    Bytes bytes;
    // Offset of the record's moniker length byte, right after the creature data.
    std::size_t recordOffset = 0;
    // Offsets of the first data byte of each parent moniker field, where a patch writes.
    std::size_t fatherData = 0;
    std::size_t motherData = 0;
};

ExportFile exportFile(std::size_t creatureData, const GameRecord& record, bool withGenome = true) {
    ExportFile file;
    file.bytes = {0xFF, 0xFF, 0x01, 0x00, 0x08, 0x00};
    appendBytes(file.bytes, "Creature");
    // Padding with 0x20 keeps any byte 8 out of the creature data.
    file.bytes.resize(file.bytes.size() + creatureData, 0x20);
    file.recordOffset = file.bytes.size();
    // Skips the moniker's length byte and 8 bytes, the name's length byte and text, then the
    // father's length byte. This assumes an 8-byte moniker and one-byte lengths: for Kid with 1000
    // bytes of creature data, the record starts at 1014 and father data at 1028.
    file.fatherData = file.recordOffset + 9 + 1 + record.Name.size() + 1;
    // Past the father's 8 bytes and the mother's length byte: 1037 in that example.
    file.motherData = file.fatherData + record.FatherMoniker.size() + 1;
    appendRecord(file.bytes, record);
    if (withGenome) {
        file.bytes.insert(file.bytes.end(), {0xFF, 0xFF, 0x01, 0x00, 0x07, 0x00});
        appendBytes(file.bytes, "CGenome");
        // Many byte 8s after the record, which the lookups must not take for a record.
        file.bytes.resize(file.bytes.size() + 300, 0x08);
    }
    return file;
}

TEST(ExportRecord, ShortCreatureDataIsFoundByTheGenomeTag) {
    const auto file = exportFile(1000, Kid);
    // With the genome tag present, the record is found in a file far below 82,000 bytes; the
    // expected field is length offset, data offset and length 8.
    const auto lookup = LocateExportParentField(file.bytes, Child, ParentKind::Mother);
    EXPECT_EQ(lookup, FieldLookup(TextField{file.motherData - 1, file.motherData, 8}));
}

TEST(ExportRecord, StrayByteEightAfterOffset82000DoesNotHideTheRecord) {
    auto file = exportFile(90000, Kid);
    // Byte 82100 lies in the creature data, well before the record at 90014, yet Kid's father
    // field is still returned.
    file.bytes[82100] = 8;
    const auto lookup = LocateExportParentField(file.bytes, Child, ParentKind::Father);
    ASSERT_TRUE(std::holds_alternative<TextField>(lookup));
    EXPECT_EQ(std::get<TextField>(lookup).DataOffset, file.fatherData);
}

TEST(ExportRecord, WithoutGenomeTheFirstByteEightAfterOffset82000IsTheRecord) {
    // Without a genome tag, the record at 85014 holds the first byte 8 after offset 82000, since
    // the creature data has none.
    const auto file = exportFile(85000, Kid, false);
    const auto lookup = LocateExportParentField(file.bytes, Child, ParentKind::Mother);
    ASSERT_TRUE(std::holds_alternative<TextField>(lookup));
    EXPECT_EQ(std::get<TextField>(lookup).DataOffset, file.motherData);
}

struct ExportCase {
    const char* label;
    Bytes file;
    WriteOutcome result;
};

class ExportRecordMissing : public ::testing::TestWithParam<ExportCase> {};

TEST_P(ExportRecordMissing, GivesItsOwnOutcome) {
    const auto& c = GetParam();
    // Each row looks for Child's mother field and must get its WriteOutcome instead of a
    // TextField.
    EXPECT_EQ(LocateExportParentField(c.file, Child, ParentKind::Mother), FieldLookup(c.result));
}

Bytes blank(std::size_t size) {
    // 0x20 everywhere, so no byte 8.
    return Bytes(size, 0x20);
}

Bytes withByteEightAt(Bytes bytes, std::size_t offset) {
    bytes[offset] = 8;
    return bytes;
}

// A byte 8 exactly at 82000 gives ExportNoRecord, so the search starts after it. With 8 at 82001
// in 82005 bytes, the moniker would run to 82009. The record at 85014, cut at 85030, ends inside
// the father data at 85028..85035.
INSTANTIATE_TEST_SUITE_P(
    Cases, ExportRecordMissing,
    ::testing::Values(ExportCase{"OtherNornBeforeTheGenome", exportFile(1000, Ann).bytes,
                                 WriteOutcome::ExportOtherNorn},
                      ExportCase{"OtherNornAfterOffset82000", exportFile(85000, Ann, false).bytes,
                                 WriteOutcome::ExportOtherNorn},
                      ExportCase{"Exactly82000Bytes", blank(82000), WriteOutcome::ExportTooSmall},
                      ExportCase{"NoByteEightAfterOffset82000",
                                 withByteEightAt(blank(85000), 82000),
                                 WriteOutcome::ExportNoRecord},
                      ExportCase{"MonikerCutOff", withByteEightAt(blank(82005), 82001),
                                 WriteOutcome::FileEndsEarly},
                      ExportCase{"RecordCutOff", cutAt(exportFile(85000, Kid, false).bytes, 85030),
                                 WriteOutcome::FileEndsEarly}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(ExportUpdate, RealExportFileChangesExactlyTheParentsBytes) {
    const Bytes real = realExport();
    // Skipped, not failed, when realExport returns no bytes.
    if (real.empty()) {
        GTEST_SKIP() << "the real export file is not beside this checkout";
    }
    ASSERT_EQ(real.size(), 91225u);
    // The record sits before the genome, past the fallback's 82,000 bytes.
    const FieldLookup lookup = LocateExportParentField(real, "42434b31", ParentKind::Mother);
    ASSERT_TRUE(std::holds_alternative<TextField>(lookup));
    EXPECT_EQ(std::get<TextField>(lookup).DataOffset, 83207u);

    // Father data lies 9 bytes before the mother's: the father's 8 moniker bytes plus the mother's
    // length byte. A fresh fake for each parent starts both patches from the real bytes.
    for (const auto& [kind, offset] :
         {std::pair{ParentKind::Mother, 83207u}, std::pair{ParentKind::Father, 83198u}}) {
        FakeGameFiles files;
        // Folder, current name and .exp joined as ExportFileName builds them.
        files.Files["C:\\Exports\\<Un Named>.exp"] = real;
        EXPECT_EQ(
            SetExportParent(files, "C:\\Exports\\", "<Un Named>", NewParent, "42434b31", kind),
            WriteOutcome::Done);
        expectOnlyChanged(real, files.Files["C:\\Exports\\<Un Named>.exp"], offset, NewParent);
    }
}

TEST(ExportUpdate, OutcomesThroughTheFiles) {
    const Bytes kid = exportFile(1000, Kid).bytes;
    const std::string path = "C:\\Exports\\Kid +.exp";
    struct Case {
        const char* label;
        std::string currentName;
        bool readOnly;
        bool failWrites;
        WriteOutcome outcome;
    };
    for (const auto& c : {
             Case{"AlbumMarkInTheName", "Kid +", false, false, WriteOutcome::Done},
             Case{"NoSuchFile", "Kid", false, false, WriteOutcome::ExportNotFound},
             Case{"ReadOnly", "Kid +", true, false, WriteOutcome::NotOpened},
             Case{"WriteFails", "Kid +", false, true, WriteOutcome::WriteFailed},
         }) {
        SCOPED_TRACE(c.label);
        FakeGameFiles files;
        files.Files[path] = kid;
        if (c.readOnly)
            files.ReadOnly.insert(path);
        files.FailWrites = c.failWrites;
        // Only Kid +.exp exists, so the name "Kid" gives ExportNotFound; the album mark stays part
        // of the file name.
        EXPECT_EQ(SetExportParent(files, "C:\\Exports\\", c.currentName, NewParent, Child,
                                  ParentKind::Father),
                  c.outcome);
        // Each failing row must leave the stored bytes untouched; the Done row's bytes are not
        // checked here.
        if (c.outcome != WriteOutcome::Done) {
            EXPECT_EQ(files.Files[path], kid);
        }
    }
}

TEST(ExportUpdate, FieldsThatCannotTakeTheMoniker) {
    // A field of length 0 takes nothing and still counts as done; one longer
    // than a moniker is left alone.
    for (const auto& [mother, outcome] :
         {std::pair{std::string(), WriteOutcome::Done},
          std::pair{std::string("123456789"), WriteOutcome::FieldTooLong}}) {
        // The mother field is either empty or 9 bytes long, and the father is an ordinary 8-byte
        // moniker.
        const Bytes file = exportFile(500, {Child, "Kid", "33646164", mother}).bytes;
        FakeGameFiles files;
        files.Files["C:\\Kid.exp"] = file;
        EXPECT_EQ(SetExportParent(files, "C:\\", "Kid", NewParent, Child, ParentKind::Mother),
                  outcome);
        EXPECT_EQ(files.Files["C:\\Kid.exp"], file);
        // Both cases reach exactly one patch call on the fake, yet the bytes stay as they were.
        EXPECT_EQ(files.PatchCalls, 1);
    }
}

TEST(ExportUpdate, NamesThatWouldLeaveTheFolderAreNotFound) {
    FakeGameFiles files;
    // Parent references, either separator, a subfolder and a drive prefix all give ExportNotFound,
    // even though the fake holds a file at the joined path.
    for (const char* name : {"..\\Kid", "../Kid", "sub\\Kid", "..", "C:Kid"}) {
        SCOPED_TRACE(name);
        const std::string path = std::string("C:\\Exports\\") + name + ".exp";
        files.Files[path] = exportFile(500, Kid).bytes;
        EXPECT_EQ(
            SetExportParent(files, "C:\\Exports\\", name, NewParent, Child, ParentKind::Mother),
            WriteOutcome::ExportNotFound);
    }
    // None of these names reached a patch call, so nothing could be written.
    EXPECT_EQ(files.PatchCalls, 0);
}

TEST(ExportUpdate, FileNameIsCutTo255Characters) {
    // 3 + 246 + 1 gives a 250-character folder; with Kid that is 253, leaving room only for .e
    // within 255.
    const std::string folder = "C:\\" + std::string(246, 'f') + "\\";
    EXPECT_EQ(ExportFileName(folder, "Kid"), folder + "Kid.e");
    EXPECT_EQ(ExportFileName("C:\\", "Kid +"), "C:\\Kid +.exp");
}

TEST(ParentPatch, WritesTheFirstBytesOfTheMonikerAndNeverMore) {
    // The TextField is length offset, data offset, length; the replacement goes to the data offset
    // and has exactly the field's length.
    EXPECT_EQ(MakeParentPatch({10, 11, 8}, "30444b31")->Replacement,
              Bytes(NewParent.begin(), NewParent.end()));
    EXPECT_EQ(MakeParentPatch({10, 11, 3}, "30444b31")->Replacement, (Bytes{'3', '0', '4'}));
    EXPECT_EQ(MakeParentPatch({10, 11, 3}, "30444b31")->Offset, 11u);
    // A zero-length field still yields a patch, with an empty replacement.
    EXPECT_TRUE(MakeParentPatch({10, 11, 0}, "30444b31")->Replacement.empty());
    // A field longer than 8 bytes yields no patch, and so does a moniker shorter than the field.
    EXPECT_FALSE(MakeParentPatch({10, 11, 9}, "30444b31"));
    EXPECT_FALSE(MakeParentPatch({10, 11, 8}, "3044"));
}

} // namespace
} // namespace sippora
