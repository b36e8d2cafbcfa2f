/*
 * Checks WriteGedcom on worlds read through ReadRegister from fake game files. readWorld feeds
 * register and album bytes through FakeGameFiles into NornData. A hand-made small world is
 * compared with a kept .ged file and then record by record through recordLines. Generated
 * populations go through parseChecked, which enforces GEDCOM's line grammar and collects links,
 * and the links are then checked from both sides. Smaller tests cover long names, the empty world
 * and MonikerName.
 */
#include "core/gedcom/GedcomExport.h"

#include "core/data/RegisterReader.h"
#include "core/support/GameFileBlobs.h"
#include "sample/GameFileBytes.h"
#include "sample/Population.h"
#include "support/FakeGameFiles.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace sippora {
namespace {

using fixtures::GameRecord;

// readWorld places both game files under this directory and stores it in the registry under "Main
// Directory".
const std::string MainDirectory = "C:\\Creatures\\";

// The first two texts appear in the output as the owners note label and as the note for parents
// without a register record, as the expected lines below show.
const GedcomExportTexts Texts{"Besitzer", "Kein Eintrag im Register", "1.0", "15 DEC 2026"};

NornData readWorld(const Bytes& theRegister, const Bytes& album) {
    FakeGameFiles files;
    files.Registry["Main Directory"] = MainDirectory;
    files.Files[MainDirectory + "The Register"] = theRegister;
    files.Files[MainDirectory + "Album"] = album;
    NornData data;
    // A failed read is reported, but the data is still returned, so later checks show what was
    // read.
    EXPECT_EQ(ReadRegister(files, data).Status, RegisterReadStatus::Read);
    return data;
}

// std::getline drops the final newline, so a text ending in "\n" gives no trailing empty line.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// The lines of record @xref@, its own first line included.
std::vector<std::string> recordLines(const std::string& text, const std::string& xref) {
    // Collects from the level-0 line of xref up to the next level-0 line; the closing "@" keeps I1
    // from matching I11.
    std::vector<std::string> result;
    bool inside = false;
    for (const auto& line : linesOf(text)) {
        if (line.starts_with("0 ")) {
            if (inside)
                break;
            inside = line.starts_with("0 @" + xref + "@ ");
        }
        if (inside)
            result.push_back(line);
    }
    return result;
}

// Mothers "mum1" and fathers "dad1"/"dad2" are the game's egg genomes; Anna
// died (the album lists her) and is listed twice as a moniker, Bert's
// moniker is carried by two records, so the later one is the children's
// father; Eve names herself as mother and an unknown father.
NornData smallWorld() {
    // The third and fourth fields are the father and mother monikers, as Claere's parents Bert and
    // Anna show; the fifth and sixth are birth time and birthplace.
    GameRecord anna{"41414141", "Anna", "31646164", "316d756d"};
    anna.Owner[0] = "Jonathan";
    anna.Owner[2] = "555-1234";
    anna.Birthplace = "Incubator";
    // An unparseable time such as "bald" becomes a date phrase, and the empty birthplace gives no
    // PLAC line.
    GameRecord bert{"42424242", "Bert", "32646164", "316d756d", "bald", ""};
    // \xE4 is a Latin-1 byte, written as UTF-8 in the file; the comma in the place is kept.
    GameRecord claere{"43434343", "Cl\xE4re",          "42424242",
                      "41414141", "07:30 Dec 24 2020", "Nest, Garden"};
    GameRecord dora{"44444444", "Dora@home", "42424242", "41414141"};
    // With an empty name and father, the record gets no NAME line and a family that has only
    // Claere as mother.
    GameRecord nameless{"45454545", "", "", "43434343"};
    // It has the same moniker as Bert and comes later in the table, so it becomes the father of
    // Claere and Dora. Without a time or place it gets the fixture's defaults, seen as 2 JUN 2020,
    // 18:08 and "The birthplace".
    GameRecord bert2{"42424242", "Bert der Zweite", "", ""};
    // Leading blanks are dropped and the slash is replaced, since GEDCOM uses slashes to mark a
    // surname. The mother moniker is Eve's own and is not linked; the father's matches no record
    // and becomes an extra person.
    GameRecord eve{"46464646", "  Eve/Ann", "zzzzzzzz", "46464646"};
    return readWorld(fixtures::gameRegister({anna, bert, claere, dora, nameless, bert2, eve}),
                     fixtures::funeralKitAlbum({"Anna"}));
}

TEST(WriteGedcom, SmallWorldGivesTheKeptFile) {
    const GedcomExport gedcom = WriteGedcom(smallWorld(), Texts);
    const auto kept = std::filesystem::path(SIPPORA_TEST_SOURCE_DIR) / "core/gedcom/SmallWorld.ged";
    // Binary mode leaves the kept file's line endings untranslated.
    std::ifstream in(kept, std::ios::binary);
    ASSERT_TRUE(in) << kept;
    const std::string expected((std::istreambuf_iterator<char>(in)), {});
    const auto expectedLines = linesOf(expected);
    const auto writtenLines = linesOf(gedcom.Text);
    // Comparing line by line first makes a failure name the first differing line, with "(none)"
    // marking a missing one. The full comparison after it also catches differences linesOf hides,
    // such as a final newline.
    for (std::size_t i = 0; i < std::max(expectedLines.size(), writtenLines.size()); ++i) {
        ASSERT_EQ(i < writtenLines.size() ? writtenLines[i] : "(none)",
                  i < expectedLines.size() ? expectedLines[i] : "(none)")
            << "line " << i + 1;
    }
    EXPECT_EQ(gedcom.Text, expected);
    // Worked count: seven records plus four people known only by moniker. The five families are
    // Anna's parents, Bert's parents, Bert der Zweite with Anna, Claere alone, and zzzzzzzz alone.
    EXPECT_EQ(gedcom.People, 7u + 4u); // mum1, dad1, dad2, zzzzzzzz
    EXPECT_EQ(gedcom.Families, 5u);
}

// The cases the kept file shows, one by one, so that a failure says which.
TEST(WriteGedcom, SmallWorldCases) {
    const std::string text = WriteGedcom(smallWorld(), Texts).Text;
    // name labels the failure; expected holds the first lines of record xref.
    struct Case {
        const char* name;
        std::string xref;
        std::vector<std::string> expected;
    } cases[] = {
        {"DeadNornWithBirthAndOwners",
         "I1",
         {"0 @I1@ INDI", "1 NAME Anna", "1 SEX F", "1 BIRT", "2 DATE 2 JUN 2020", "3 TIME 18:08",
          "2 PLAC Incubator", "1 DEAT Y", "1 FAMC @F1@", "1 FAMS @F3@", "1 REFN 41414141",
          "2 TYPE Moniker", "1 NOTE Besitzer: Jonathan", "2 CONT 555-1234"}},
        {"TimeThatDoesNotParseIsAPhrase",
         "I2",
         {"0 @I2@ INDI", "1 NAME Bert", "1 SEX M", "1 BIRT", "2 DATE (bald)", "1 FAMC @F2@",
          "1 REFN 42424242", "2 TYPE Moniker"}},
        {"UmlautInUtf8AndPlaceWithComma",
         "I3",
         {"0 @I3@ INDI", "1 NAME Cl\xC3\xA4re", "1 SEX F", "1 BIRT", "2 DATE 24 DEC 2020",
          "3 TIME 07:30", "2 PLAC Nest, Garden", "1 FAMC @F3@", "1 FAMS @F4@", "1 REFN 43434343",
          "2 TYPE Moniker"}},
        {"AtIsDoubled", "I4", {"0 @I4@ INDI", "1 NAME Dora@@home", "1 BIRT"}},
        {"EmptyNameHasNoNameLine", "I5", {"0 @I5@ INDI", "1 BIRT"}},
        {"LastRecordOfAMonikerIsTheParentBothAreFathers",
         "I6",
         {"0 @I6@ INDI", "1 NAME Bert der Zweite", "1 SEX M", "1 BIRT", "2 DATE 2 JUN 2020",
          "3 TIME 18:08", "2 PLAC The birthplace", "1 FAMS @F3@"}},
        {"LeadingBlanksGoSlashIsNoSurnameSelfIsNoMother",
         "I7",
         {"0 @I7@ INDI", "1 NAME Eve\u2215Ann", "1 SEX F", "1 BIRT", "2 DATE 2 JUN 2020",
          "3 TIME 18:08", "2 PLAC The birthplace", "1 FAMC @F5@"}},
        {"EggGenomeNamedAfterItsMoniker",
         "I8",
         {"0 @I8@ INDI", "1 NAME mum1", "1 SEX F", "1 FAMS @F1@", "1 FAMS @F2@", "1 REFN 316d756d",
          "2 TYPE Moniker", "1 NOTE Kein Eintrag im Register"}},
        {"MonikerThatIsNoNumberNamedAsItIs",
         "I11",
         {"0 @I11@ INDI", "1 NAME zzzzzzzz", "1 SEX M", "1 FAMS @F5@", "1 REFN zzzzzzzz"}},
        {"ChildrenInTableOrder",
         "F3",
         {"0 @F3@ FAM", "1 HUSB @I6@", "1 WIFE @I1@", "1 CHIL @I3@", "1 CHIL @I4@"}},
        {"FamilyWithOnlyAMother", "F4", {"0 @F4@ FAM", "1 WIFE @I3@", "1 CHIL @I5@"}},
        {"FamilyWithOnlyAFather", "F5", {"0 @F5@ FAM", "1 HUSB @I11@", "1 CHIL @I7@"}},
    };
    for (const auto& c : cases) {
        auto lines = recordLines(text, c.xref);
        // Each expected list is the head of its record, so lines after it go unchecked; a record
        // shorter than its list still fails, because fewer lines remain.
        lines.resize(std::min(lines.size(), c.expected.size()));
        EXPECT_EQ(lines, c.expected) << c.name;
    }
}

TEST(WriteGedcom, LongNameContinuesOnConcLines) {
    NornData data;
    data.NornTable.push_back({});
    data.NornTable[0].Name = data.Texts.add(std::string(150, 'n'));
    data.NornTable[0].Moniker = data.Texts.add("41414141");
    const auto lines = recordLines(WriteGedcom(data, Texts).Text, "I1");
    ASSERT_GE(lines.size(), 3u);
    // 150 characters split into 120 on the NAME line and the remaining 30 on a CONC line one level
    // deeper.
    EXPECT_EQ(lines[1], "1 NAME " + std::string(120, 'n'));
    EXPECT_EQ(lines[2], "2 CONC " + std::string(30, 'n'));
}

TEST(WriteGedcom, EmptyWorldIsAValidFile) {
    const GedcomExport gedcom = WriteGedcom(NornData{}, Texts);
    // Even with no records, the file has its header and ends with a NAME line followed by the
    // trailer.
    EXPECT_TRUE(gedcom.Text.starts_with("0 HEAD\n"));
    EXPECT_TRUE(gedcom.Text.ends_with("1 NAME Sippora\n0 TRLR\n"));
    EXPECT_EQ(gedcom.People, 0u);
    EXPECT_EQ(gedcom.Families, 0u);
}

TEST(MonikerName, EightHexDigitsAreTheGamesMoniker) {
    // Eight hex digits that form printable characters become those characters, as "316d756d" gives
    // "mum1". Non-printable bytes, seven digits, non-hex text and the empty string come back
    // unchanged.
    EXPECT_EQ(MonikerName("316d756d"), "mum1");
    EXPECT_EQ(MonikerName("33646164"), "dad3");
    EXPECT_EQ(MonikerName("42434b31"), "1KCB");
    EXPECT_EQ(MonikerName("0000006d"), "0000006d") << "not printable";
    EXPECT_EQ(MonikerName("316d756"), "316d756");
    EXPECT_EQ(MonikerName("zzzzzzzz"), "zzzzzzzz");
    EXPECT_EQ(MonikerName(""), "");
}

// ---- Whole generated worlds -------------------------------------------------

struct ParsedGedcom {
    std::map<std::string, std::string> kind;                // xref -> INDI, FAM, SUBM
    std::map<std::string, std::vector<std::string>> links;  // "I1 FAMC" -> [F1]
    std::map<std::string, std::vector<std::string>> values; // "I1 NAME" -> [...]
};

// Checks every line against GEDCOM's line grammar and collects the records'
// links. Levels never jump by more than one, lines stay within 255
// characters, every "@" in a value is doubled.
ParsedGedcom parseChecked(const std::string& text) {
    // Line form: a single-digit level, an optional xref with its trailing blank, an upper-case
    // tag, and an optional value after one blank; match[5] is the value without that blank.
    static const std::regex lineForm(R"(^([0-9]) (@[A-Z0-9]+@ )?([A-Z_]+)( (.*))?$)");
    // A value that is one pointer and nothing else.
    static const std::regex pointerForm(R"(^@[A-Z0-9]+@$)");
    ParsedGedcom parsed;
    int previousLevel = -1;
    std::string current;
    for (const auto& line : linesOf(text)) {
        std::smatch match;
        EXPECT_TRUE(std::regex_match(line, match, lineForm)) << line;
        // A line that fails the form is reported and skipped.
        if (match.empty())
            continue;
        EXPECT_LE(line.size(), 255u) << line;
        const int level = match[1].str()[0] - '0';
        // previousLevel starts at -1, so the first line must be level 0.
        EXPECT_LE(level, previousLevel + 1) << line;
        previousLevel = level;
        const std::string tag = match[3];
        const std::string value = match[5];
        if (level == 0) {
            // Worked example: match[2] "@I1@ " has length 5, and substr(1, 2) gives "I1". A
            // level-0 line without an xref, such as the header, leaves current empty.
            current = match[2].matched ? match[2].str().substr(1, match[2].length() - 3) : "";
            if (!current.empty()) {
                // Each xref may name only one record.
                EXPECT_FALSE(parsed.kind.contains(current)) << "twice: " << current;
                parsed.kind[current] = tag;
            }
            continue;
        }
        // Pointer-shaped values under NAME or NOTE are kept as text, since there the "@" belongs
        // to the value.
        if (std::regex_match(value, pointerForm) && tag != "NAME" && tag != "NOTE") {
            parsed.links[current + " " + tag].push_back(value.substr(1, value.size() - 2));
        } else {
            // After removing doubled "@@" no "@" may remain, so every "@" in a value must be
            // doubled. Only level-1 values are kept for lookup.
            const std::string withoutPairs = std::regex_replace(value, std::regex("@@"), "");
            EXPECT_EQ(withoutPairs.find('@'), std::string::npos) << line;
            if (level == 1)
                parsed.values[current + " " + tag].push_back(value);
        }
    }
    // The file must end with the trailer record.
    EXPECT_EQ(linesOf(text).back(), "0 TRLR");
    return parsed;
}

std::vector<std::string> linked(const ParsedGedcom& g, const std::string& key) {
    // A key with no links gives an empty list, so absent tags need no special case.
    const auto found = g.links.find(key);
    return found == g.links.end() ? std::vector<std::string>{} : found->second;
}

bool contains(const std::vector<std::string>& list, const std::string& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

// Every link points at a record of the right kind and is answered from the
// other side; each record's family holds its parents as the table links them.
TEST(WriteGedcom, GeneratedWorldsAreConsistent) {
    struct WorldCase {
        const char* name;
        sample::SampleOptions options;
    };
    // The Demo population with another seed and twelve duplicated monikers, which exercises the
    // rule that the last record carrying a moniker wins.
    sample::SampleOptions duplicates = sample::SampleOptions::Demo();
    duplicates.Seed = 7;
    duplicates.DuplicateMonikers = 12;
    const WorldCase worlds[] = {{"Demo", sample::SampleOptions::Demo()},
                                {"Lineage99", sample::SampleOptions::Lineage99()},
                                {"DuplicateMonikers", duplicates}};
    for (const auto& world : worlds) {
        SCOPED_TRACE(world.name);
        const sample::Population population = sample::MakePopulation(world.options);
        const NornData data =
            readWorld(sample::RegisterBytes(population), sample::AlbumBytes(population));
        // Every register record is read.
        ASSERT_EQ(data.NornTable.size(), population.Norns.size());
        // Read in the game's layout, with every birth time.
        EXPECT_TRUE(std::all_of(data.Details.begin(), data.Details.end(),
                                [&](const NornDetails& d) { return !data.birthTime(d).empty(); }));
        const GedcomExport gedcom = WriteGedcom(data, Texts);
        const ParsedGedcom g = parseChecked(gedcom.Text);

        // The counts taken from the parsed file must equal the counters WriteGedcom reports.
        std::size_t people = 0, families = 0;
        for (const auto& [xref, kind] : g.kind) {
            people += kind == "INDI";
            families += kind == "FAM";
        }
        EXPECT_EQ(people, gedcom.People);
        EXPECT_EQ(families, gedcom.Families);

        // Expected people: every record, plus each distinct non-empty parent moniker that no
        // record carries.
        std::set<std::string_view> recordMonikers, unknownMonikers;
        for (const auto& norn : data.NornTable)
            recordMonikers.insert(data.text(norn.Moniker));
        for (const auto& norn : data.NornTable)
            for (const std::string_view parent :
                 {data.text(norn.MotherMoniker), data.text(norn.FatherMoniker)})
                if (!parent.empty() && !recordMonikers.contains(parent))
                    unknownMonikers.insert(parent);
        EXPECT_EQ(gedcom.People, data.NornTable.size() + unknownMonikers.size());

        std::size_t dead = 0;
        for (const auto& [xref, kind] : g.kind) {
            if (kind == "FAM") {
                // Each parent of a family must be a person that lists the family as a spouse
                // family.
                for (const char* role : {"HUSB", "WIFE"})
                    for (const auto& parent : linked(g, xref + " " + role)) {
                        EXPECT_EQ(g.kind.at(parent), "INDI");
                        EXPECT_TRUE(contains(linked(g, parent + " FAMS"), xref)) << xref;
                    }
                // Each child lists this family, and no other, as its FAMC.
                for (const auto& child : linked(g, xref + " CHIL"))
                    EXPECT_EQ(linked(g, child + " FAMC"), std::vector<std::string>{xref});
            } else if (kind == "INDI") {
                // Each DEAT line counts one dead person; the total must equal the number of album
                // entries.
                dead += g.values.contains(xref + " DEAT");
                for (const auto& family : linked(g, xref + " FAMC"))
                    EXPECT_TRUE(contains(linked(g, family + " CHIL"), xref)) << xref;
                for (const auto& family : linked(g, xref + " FAMS"))
                    EXPECT_TRUE(contains(linked(g, family + " HUSB"), xref) ||
                                contains(linked(g, family + " WIFE"), xref))
                        << xref;
            }
        }
        EXPECT_EQ(dead, static_cast<std::size_t>(
                            std::count_if(data.Details.begin(), data.Details.end(),
                                          [](const NornDetails& d) { return d.InAlbum; })));

        // Record i's mother is the last record carrying its mother moniker.
        for (std::size_t i = 0; i < data.NornTable.size(); ++i) {
            const NornRecord& norn = data.NornTable[i];
            const std::string xref = "I" + std::to_string(i + 1);
            const auto famc = linked(g, xref + " FAMC");
            std::string mother;
            // Scans from the end, so the last record with the mother moniker wins. The record
            // itself is skipped, so a norn named as its own mother, as Eve is, gets no mother.
            for (std::size_t j = data.NornTable.size(); j-- > 0;)
                if (data.NornTable[j].Moniker == norn.MotherMoniker && j != i) {
                    mother = "I" + std::to_string(j + 1);
                    break;
                }
            // The family is checked only when a mother record exists; then the record must have
            // exactly one FAMC, whose only wife is that record.
            if (!mother.empty()) {
                ASSERT_EQ(famc.size(), 1u) << xref;
                EXPECT_EQ(linked(g, famc[0] + " WIFE"), std::vector<std::string>{mother}) << xref;
            }
        }
    }
}

} // namespace
} // namespace sippora
