#include "core/text/TextTable.h"

#include "core/text/KeyedTextHash.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <stdexcept>

namespace sippora {

namespace {

std::uint32_t hashOf(std::string_view text) {
    return static_cast<std::uint32_t>(KeyedTextHash(text));
}

// Texts of up to 127 bytes carry one length byte, longer ones four.
constexpr std::size_t LongestShortText = 0x7f;
constexpr std::size_t LongestText = (std::size_t{1} << 31) - 1;

std::size_t headerSize(std::size_t length) {
    return length <= LongestShortText ? 1 : 4;
}

} // namespace

TextTable::TextTable(std::size_t expected)
    : slots_(std::bit_ceil(std::max<std::size_t>(16, 2 * expected + 2)), NoId) {
    starts_.reserve(expected + 1);
    hashes_.reserve(expected + 1);
    add({});
}

TextTable::TextTable(const TextTable& other) : TextTable(other.size()) {
    for (TextId id = 1; id < other.size(); ++id)
        add(other.text(id));
}

TextTable& TextTable::operator=(const TextTable& other) {
    if (this != &other)
        *this = TextTable(other);
    return *this;
}

std::size_t TextTable::slotOf(std::string_view text, std::uint32_t hash) const {
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
        const TextId id = slots_[at];
        if (id == NoId || (hashes_[id] == hash && this->text(id) == text))
            return at;
    }
}

TextId TextTable::find(std::string_view text) const {
    return slots_[slotOf(text, hashOf(text))];
}

TextId TextTable::add(std::string_view text) {
    const std::uint32_t hash = hashOf(text);
    std::size_t at = slotOf(text, hash);
    if (slots_[at] != NoId)
        return slots_[at];
    if (2 * (size() + 1) > slots_.size()) {
        grow();
        at = slotOf(text, hash);
    }
    const auto id = static_cast<TextId>(size());
    // The text may be a view into a block: placing it only ever adds blocks.
    placeBytes(text);
    hashes_.push_back(hash);
    slots_[at] = id;
    return id;
}

void TextTable::placeBytes(std::string_view text) {
    if (text.size() > LongestText)
        throw std::length_error("text too long for the text table");
    const std::size_t needed = headerSize(text.size()) + text.size();
    std::uint64_t blockStart = end_ / BlockSize * BlockSize;
    if (end_ % BlockSize == 0 || end_ + needed > blockStart + BlockSize) {
        // A new block from the next block boundary: as large as the text
        // needs, covering as many numbered blocks.
        blockStart = (end_ + BlockSize - 1) / BlockSize * BlockSize;
        const std::uint64_t covered = (needed + BlockSize - 1) / BlockSize;
        if (blockStart + covered * BlockSize > std::numeric_limits<std::uint32_t>::max())
            throw std::length_error("too many bytes for the text table");
        blocks_.resize(blockStart / BlockSize);
        blocks_.push_back(std::make_unique_for_overwrite<unsigned char[]>(
            static_cast<std::size_t>(covered * BlockSize)));
        blocks_.resize(blocks_.size() + static_cast<std::size_t>(covered) - 1);
        end_ = blockStart;
    }
    unsigned char* at = blocks_[end_ / BlockSize].get() + end_ % BlockSize;
    if (text.size() <= LongestShortText) {
        *at++ = static_cast<unsigned char>(text.size());
    } else {
        *at++ = static_cast<unsigned char>(0x80 | (text.size() & 0x7f));
        *at++ = static_cast<unsigned char>(text.size() >> 7);
        *at++ = static_cast<unsigned char>(text.size() >> 15);
        *at++ = static_cast<unsigned char>(text.size() >> 23);
    }
    if (!text.empty())
        std::memcpy(at, text.data(), text.size());
    starts_.push_back(static_cast<std::uint32_t>(end_));
    end_ += needed;
    // A text longer than a block fills its own: the next starts a new one.
    if (needed > BlockSize)
        end_ = (end_ + BlockSize - 1) / BlockSize * BlockSize;
}

void TextTable::grow() {
    std::vector<TextId> slots(2 * slots_.size(), NoId);
    const std::size_t mask = slots.size() - 1;
    for (TextId id = 0; id < size(); ++id) {
        std::size_t at = hashes_[id] & mask;
        while (slots[at] != NoId)
            at = (at + 1) & mask;
        slots[at] = id;
    }
    slots_.swap(slots);
}

} // namespace sippora
