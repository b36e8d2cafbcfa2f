#include "core/text/TextTable.h"

#include "core/text/KeyedTextHash.h"

#include <algorithm>
#include <bit>

namespace sippora {

namespace {

std::uint32_t hashOf(std::string_view text) {
    return static_cast<std::uint32_t>(KeyedTextHash(text));
}

} // namespace

TextTable::TextTable(std::size_t expected)
    : slots_(std::bit_ceil(std::max<std::size_t>(16, 2 * expected + 2)), NoId) {
    texts_.reserve(expected + 1);
    hashes_.reserve(expected + 1);
    // The list holds the empty text as its number 0 already.
    hashes_.push_back(hashOf({}));
    slots_[slotOf({}, hashes_.front())] = EmptyId;
}

TextTable::TextTable(const TextTable& other)
    : texts_(other.texts_), hashes_(other.hashes_), slots_(other.slots_) {}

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
    texts_.append(text);
    hashes_.push_back(hash);
    slots_[at] = id;
    return id;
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
