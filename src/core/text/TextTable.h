#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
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
// blocks that never move, so adding a text (the album marks, a parent entry)
// leaves every view handed out before intact. Adding is not safe while
// another thread reads; read-only use from several threads is.
//
// Memory per distinct text: its bytes, a length byte or two before them, and
// three 32-bit numbers (where it starts, its hash, a slot of the hash table
// that is kept at most half full), so a table of 65,535 norns costs a few
// megabytes. The hash is keyed per run (KeyedTextHash): the texts come from
// files, and a file that could choose texts sharing a slot would make every
// lookup a walk over all of them.
class TextTable {
public:
    static constexpr TextId NoId = std::numeric_limits<TextId>::max();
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

    // The text's number, or NoId for a text never added.
    TextId find(std::string_view text) const;

    // The text numbered `id`.
    std::string_view text(TextId id) const {
        const std::uint32_t start = starts_[id];
        const unsigned char* at = blocks_[start / BlockSize].get() + start % BlockSize;
        std::size_t length = at[0];
        if (length < 0x80)
            return {reinterpret_cast<const char*>(at + 1), length};
        length = (length & 0x7f) | std::size_t{at[1]} << 7 | std::size_t{at[2]} << 15 |
                 std::size_t{at[3]} << 23;
        return {reinterpret_cast<const char*>(at + 4), length};
    }

    // How many distinct texts the table holds (the empty one included).
    std::size_t size() const { return starts_.size(); }

private:
    // Bytes are placed in blocks of this size; a text longer than a block
    // gets a block of its own, as large as it needs, and the numbering of
    // places skips the blocks it covers.
    static constexpr std::uint32_t BlockSize = 1 << 16;

    std::size_t slotOf(std::string_view text, std::uint32_t hash) const;
    void placeBytes(std::string_view text);
    void grow();

    std::vector<std::unique_ptr<unsigned char[]>> blocks_;
    // Where the next text's bytes go, counted over all blocks.
    std::uint64_t end_ = 0;
    std::vector<std::uint32_t> starts_;
    std::vector<std::uint32_t> hashes_;
    std::vector<TextId> slots_;
};

} // namespace sippora
