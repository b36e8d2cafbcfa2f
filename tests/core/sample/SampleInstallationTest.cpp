/*
 * Checks the sample installation generator: the population drawn from SampleOptions and the bytes
 * it writes for the register, the album, photo albums, the palette, export files and sounds. It
 * also checks the folder tree of a wine prefix. ByteReader and the small helpers parse the game's
 * length-prefixed texts and little-endian numbers on their own, so a writer cannot agree with
 * itself by mistake. Most tests build a population with MakePopulation first and then feed it to
 * one writer. The last tests write to disk, rewrite the same folder and check the depth limit.
 */
#include "sample/SampleInstallation.h"

#include "core/data/GameTextWriter.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <map>
#include <set>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace sippora::sample {
namespace {

namespace fs = std::filesystem;

// Reads the game's files the way the game lays them out, independently of
// the writers under test.
class ByteReader {
public:
    explicit ByteReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    // Reads `byteCount` bytes as a little-endian number, so {0x2C, 0x01} gives 300. It throws
    // out_of_range as soon as a byte would be read past the end.
    std::uint64_t number(int byteCount) {
        std::uint64_t value = 0;
        for (int i = 0; i < byteCount; ++i) {
            if (pos_ >= bytes_.size()) {
                throw std::out_of_range("number runs past the end");
            }
            value |= std::uint64_t{bytes_[pos_++]} << (8 * i);
        }
        return value;
    }

    std::string text() {
        // One length byte. 0xFF switches to a two-byte length, and a two-byte 0xFFFF to a
        // four-byte one. So 300 is FF 2C 01, and 70000 is FF FF FF followed by four bytes.
        std::uint64_t length = number(1);
        if (length == 0xff) {
            length = number(2);
            if (length == 0xffff) {
                length = number(4);
            }
        }
        if (pos_ + length > bytes_.size()) {
            throw std::out_of_range("text runs past the end");
        }
        std::string value(bytes_.begin() + static_cast<std::ptrdiff_t>(pos_),
                          bytes_.begin() + static_cast<std::ptrdiff_t>(pos_ + length));
        pos_ += length;
        return value;
    }

    // Moves without a bounds check. A later number or text past the end still throws.
    void skip(std::size_t count) { pos_ += count; }
    std::size_t position() const { return pos_; }
    bool atEnd() const { return pos_ == bytes_.size(); }

private:
    std::span<const std::uint8_t> bytes_;
    std::size_t pos_ = 0;
};

// A two-byte entry count followed by ten texts per entry, with nothing after the last entry.
std::vector<std::array<std::string, 10>> parseRegister(const Bytes& bytes) {
    ByteReader reader(bytes);
    const auto count = reader.number(2);
    std::vector<std::array<std::string, 10>> entries(count);
    for (auto& entry : entries) {
        for (std::string& text : entry) {
            text = reader.text();
        }
    }
    EXPECT_TRUE(reader.atEnd()) << "bytes after the last entry";
    return entries;
}

// Generations as linking the register in its order finds them: a parent is
// every entry with the parent moniker; a parent standing later in the table
// contributes its value from before its own turn.
std::int32_t linkedDepth(const std::vector<std::array<std::string, 10>>& entries) {
    std::map<std::string, std::vector<std::size_t>> byMoniker;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        byMoniker[entries[i][0]].push_back(i);
    }
    // First pass, in table order: an entry takes one more than the largest value of any entry with
    // its parent moniker in field 2 or 3 that stands before it.
    std::vector<std::int32_t> turn(entries.size(), 1);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        for (int field : {2, 3}) {
            for (std::size_t parent : byMoniker[entries[i][static_cast<std::size_t>(field)]]) {
                if (parent < i) {
                    turn[i] = std::max(turn[i], turn[parent] + 1);
                }
            }
        }
    }
    // Second pass, over all parents wherever they stand, using their first-pass values. A first
    // entry whose parent is a later entry with value 2 gets 3.
    std::int32_t depth = 0;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        std::int32_t generation = 1;
        for (int field : {2, 3}) {
            for (std::size_t parent : byMoniker[entries[i][static_cast<std::size_t>(field)]]) {
                generation = std::max(generation, turn[parent] + 1);
            }
        }
        depth = std::max(depth, generation);
    }
    return depth;
}

