/*
 * Checks that DecodePhotoAlbum turns the byte files built by PhotoAlbumBytes into photos and
 * counts. Each record is filled from a seed, and ShowsSeed compares every decoded pixel with what
 * that seed should give. The tests cover where pixels land in a photo and the plain and game
 * record layouts, alone and mixed. They also cover how the count bytes are read and which photos
 * survive when a file is cut short. Each test builds its bytes, decodes them once and checks
 * DeclaredCount, AllRead and the seeds of the photos kept.
 */
#include "core/photos/PhotoAlbum.h"

#include "core/photos/PhotoAlbumBytes.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace sippora {
namespace {

using testing::PhotoAlbumBytes;

// Built once and shared by every test. Pixel bytes in a file are palette indices, so a pixel's
// colour is looked up here at the index that byte holds.
const Palette& TestPalette() {
    static const Palette palette = testing::DistinctPalette();
    return palette;
}

::testing::AssertionResult ShowsSeed(const PhotoAlbum& album, std::size_t photo, int seed) {
    // Stops at the first wrong pixel and reports its coordinates with the expected and actual
    // colour, so one bad photo gives one message instead of 16800.
    for (int row = 0; row < PhotoHeight; ++row) {
        for (int x = 0; x < PhotoWidth; ++x) {
            // File rows are stored bottom-up: row 0 is y = PhotoHeight - 1 and the last row is y =
            // 0.
            const int y = PhotoHeight - 1 - row;
            const ColorRef expected = TestPalette()[testing::PixelIndex(seed, row, x)];
            if (album.pixel(photo, x, y) != expected) {
                return ::testing::AssertionFailure()
                       << "pixel (" << x << ", " << y << ") is " << album.pixel(photo, x, y)
                       << ", expected " << expected << " of seed " << seed;
            }
        }
    }
    return ::testing::AssertionSuccess();
}

// ASSERT_EQ leaves this helper early on a wrong photo count, so no photo past the end is indexed.
// Photos are named 1-based in failure messages.
void ExpectSeeds(const PhotoAlbum& album, const std::vector<int>& seeds) {
    ASSERT_EQ(album.Photos.size(), seeds.size());
    for (std::size_t i = 0; i < seeds.size(); ++i) {
        EXPECT_TRUE(ShowsSeed(album, i, seeds[i])) << "photo " << i + 1;
    }
}

TEST(DecodePhotoAlbum, FirstPixelIsBottomLeftAndLastIsTopRight) {
    PhotoAlbumBytes file(1);
    file.PlainRecord(4);
    // Pins the offset of the first pixel byte. If the builder's layout changes, this fails instead
    // of the pixel checks below.
    ASSERT_EQ(file.LastPixels(), 15u);
    const auto& bytes = file.Bytes();

    const PhotoAlbum album = DecodePhotoAlbum(bytes, TestPalette());

    ASSERT_EQ(album.Photos.size(), 1u);
    // The first stored pixel byte is the bottom-left pixel (x 0, y 139), and the last of the 120 ×
    // 140 = 16800 bytes is the top-right one (x 119, y 0).
    EXPECT_EQ(album.pixel(0, 0, 139), TestPalette()[bytes[15]]);
    EXPECT_EQ(album.pixel(0, 119, 0), TestPalette()[bytes[15 + 16799]]);
    EXPECT_TRUE(ShowsSeed(album, 0, 4));
    EXPECT_TRUE(album.AllRead);
}

TEST(DecodePhotoAlbum, SecondRecordFollowsTheFirstsLastPixel) {
    PhotoAlbumBytes file(2);
    file.PlainRecord(1, "abcde").PlainRecord(2);
    // Pins where the second record's pixels start after a first record carrying the text "abcde".
    // A decoder that misjudges the first record's length would read them from the wrong place.
    ASSERT_EQ(file.LastPixels(), 16820u + 1 + 12);

    const PhotoAlbum album = DecodePhotoAlbum(file.Bytes(), TestPalette());

    EXPECT_EQ(album.DeclaredCount, 2);
    EXPECT_TRUE(album.AllRead);
    ExpectSeeds(album, {1, 2});
}

// One whole file per case, with the seeds its photos must show in order. The label becomes the
// test name, so it must be a valid identifier.
struct LayoutCase {
    const char* label;
    PhotoAlbumBytes file;
    std::vector<int> seeds;
};

class RecordLayouts : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(RecordLayouts, DecodeEveryPhotoInPlace) {
    const auto& c = GetParam();
    const PhotoAlbum album = DecodePhotoAlbum(c.file.Bytes(), TestPalette());
    EXPECT_EQ(album.DeclaredCount, static_cast<int>(c.seeds.size()));
    EXPECT_TRUE(album.AllRead);
    ExpectSeeds(album, c.seeds);
}

// 300 characters is past 254, so the builder has to use the 0xFF marker and a two-byte length.
const std::string LongText(300, 'x');

// Each case mixes record kinds, empty and long texts, or nonzero filler in skipped bytes. In every
// case all declared photos must decode in place and AllRead must be true.
INSTANTIATE_TEST_SUITE_P(
    Albums, RecordLayouts,
    ::testing::Values(
        LayoutCase{"GameRecordIsNotShiftedByTwoPixels", PhotoAlbumBytes(1).GameRecord(3), {3}},
        LayoutCase{
            "GameCommentDoesNotShiftTheNextRecord",
            PhotoAlbumBytes(2).GameRecord(1, "18:08 Jun 02 2020", "Mein Liebling").GameRecord(2),
            {1, 2}},
        LayoutCase{"BothTrailingTextsFilled",
                   PhotoAlbumBytes(2).GameRecord(1, "t", "erste", "zweite").GameRecord(2),
                   {1, 2}},
        LayoutCase{"LongTrailingTextWithTwoByteLength",
                   PhotoAlbumBytes(2).GameRecord(1, "t", "", LongText).GameRecord(2),
                   {1, 2}},
        LayoutCase{"LongTimeTextWithTwoByteLength",
                   PhotoAlbumBytes(2).GameRecord(1, LongText).GameRecord(2),
                   {1, 2}},
        LayoutCase{"EmptyTimeText", PhotoAlbumBytes(1).GameRecord(6, ""), {6}},
        LayoutCase{"PlainRecordWithNonzeroSkippedBytes",
                   PhotoAlbumBytes(2).PlainRecord(1, "abc", 0x33).PlainRecord(2, "", 0xFF),
                   {1, 2}},
        LayoutCase{
            "PlainThenGame", PhotoAlbumBytes(2).PlainRecord(1, "abcde").GameRecord(2), {1, 2}},
        LayoutCase{
            "GameThenPlain", PhotoAlbumBytes(2).GameRecord(1, "t", "note").PlainRecord(2), {1, 2}},
        LayoutCase{"NoPhotos", PhotoAlbumBytes(0), {}}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(DecodePhotoAlbum, CountIsByteZeroAndByteOneOnlyRaisesTheStoredCount) {
    // Writes 2 into byte 0 and 1 into byte 1, then three records. The decoder stores 2 + 1 × 256 =
    // 258 but decodes only 2 photos. It ignores the third record and still reports AllRead.
    PhotoAlbumBytes file(2, 1);
    file.GameRecord(1).GameRecord(2).GameRecord(3);

    const PhotoAlbum album = DecodePhotoAlbum(file.Bytes(), TestPalette());

    EXPECT_EQ(album.DeclaredCount, 2);
    EXPECT_EQ(album.StoredCount, 258);
    EXPECT_TRUE(album.AllRead);
    ExpectSeeds(album, {1, 2});
}

// Keeps the first `size` bytes; `size` must not exceed the file's length.
std::vector<std::uint8_t> Cut(const PhotoAlbumBytes& file, std::size_t size) {
    const auto& bytes = file.Bytes();
    return {bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(size)};
}

// `declared` is the count read from the file, `seeds` the photos that must survive the cut, and
// `allRead` whether the decoder may report the file as complete.
struct ShortCase {
    const char* label;
    std::vector<std::uint8_t> bytes;
    int declared;
    std::vector<int> seeds;
    bool allRead;
};

class ShortAlbums : public ::testing::TestWithParam<ShortCase> {};

TEST_P(ShortAlbums, KeepThePhotosBeforeTheCut) {
    const auto& c = GetParam();
    // An exact copy, so that a read past the end is a read past the buffer.
    const std::vector<std::uint8_t> bytes(c.bytes.begin(), c.bytes.end());
    const PhotoAlbum album = DecodePhotoAlbum(bytes, TestPalette());
    EXPECT_EQ(album.DeclaredCount, c.declared);
    EXPECT_EQ(album.AllRead, c.allRead);
    ExpectSeeds(album, c.seeds);
}

// The first record carries the time text "t" and the comment "note". FirstComment gives the cut
// points inside that comment.
const PhotoAlbumBytes TwoGameRecords = PhotoAlbumBytes(2).GameRecord(1, "t", "note").GameRecord(2);
// Where the first record's comment "note" begins: count, text "t", header, pixels.
constexpr std::size_t FirstComment = 2 + 2 + 10 + PhotoPixelCount;

// A lone zero count counts as fully read, while an empty file does not. A photo is dropped if even
// its last pixel is missing. A cut in the trailing texts keeps the photo, and AllRead stays true
// only when no further record was declared.
INSTANTIATE_TEST_SUITE_P(
    Albums, ShortAlbums,
    ::testing::Values(
        ShortCase{"EmptyFile", {}, 0, {}, false}, ShortCase{"OnlyACountOfZero", {0}, 0, {}, true},
        ShortCase{"CountWithoutRecords", {3, 0}, 3, {}, false},
        ShortCase{"CountByteOnly", {1}, 1, {}, false},
        ShortCase{"SecondRecordMissing", PhotoAlbumBytes(2).PlainRecord(1).Bytes(), 2, {1}, false},
        ShortCase{"PixelsOneByteShort",
                  Cut(PhotoAlbumBytes(1).PlainRecord(1), 15 + PhotoPixelCount - 1),
                  1,
                  {},
                  false},
        ShortCase{"GameHeaderCutAfterTheWidth", Cut(TwoGameRecords, 2 + 2 + 4), 2, {}, false},
        ShortCase{"SecondRecordCutInItsPixels",
                  Cut(TwoGameRecords, TwoGameRecords.Bytes().size() - 100),
                  2,
                  {1},
                  false},
        ShortCase{"TrailingTextCutStillKeepsThePhoto",
                  Cut(PhotoAlbumBytes(1).GameRecord(1, "t", "a long comment"), FirstComment + 3),
                  1,
                  {1},
                  true},
        ShortCase{"TrailingTextCutLeavesNoNextRecord",
                  Cut(TwoGameRecords, FirstComment + 3),
                  2,
                  {1},
                  false}),
    [](const auto& info) { return std::string(info.param.label); });

} // namespace
} // namespace sippora
