#include "core/photos/PhotoAlbum.h"

#include "core/data/RegisterTextReader.h"

#include <algorithm>
#include <optional>

namespace sippora {
namespace {

// The count is 2 bytes; the first record follows it.
constexpr std::size_t FirstRecord = 2;
// Width, height and the 2 bytes after them, in the game's record layout.
constexpr std::size_t GameHeaderSize = 10;
// Bytes between the text and the pixels in the other layout.
constexpr std::size_t SkippedAfterText = 12;

struct RecordPlace {
    std::size_t Pixels = 0;
    std::size_t Next = 0;
};

bool HasPixelsAt(std::span<const std::uint8_t> bytes, std::size_t pixels) {
    return pixels <= bytes.size() && bytes.size() - pixels >= PhotoPixelCount;
}

std::optional<RecordPlace> GameRecordAt(std::span<const std::uint8_t> bytes, std::size_t pos) {
    RegisterTextReader reader(bytes, pos);
    if (!reader.readText() || reader.readUInt32() != std::uint32_t{PhotoWidth} ||
        reader.readUInt32() != std::uint32_t{PhotoHeight} ||
        !reader.skip(GameHeaderSize - 2 * sizeof(std::uint32_t))) {
        return std::nullopt;
    }
    RecordPlace place;
    place.Pixels = reader.position();
    if (!HasPixelsAt(bytes, place.Pixels)) {
        return std::nullopt;
    }
    // A trailing text that runs past the end leaves the photo whole; nothing
    // after it can be read.
    reader.skip(PhotoPixelCount);
    place.Next = reader.position();
    for (int text = 0; text < 2; ++text) {
        if (!reader.readText()) {
            place.Next = bytes.size();
            break;
        }
        place.Next = reader.position();
    }
    return place;
}

// The record starting at `pos`, or nothing when its pixels are not all in
// the file.
std::optional<RecordPlace> RecordAt(std::span<const std::uint8_t> bytes, std::size_t pos) {
    if (pos >= bytes.size()) {
        return std::nullopt;
    }
    if (auto game = GameRecordAt(bytes, pos)) {
        return game;
    }
    RecordPlace place;
    place.Pixels = pos + 1 + bytes[pos] + SkippedAfterText;
    if (!HasPixelsAt(bytes, place.Pixels)) {
        return std::nullopt;
    }
    place.Next = place.Pixels + PhotoPixelCount;
    return place;
}

Photo DecodePixels(const std::uint8_t* pixels) {
    Photo photo;
    // File row r is picture row PhotoHeight - 1 - r.
    for (int row = 0; row < PhotoHeight; ++row) {
        std::copy_n(pixels + static_cast<std::size_t>(row) * PhotoWidth, PhotoWidth,
                    photo.Indexes.begin() + (PhotoHeight - 1 - row) * PhotoWidth);
    }
    return photo;
}

} // namespace

PhotoAlbum DecodePhotoAlbum(std::span<const std::uint8_t> bytes, const Palette& palette) {
    PhotoAlbum album;
    album.Colors = palette;
    if (bytes.empty()) {
        return album;
    }
    album.DeclaredCount = bytes[0];
    album.StoredCount = bytes[0] + (bytes.size() > 1 ? bytes[1] * 256 : 0);
    // No more photos than the file's bytes can hold.
    album.Photos.reserve(
        std::min(static_cast<std::size_t>(album.DeclaredCount), bytes.size() / PhotoPixelCount));
    std::size_t pos = FirstRecord;
    for (std::int32_t i = 0; i < album.DeclaredCount; ++i) {
        const auto place = RecordAt(bytes, pos);
        if (!place) {
            break;
        }
        album.Photos.push_back(DecodePixels(bytes.data() + place->Pixels));
        pos = place->Next;
    }
    album.AllRead = album.Photos.size() == static_cast<std::size_t>(album.DeclaredCount);
    return album;
}

} // namespace sippora