// The moniker must be eight lowercase hex digits whose four characters are one digit and then
// three capital letters, as "42434b31" reads as "1KCB".
bool isMonikerOfGame(const std::string& hex) {
    const std::string characters = FourCharacterMoniker(hex);
    return hex.size() == 8 &&
           std::all_of(hex.begin(), hex.end(),
                       [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); }) &&
           characters.size() == 4 && characters[0] >= '0' && characters[0] <= '9' &&
           std::all_of(characters.begin() + 1, characters.end(),
                       [](char c) { return c >= 'A' && c <= 'Z'; });
}

// The four characters must be "mum" or "dad" followed by a digit from 1 to 6, as "316d756d" reads
// as "mum1".
bool isEggGenome(const std::string& hex) {
    const std::string characters = FourCharacterMoniker(hex);
    return (characters.starts_with("mum") || characters.starts_with("dad")) &&
           characters[3] >= '1' && characters[3] <= '6';
}

// Reads the whole file as raw bytes; a file that cannot be opened gives no bytes.
Bytes readFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(file), {});
}

// A fixed seed and 120 norns keep these tests fast and repeatable.
SampleOptions smallWorld() {
    SampleOptions options;
    options.Seed = 7;
    options.Size = 120;
    options.Depth = 12;
    options.PhotoAlbums = 6;
    options.Exports = 4;
    return options;
}

TEST(SampleInstallation, MonikerTextReadsTheFourCharactersAsALittleEndianNumber) {
    const struct {
        const char* characters;
        const char* hex;
    } cases[] = {
        {"mum1", "316d756d"}, {"dad3", "33646164"}, {"1KCB", "42434b31"}, {"0AAA", "41414130"}};
    // "mum1" is the bytes 6d 75 6d 31. Read as a little-endian number that is 0x316d756d. Seven
    // digits or a non-hex character give an empty string.
    for (const auto& c : cases) {
        EXPECT_EQ(MonikerText(c.characters), c.hex) << c.characters;
        EXPECT_EQ(FourCharacterMoniker(c.hex), c.characters) << c.hex;
    }
    EXPECT_EQ(FourCharacterMoniker("316d756"), "");
    EXPECT_EQ(FourCharacterMoniker("316d756x"), "");
}

TEST(SampleInstallation, GameTextsUseTheLongLengthFormsFrom255On) {
    // The lengths sit on both sides of 255 and of 65535, where the text switches to its longer
    // length forms.
    for (std::size_t length : {0u, 8u, 254u, 255u, 300u, 65534u, 65535u, 70000u}) {
        Bytes bytes;
        AppendGameText(bytes, std::string(length, 'x'));
        ByteReader reader(bytes);
        EXPECT_EQ(reader.text().size(), length);
        EXPECT_TRUE(reader.atEnd()) << length;
    }
}

// The same options must give identical bytes from every writer, while another seed must change the
// register.
TEST(SampleInstallation, SameOptionsGiveTheSameBytes) {
    const SampleOptions options = smallWorld();
    const Population first = MakePopulation(options);
    const Population second = MakePopulation(options);
    EXPECT_EQ(RegisterBytes(first), RegisterBytes(second));
    EXPECT_EQ(AlbumBytes(first), AlbumBytes(second));
    for (std::size_t i = 0; i < first.Norns.size(); ++i) {
        if (first.Norns[i].PhotoCount > 0) {
            EXPECT_EQ(PhotoAlbumBytes(first.Norns[i]), PhotoAlbumBytes(second.Norns[i]));
        }
        if (first.Norns[i].ExportDataSize > 0) {
            EXPECT_EQ(ExportBytes(first.Norns[i]), ExportBytes(second.Norns[i]));
        }
    }
    SampleOptions other = options;
    other.Seed = 8;
    EXPECT_NE(RegisterBytes(MakePopulation(other)), RegisterBytes(first));
}

