#include "core/text/TextTable.h"

#include "core/text/KeyedTextHash.h"

#include <algorithm>
#include <bit>
#include <stdexcept>

namespace sippora {

namespace {

std::uint32_t hashOf(std::string_view text) {
    return static_cast<std::uint32_t>(KeyedTextHash(text));
}

} // namespace

TextTable::TextTable(std::size_t expected)
    : slots_(std::bit_ceil(std::max<std::size_t>(16, 2 * expected + 2)), EmptySlot) {
    // The list holds the empty text as its number 0 already; it has no
    // slot, since add() and find() answer it without one.
    texts_.reserve(expected + 1);
}

TextTable::TextTable(const TextTable& other) : texts_(other.texts_), slots_(other.slots_) {}

TextTable& TextTable::operator=(const TextTable& other) {
    if (this != &other)
        *this = TextTable(other);
    return *this;
}

std::size_t TextTable::slotOf(std::string_view text, std::uint32_t hash) const {
    const std::size_t mask = slots_.size() - 1;
    const std::uint32_t tag = hash & ~IdBits;
    for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
        const std::uint32_t slot = slots_[at];
        if (slot == EmptySlot || ((slot & ~IdBits) == tag && this->text(slot & IdBits) == text))
            return at;
    }
}

TextId TextTable::find(std::string_view text) const {
    if (text.empty())
        return EmptyId;
    const std::uint32_t slot = slots_[slotOf(text, hashOf(text))];
    return slot == EmptySlot ? NoId : slot & IdBits;
}

TextId TextTable::add(std::string_view text) {
    return add(hashed(text));
}

TextTable::HashedText TextTable::hashed(std::string_view text) const {
    if (text.empty())
        return {text, 0};
    const std::uint32_t hash = hashOf(text);
#if defined(__GNUC__) || defined(__clang__)
    __builtin_prefetch(&slots_[hash & (slots_.size() - 1)]);
#endif
    return {text, hash};
}

TextId TextTable::add(const HashedText& hashedText) {
    const std::string_view text = hashedText.text_;
    const std::uint32_t hash = hashedText.hash_;
    // Many of a register's texts are empty: no hash or slot for them.
    if (text.empty())
        return EmptyId;
    std::size_t at = slotOf(text, hash);
    if (slots_[at] != EmptySlot)
        return slots_[at] & IdBits;
    if (size() >= MaxTexts)
        throw std::length_error("too many distinct texts");
    if (2 * (size() + 1) > slots_.size()) {
        grow();
        at = slotOf(text, hash);
    }
    const auto id = static_cast<TextId>(size());
    texts_.append(text);
    slots_[at] = (hash & ~IdBits) | id;
    return id;
}

// Twice the slots, each text placed by its hash anew (the slots keep only
// the hash's top byte).
void TextTable::grow() {
    std::vector<std::uint32_t> slots(2 * slots_.size(), EmptySlot);
    const std::size_t mask = slots.size() - 1;
    for (TextId id = EmptyId + 1; id < size(); ++id) {
        const std::uint32_t hash = hashOf(text(id));
        std::size_t at = hash & mask;
        while (slots[at] != EmptySlot)
            at = (at + 1) & mask;
        slots[at] = (hash & ~IdBits) | id;
    }
    slots_.swap(slots);
}

} // namespace sippora
