#pragma once

#include "core/text/KeyedTextHash.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string_view>
#include <vector>

namespace sippora {

// Numbers distinct texts 0, 1, 2 ... in the order they are first added.
//
// The texts are not copied: the table keeps the views it is given, so the
// bytes they point to must stay alive and unchanged for as long as the table
// is used. Texts are compared byte for byte (an empty text is a text like any
// other). The table grows as needed; sizing it for the expected number of
// distinct texts saves the regrowths.
//
// It serves passes that look up a few texts for each of up to 65,535
// records, so a lookup should touch one slot and nothing else: open
// addressing with linear probing over one array kept at most half full,
// whose slot holds the text's length and a 64-bit word, the text itself when
// it has at most 8 bytes (every moniker, most names), its hash otherwise.
// Only a longer text whose word matches is compared with the text it stands
// for. A Key holds what a lookup works out from the text alone; a caller that
// prefetches a text's slot some texts ahead keeps the Key for the lookup.
//
// The hash is keyed per run (KeyedTextHash): the texts come from files, and
// a file that could choose texts sharing a slot would make every lookup a
// walk over all of them.
class TextIdTable {
public:
    static constexpr std::uint32_t NoId = std::numeric_limits<std::uint32_t>::max();

    struct Key {
        Key() = default;
        explicit Key(std::string_view text)
            : Hash(KeyedTextHash(text)), InWord(text.size() <= sizeof Word) {
            if (InWord) {
                if (!text.empty())
                    std::memcpy(&Word, text.data(), text.size());
            } else {
                Word = Hash;
            }
        }

        std::uint64_t Hash = 0;
        std::uint64_t Word = 0;
        bool InWord = true;
    };

    explicit TextIdTable(std::size_t expected) : slots_(std::bit_ceil(2 * expected + 2)) {
        texts_.reserve(expected);
    }

    // The text's number, a new one for a text not added before. `key` must
    // be Key(text).
    std::uint32_t add(std::string_view text, const Key& key) {
        Slot* slot = &slotOf(key, text);
        if (slot->Id != NoId)
            return slot->Id;
        if (2 * (texts_.size() + 1) > slots_.size()) {
            grow();
            slot = &slotOf(key, text);
        }
        *slot = {key.Word, static_cast<std::uint32_t>(text.size()),
                 static_cast<std::uint32_t>(texts_.size())};
        texts_.push_back(text);
        return slot->Id;
    }
    std::uint32_t add(std::string_view text) { return add(text, Key(text)); }

    // The text's number, or NoId for a text never added.
    std::uint32_t find(std::string_view text, const Key& key) const {
        return slots_[slotIndex(key, text)].Id;
    }
    std::uint32_t find(std::string_view text) const { return find(text, Key(text)); }

    // Starts loading the text's first slot, so that a lookup of it some time
    // later finds the slot in the cache.
    void prefetch(const Key& key) const {
        __builtin_prefetch(&slots_[key.Hash & (slots_.size() - 1)]);
    }
    void prefetch(std::string_view text) const { prefetch(Key(text)); }

    // Calls visit(i, textAt(i), Key(textAt(i))) for i = 0 .. count - 1 in
    // order, having prefetched each text's slot some texts ahead. visit may
    // add to the table: a Key does not depend on the table's size.
    template <typename TextAt, typename Visit>
    void sweep(std::size_t count, TextAt textAt, Visit visit) const {
        constexpr std::size_t Ahead = 16;
        std::array<Key, Ahead> keys{};
        const auto ask = [&](std::size_t i) {
            const Key& key = keys[i % Ahead] = Key(textAt(i));
            prefetch(key);
        };
        for (std::size_t i = 0; i < std::min(Ahead, count); ++i)
            ask(i);
        for (std::size_t i = 0; i < count; ++i) {
            const Key key = keys[i % Ahead];
            if (i + Ahead < count)
                ask(i + Ahead);
            visit(i, textAt(i), key);
        }
    }

    // How many distinct texts have been added.
    std::size_t size() const { return texts_.size(); }

    // The text numbered `id`, as it was added.
    std::string_view text(std::uint32_t id) const { return texts_[id]; }

private:
    struct Slot {
        std::uint64_t Word = 0;
        std::uint32_t Length = 0; // only compared; a longer text is also compared in full
        std::uint32_t Id = NoId;
    };

    // A placed text's hash, worked out again from its slot.
    static std::uint64_t hashOf(const Slot& slot) {
        if (slot.Length > sizeof slot.Word)
            return slot.Word;
        char bytes[sizeof slot.Word];
        std::memcpy(bytes, &slot.Word, sizeof bytes);
        return KeyedTextHash(std::string_view(bytes, slot.Length));
    }

    // The slot holding the text, or the empty slot where it belongs. Half the
    // slots at least stay empty, so every search ends.
    std::size_t slotIndex(const Key& key, std::string_view text) const {
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t at = key.Hash & mask;; at = (at + 1) & mask) {
            const Slot& slot = slots_[at];
            if (slot.Id == NoId ||
                (slot.Word == key.Word && slot.Length == static_cast<std::uint32_t>(text.size()) &&
                 (key.InWord || texts_[slot.Id] == text)))
                return at;
        }
    }
    Slot& slotOf(const Key& key, std::string_view text) { return slots_[slotIndex(key, text)]; }

    // Doubles the slots and places every text again.
    void grow();

    std::vector<Slot> slots_;
    std::vector<std::string_view> texts_;
};

} // namespace sippora