// Fields 4 to 9 are the trailing texts, field 3 is checked for egg genomes, and field 1 for bytes
// above 127. Across the Demo register, exactly one trailing text has 8 characters and at least two
// entries have an egg genome in field 3.
TEST(SampleInstallation, RegisterHoldsTheCountAndTenTextsPerEntry) {
    const Population population = MakePopulation(SampleOptions::Demo());
    const auto entries = parseRegister(RegisterBytes(population));
    ASSERT_EQ(entries.size(), population.Norns.size());
    std::set<std::string> monikers;
    std::size_t eightCharacterTrailers = 0, eggChildren = 0, foreignLetters = 0;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        EXPECT_EQ(entries[i], RecordTexts(population.Norns[i])) << i;
        EXPECT_TRUE(isMonikerOfGame(entries[i][0])) << entries[i][0];
        monikers.insert(entries[i][0]);
        eightCharacterTrailers += static_cast<std::size_t>(
            std::count_if(entries[i].begin() + 4, entries[i].end(),
                          [](const std::string& text) { return text.size() == 8; }));
        eggChildren += isEggGenome(entries[i][3]);
        foreignLetters += std::any_of(entries[i][1].begin(), entries[i][1].end(),
                                      [](char c) { return static_cast<unsigned char>(c) > 127; });
    }
    EXPECT_EQ(monikers.size(), entries.size()) << "monikers are unique";
    EXPECT_EQ(eightCharacterTrailers, 1u) << "one owner text of 8 characters";
    EXPECT_GE(eggChildren, 2u);
    EXPECT_GT(foreignLetters, 0u);
    // The first entry's field 4 has the length of a 17-character time text.
    EXPECT_EQ(entries[0][4].size(), std::string("18:08 Jun 02 2020").size());
}

TEST(SampleInstallation, PresetsHaveTheirSizeAndDepth) {
    const struct {
        const char* name;
        SampleOptions options;
        std::size_t size;
        std::int32_t depth;
    } cases[] = {
        {"Demo", SampleOptions::Demo(), 250, 20},
        {"Huge", SampleOptions::Huge(), 65535, 50},
        {"Lineage99", SampleOptions::Lineage99(), 220, 99},
        {"Medium2000", SampleOptions::Medium2000(), 2000, 15},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Population population = MakePopulation(c.options);
        EXPECT_EQ(population.Norns.size(), c.size);
        EXPECT_EQ(population.Depth, c.depth);
        const auto entries = parseRegister(RegisterBytes(population));
        // The depth found by linking the register in its own order must equal the depth the preset
        // asked for.
        EXPECT_EQ(linkedDepth(entries), c.depth) << "the deepest line links in register order";
    }
}

// By default the small world has norns out of order and norns whose mother or father link is
// NoNorn without being imported or egg-born.
TEST(SampleInstallation, QuirksComeOnlyWhenAskedFor) {
    SampleOptions options = smallWorld();
    const Population messy = MakePopulation(options);
    const auto misordered = std::count_if(messy.Norns.begin(), messy.Norns.end(),
                                          [](const SampleNorn& n) { return n.OutOfOrder; });
    const auto wrongOrEmpty =
        std::count_if(messy.Norns.begin(), messy.Norns.end(), [](const SampleNorn& n) {
            return !n.Imported && !isEggGenome(n.MotherMoniker) &&
                   (n.Mother == NoNorn || n.Father == NoNorn);
        });
    EXPECT_GT(misordered, 0);
    EXPECT_GT(wrongOrEmpty, 0);

    options.Quirks = false;
    const Population tidy = MakePopulation(options);
    std::map<std::string, std::size_t> position;
    for (std::size_t i = 0; i < tidy.Norns.size(); ++i) {
        position[tidy.Norns[i].Moniker] = i;
    }
    for (std::size_t i = 0; i < tidy.Norns.size(); ++i) {
        const SampleNorn& norn = tidy.Norns[i];
        const auto texts = RecordTexts(norn);
        EXPECT_TRUE(std::none_of(texts.begin() + 4, texts.end(), [](const std::string& text) {
            return text.size() == 8;
        })) << i;
        for (const std::string* parent : {&norn.MotherMoniker, &norn.FatherMoniker}) {
            const bool egg = isEggGenome(*parent);
            // With quirks off, every parent moniker is an egg genome or an earlier entry, unless
            // the norn is imported, and no trailing text has 8 characters.
            const bool inTable = position.count(*parent) && position[*parent] < i;
            EXPECT_TRUE(egg || inTable || norn.Imported) << i;
        }
    }
}

