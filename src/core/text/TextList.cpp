#include "core/text/TextList.h"

#include <cstring>
#include <limits>
#include <stdexcept>

namespace sippora {

namespace {

// Texts of up to 127 bytes carry one length byte, longer ones four.
constexpr std::size_t LongestShortText = 0x7f;
constexpr std::size_t LongestText = (std::size_t{1} << 31) - 1;

std::size_t headerSize(std::size_t length) {
    return length <= LongestShortText ? 1 : 4;
}

} // namespace

TextList::TextList() {
    append({});
}

TextList::TextList(const TextList& other) : TextList() {
    reserve(other.size());
    for (std::uint32_t number = 1; number < other.size(); ++number)
        append(other.text(number));
}

TextList& TextList::operator=(const TextList& other) {
    if (this != &other)
        *this = TextList(other);
    return *this;
}

std::uint32_t TextList::append(std::string_view text) {
    if (text.size() > LongestText)
        throw std::length_error("text too long for a text list");
    if (size() > std::numeric_limits<std::uint32_t>::max() - 1)
        throw std::length_error("too many texts for a text list");
    const std::size_t needed = headerSize(text.size()) + text.size();
    std::uint64_t blockStart = end_ / BlockSize * BlockSize;
    if (end_ % BlockSize == 0 || end_ + needed > blockStart + BlockSize) {
        // A new block from the next block boundary: as large as the text
        // needs, covering as many numbered blocks. The text may be a view into
        // a block: placing it only ever adds blocks.
        blockStart = (end_ + BlockSize - 1) / BlockSize * BlockSize;
        const std::uint64_t covered = (needed + BlockSize - 1) / BlockSize;
        if (blockStart + covered * BlockSize > std::numeric_limits<std::uint32_t>::max())
            throw std::length_error("too many bytes for a text list");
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
    const auto number = static_cast<std::uint32_t>(size());
    starts_.push_back(static_cast<std::uint32_t>(end_));
    end_ += needed;
    // A text longer than a block fills its own: the next starts a new one.
    if (needed > BlockSize)
        end_ = (end_ + BlockSize - 1) / BlockSize * BlockSize;
    return number;
}

} // namespace sippora
