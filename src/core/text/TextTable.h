#pragma once

#include "core/text/TextList.h"

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string_view>
#include <vector>

namespace sippora {

// The number of a text in a TextTable.
using TextId = std::uint32_t;

// The texts of one norn table, each distinct text kept once and numbered
// 0, 1, 2 ... in the order first added; the empty text is always number 0.
// Equal texts have equal numbers, so records hold numbers and compare,
// group and index their texts by number; every index of texts (by name, by
// moniker, per parent) is an array or a chain over these numbers.
//
// Texts are raw bytes compared byte for byte. A number and the view text()
// gives for it stay valid for the table's whole life: the bytes are kept in
// a TextList, whose blocks never move, so adding a text (a parent entry, "?")
// leaves every view handed out before intact. Adding is not safe while
// another thread reads; read-only use from several threads is.
//
// Memory per distinct text: its bytes, a length byte or two before them,
// where it starts (32 bits) and one or two 32-bit slots of the hash table,
// which is kept at most half full, so a table of 65,535 norns costs a few
// megabytes. A slot holds the text's number and the top byte of its hash, so
// a lookup compares bytes only with texts that most likely match. The hash
// is keyed per run (KeyedTextHash): the texts come from files, and a file
// that could choose texts sharing a slot would make every lookup a walk over
// all of them.
class TextTable {
public:
    static constexpr TextId NoId = std::numeric_limits<TextId>::max();
    // A table holds at most this many texts, numbered below it; add()
    // throws std::length_error for one more.
    static constexpr std::size_t MaxTexts = 0x00FF'FFFF;
    static constexpr TextId EmptyId = 0;

    // Holds only the empty text. Not explicit, so that a NornData{} holds
    // an empty table.
    TextTable() : TextTable(0) {}
    // Sized for `expected` distinct texts; it grows beyond as needed.
    explicit TextTable(std::size_t expected);
    TextTable(TextTable&&) noexcept = default;
    TextTable& operator=(TextTable&&) noexcept = default;
    // A copy holds the same texts under the same numbers.
    TextTable(const TextTable& other);
    TextTable& operator=(const TextTable& other);

    // The text's number, a new one for a text not added before. The text may
    // be a view into this table.
    TextId add(std::string_view text);

    // A text with its hash, worked out ahead of add() while the slot it
    // needs is fetched into the cache: a reader that hashes all texts of an
    // entry first waits for their slots once, not once per text.
    class HashedText {
        friend class TextTable;
        HashedText(std::string_view text, std::uint32_t hash) : text_(text), hash_(hash) {}
        std::string_view text_;
        std::uint32_t hash_;
    };
    HashedText hashed(std::string_view text) const;
    // The same as add() of the text given to this table's hashed().
    TextId add(const HashedText& text);

    // The text's number, or NoId for a text never added.
    TextId find(std::string_view text) const;

    // The text numbered `id`.
    std::string_view text(TextId id) const { return texts_.text(id); }

    // How many distinct texts the table holds (the empty one included).
    std::size_t size() const { return texts_.size(); }

private:
    // A slot: the text's number in the low 24 bits, its hash's top byte
    // above; EmptySlot where no text is.
    static constexpr std::uint32_t EmptySlot = std::numeric_limits<std::uint32_t>::max();
    static constexpr std::uint32_t IdBits = 0x00FF'FFFF;

    std::size_t slotOf(std::string_view text, std::uint32_t hash) const;
    void grow();

    // The distinct texts, numbered as the table numbers them.
    TextList texts_;
    std::vector<std::uint32_t> slots_;
};

} // namespace sippora