TEST(SampleInstallation, DuplicateMonikersRepeatEarlierEntries) {
    SampleOptions options = smallWorld();
    options.DuplicateMonikers = 3;
    const Population population = MakePopulation(options);
    std::set<std::string> monikers;
    for (const SampleNorn& norn : population.Norns) {
        monikers.insert(norn.Moniker);
    }
    // Three duplicates leave the set of monikers three short of the number of norns.
    EXPECT_EQ(monikers.size(), population.Norns.size() - 3);
}

// The album file holds a four-byte count, then that many four-byte values, then one name text per
// entry.
TEST(SampleInstallation, AlbumListsTheDeadByMonikerAndName) {
    const Population population = MakePopulation(smallWorld());
    const Bytes bytes = AlbumBytes(population);
    ByteReader reader(bytes);
    const auto count = reader.number(4);
    ASSERT_EQ(count, population.Album.size());
    ASSERT_GT(count, 0u);
    std::vector<std::uint64_t> values;
    for (std::uint64_t i = 0; i < count; ++i) {
        values.push_back(reader.number(4));
    }
    for (std::uint64_t i = 0; i < count; ++i) {
        const SampleNorn& norn = population.Norns[population.Album[i]];
        EXPECT_TRUE(norn.Dead && norn.InAlbum);
        EXPECT_EQ(reader.text(), norn.Name);
        const std::string characters = FourCharacterMoniker(norn.Moniker);
        std::uint64_t value = 0;
        // Each value is the moniker's four characters read as a little-endian number, the same
        // number the moniker's hex spells.
        for (std::size_t k = 0; k < 4; ++k) {
            value |= std::uint64_t{static_cast<unsigned char>(characters[k])} << (8 * k);
        }
        EXPECT_EQ(values[i], value);
    }
    EXPECT_TRUE(reader.atEnd());
}

TEST(SampleInstallation, PhotoAlbumsAndPaletteHaveTheGameLayout) {
    const Bytes palette = PaletteBytes();
    // 256 colours of three components, each at most 63, with white as the last colour.
    ASSERT_EQ(palette.size(), 768u);
    EXPECT_TRUE(
        std::all_of(palette.begin(), palette.end(), [](std::uint8_t v) { return v <= 63; }));
    EXPECT_EQ(Bytes(palette.end() - 3, palette.end()), (Bytes{63, 63, 63})); // white last

    const Population population = MakePopulation(SampleOptions::Demo());
    // A negative PhotoCount means the norn has no album file, and the Demo preset gives 150 norns
    // one.
    const auto albums = std::count_if(population.Norns.begin(), population.Norns.end(),
                                      [](const SampleNorn& n) { return n.PhotoCount >= 0; });
    EXPECT_EQ(albums, 150);
    std::size_t checked = 0;
    for (const SampleNorn& norn : population.Norns) {
        if (norn.PhotoCount < 0 || ++checked > 20) {
            continue;
        }
        const Bytes bytes = PhotoAlbumBytes(norn);
        ByteReader reader(bytes);
        ASSERT_EQ(reader.number(2), static_cast<std::uint64_t>(norn.PhotoCount));
        for (int photo = 0; photo < norn.PhotoCount; ++photo) {
            // Each photo holds a 17-character time text, a width of 120 and a height of 140. Two
            // more bytes and the 16800 pixel bytes follow, then two texts.
            EXPECT_EQ(reader.text().size(), 17u);
            EXPECT_EQ(reader.number(4), 120u);
            EXPECT_EQ(reader.number(4), 140u);
            reader.skip(2 + 120 * 140);
            reader.text();
            reader.text();
        }
        EXPECT_TRUE(reader.atEnd()) << norn.Moniker;
    }
    EXPECT_EQ(population.Norns.front().PhotoCount > 0, true) << "the first norn has photos";

    // A portrait, not noise: many colours, and neighbouring pixels mostly alike.
    const Bytes portrait = DrawPortrait(population.Norns.front(), 0);
    // Over 30 colours and more than 3/5 of neighbouring pixels within one palette step tell a
    // drawing from noise.
    ASSERT_EQ(portrait.size(), 120u * 140u);
    std::set<std::uint8_t> colours(portrait.begin(), portrait.end());
    std::size_t alike = 0;
    for (std::size_t i = 1; i < portrait.size(); ++i) {
        alike += std::abs(int(portrait[i]) - int(portrait[i - 1])) <= 1;
    }
    EXPECT_GT(colours.size(), 30u);
    EXPECT_GT(alike, portrait.size() * 3 / 5);
}

