#include "core/photos/PhotoAlbum.h"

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

std::uint32_t ReadLittleEndian(std::span<const std::uint8_t> bytes, std::size_t at,
                               std::size_t size) {
    std::uint32_t value = 0;
    for (std::size_t i = size; i > 0; --i) {
        value = (value << 8) | bytes[at + i - 1];
    }
    return value;
}

// Where the text starting at `at` ends. The game writes a length byte; 255
// there means a 2-byte length follows, and 65,535 there a 4-byte length.
// Nothing when the text runs past the end of the file.
std::optional<std::size_t> TextEnd(std::span<const std::uint8_t> bytes, std::size_t at) {
    std::size_t pos = at;
    std::uint64_t length = 0;
    for (const std::size_t size : {1, 2, 4}) {
        if (bytes.size() - pos < size) {
            return std::nullopt;
        }
        length = ReadLittleEndian(bytes, pos, size);
        pos += size;
        const std::uint64_t longerFollows = (std::uint64_t{1} << (8 * size)) - 1;
        if (size == 4 || length != longerFollows) {
            break;
        }
    }
    if (bytes.size() - pos < length) {
        return std::nullopt;
    }
    return pos + static_cast<std::size_t>(length);
}

struct RecordPlace {
    std::size_t Pixels = 0;
    std::size_t Next = 0;
};

bool HasPixelsAt(std::span<const std::uint8_t> bytes, std::size_t pixels) {
    return pixels <= bytes.size() && bytes.size() - pixels >= PhotoPixelCount;
}

std::optional<RecordPlace> GameRecordAt(std::span<const std::uint8_t> bytes, std::size_t pos) {
    const auto header = TextEnd(bytes, pos);
    if (!header || bytes.size() - *header < GameHeaderSize ||
        ReadLittleEndian(bytes, *header, 4) != PhotoWidth ||
        ReadLittleEndian(bytes, *header + 4, 4) != PhotoHeight) {
        return std::nullopt;
    }
    RecordPlace place;
    place.Pixels = *header + GameHeaderSize;
    if (!HasPixelsAt(bytes, place.Pixels)) {
        return std::nullopt;
    }
    // A trailing text that runs past the end leaves the photo whole; nothing
    // after it can be read.
    place.Next = place.Pixels + PhotoPixelCount;
    for (int text = 0; text < 2; ++text) {
        const auto end = TextEnd(bytes, place.Next);
        place.Next = end ? *end : bytes.size();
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