TEST(SampleInstallation, ExportFilesHoldTheRecordJustBeforeTheGenome) {
    const Population population = MakePopulation(SampleOptions::Demo());
    std::size_t exports = 0, small = 0, pregnant = 0;
    // Class tags are two 0xFF bytes, two more bytes, a two-byte name length and the name. The
    // lengths here are 8 for "Creature" and 7 for "CGenome".
    const std::string genomeTag = std::string("\xff\xff\x01\x00\x07\x00", 6) + "CGenome";
    for (const SampleNorn& norn : population.Norns) {
        if (norn.ExportDataSize == 0) {
            continue;
        }
        ++exports;
        const Bytes bytes = ExportBytes(norn);
        const std::string file(bytes.begin(), bytes.end());
        EXPECT_TRUE(file.starts_with(std::string("\xff\xff\x01\x00\x08\x00", 6) + "Creature"));
        ByteReader reader(bytes);
        // The ten record texts start exactly at ExportDataSize, and the first genome tag must
        // follow right after them.
        reader.skip(norn.ExportDataSize);
        std::array<std::string, 10> record;
        for (std::string& text : record) {
            text = reader.text();
        }
        EXPECT_EQ(record, RecordTexts(norn));
        EXPECT_EQ(file.find(genomeTag), reader.position()) << "the first genome follows the record";
        // The first text is the 8-character moniker, so its length byte 8 is the first 0x08 found
        // after offset 82000.
        if (norn.ExportDataSize > 82000) {
            EXPECT_EQ(file.find('\x08', 82001), norn.ExportDataSize);
        } else {
            ++small;
        }
        // A second genome tag after the record marks a pregnant norn. The Demo preset has exactly
        // one of these and exactly one export under 82001 bytes.
        pregnant += file.find(genomeTag, reader.position() + 1) != std::string::npos;
    }
    EXPECT_EQ(exports, SampleOptions::Demo().Exports);
    EXPECT_EQ(small, 1u);
    EXPECT_EQ(pregnant, 1u);
}

TEST(SampleInstallation, SoundsAreShortPcmWaves) {
    for (SampleSound sound : {SampleSound::Start, SampleSound::NoAlbum, SampleSound::Closing}) {
        const Bytes bytes = WavBytes(sound);
        const std::string head(bytes.begin(), bytes.begin() + 16);
        EXPECT_EQ(head, std::string("RIFF", 4) + std::string(bytes.begin() + 4, bytes.begin() + 8) +
                            "WAVEfmt ");
        ByteReader reader(bytes);
        // This skips "RIFF". The RIFF size covers everything after its first 8 bytes.
        reader.skip(4);
        EXPECT_EQ(reader.number(4), bytes.size() - 8);
        // This skips "WAVE", "fmt " and the format chunk's size, to the format tag at offset 20.
        reader.skip(12);
        EXPECT_EQ(reader.number(2), 1u); // PCM
        reader.skip(2);
        const auto rate = reader.number(4);
        const auto bytesPerSecond = reader.number(4);
        // This skips block alignment, bits per sample and "data" to the data size at offset 40.
        // That size must equal the file minus its 44-byte header.
        reader.skip(8);
        const auto dataSize = reader.number(4);
        EXPECT_EQ(dataSize, bytes.size() - 44);
        // Less than two seconds of audio.
        EXPECT_LT(dataSize, 2 * bytesPerSecond) << SoundFileName(sound);
        EXPECT_GT(rate, 0u);
    }
}

TEST(SampleInstallation, WritesAWinePrefixAndRewritesIt) {
    const fs::path out = fs::path(testing::TempDir()) / "sippora-sample-test";
    fs::remove_all(out);
    SampleOptions options = smallWorld();
    options.UmlautMainDirectory = true;
    const InstallationPaths paths = WriteInstallation(out, options);
    // The registry value spells the umlaut as the single byte 0xFC, while the folder on disk uses
    // its UTF-8 bytes.
    EXPECT_EQ(paths.MainDirectoryValue, "C:\\Program Files\\Kreat\xfcren\\");
    EXPECT_EQ(paths.MainDirectory,
              out / "prefix" / "drive_c" / "Program Files" / "Kreat\xC3\xBCren");
#ifndef _WIN32 // no drive links on Windows
    // The c: drive link must lead to drive_c.
    EXPECT_TRUE(fs::is_symlink(out / "prefix" / "dosdevices" / "c:"));
    EXPECT_TRUE(fs::equivalent(out / "prefix" / "dosdevices" / "c:", out / "prefix" / "drive_c"));
#endif

    const Bytes reg = readFile(out / "prefix" / "system.reg");
    const std::string text(reg.begin(), reg.end());
    EXPECT_TRUE(text.starts_with("WINE REGISTRY Version 2\n"));
    // The registry file doubles each backslash and writes the umlaut as the escape \xfc.
    EXPECT_NE(text.find("[Software\\\\Wow6432Node\\\\Millennium Interactive\\\\Creatures\\\\1.0] "),
              std::string::npos);
    EXPECT_NE(text.find("\"Main Directory\"=\"C:\\\\Program Files\\\\Kreat\\xfcren\\\\\"\n"),
              std::string::npos);
    EXPECT_NE(
        text.find("\"Sound Directory\"=\"C:\\\\Program Files\\\\Kreat\\xfcren\\\\Sounds\\\\\"\n"),
        std::string::npos);

    const Population population = MakePopulation(options);
    EXPECT_EQ(readFile(paths.MainDirectory / "The Register"), RegisterBytes(population));
    EXPECT_EQ(readFile(paths.MainDirectory / "Palettes" / "palette.dta"), PaletteBytes());
    EXPECT_TRUE(fs::exists(paths.MainDirectory / "Sounds" / "MU08.wav"));

    // A second run over the same folder leaves no stale files behind.
    std::ofstream(paths.MainDirectory / "stale.exp") << "x";
    // Rewriting with no norns must remove every file of the earlier run and leave the register and
    // album empty.
    options.Size = 0;
    WriteInstallation(out, options);
    EXPECT_FALSE(fs::exists(paths.MainDirectory / "stale.exp"));
    EXPECT_EQ(fs::file_size(paths.MainDirectory / "The Register"), 0u);
    EXPECT_EQ(fs::file_size(paths.MainDirectory / "Album"), 0u);
    fs::remove_all(out);
}

// With 10 norns a depth of 10 is rejected with invalid_argument, while 9 is accepted and kept.
TEST(SampleInstallation, RejectsMoreGenerationsThanTheRegisterCanHold) {
    SampleOptions options;
    options.Size = 10;
    options.Depth = 10;
    EXPECT_THROW(MakePopulation(options), std::invalid_argument);
    options.Depth = 9;
    EXPECT_EQ(MakePopulation(options).Depth, 9);
}

} // namespace
} // namespace sippora::sample
