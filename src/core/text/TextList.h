#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace sippora {

// Texts numbered 0, 1, 2 ... in the order added, each added text a number of
// its own, equal or not: for texts that hardly ever repeat (a norn's birth
// time), where finding the equal ones would cost more memory than it saves.
// The empty text is always number 0 and is not stored again.
//
// Texts are raw bytes. A number and the view text() gives for it stay valid
// for the list's whole life: the bytes are kept in blocks that never move, so
// adding a text leaves every view handed out before intact. Adding is not
// safe while another thread reads; read-only use from several threads is.
//
// Memory per text: its bytes, a length byte or four before them, and where it
// starts (32 bits).
class TextList {
public:
    static constexpr std::uint32_t EmptyNumber = 0;

    // Holds only the empty text.
    TextList();
    TextList(TextList&&) noexcept = default;
    TextList& operator=(TextList&&) noexcept = default;
    // A copy holds the same texts under the same numbers.
    TextList(const TextList& other);
    TextList& operator=(const TextList& other);

    // Room for `count` texts in all without moving the numbers' starts.
    void reserve(std::size_t count) { starts_.reserve(count); }

    // The new text's number; EmptyNumber for the empty text. The text may be
    // a view into this list.
    std::uint32_t add(std::string_view text) { return text.empty() ? EmptyNumber : append(text); }

    // The next number, given to the text even when it is empty or added
    // before (TextTable numbers only distinct texts this way).
    std::uint32_t append(std::string_view text);

    // The text numbered `number`.
    std::string_view text(std::uint32_t number) const {
        const std::uint32_t start = starts_[number];
        const unsigned char* at = blocks_[start / BlockSize].get() + start % BlockSize;
        std::size_t length = at[0];
        if (length < 0x80)
            return {reinterpret_cast<const char*>(at + 1), length};
        length = (length & 0x7f) | std::size_t{at[1]} << 7 | std::size_t{at[2]} << 15 |
                 std::size_t{at[3]} << 23;
        return {reinterpret_cast<const char*>(at + 4), length};
    }

    // How many texts the list holds (the empty one included).
    std::size_t size() const { return starts_.size(); }

private:
    // Bytes are placed in blocks of this size; a text longer than a block
    // gets a block of its own, as large as it needs, and the numbering of
    // places skips the blocks it covers.
    static constexpr std::uint32_t BlockSize = 1 << 16;

    std::vector<std::unique_ptr<unsigned char[]>> blocks_;
    // Where the next text's bytes go, counted over all blocks.
    std::uint64_t end_ = 0;
    std::vector<std::uint32_t> starts_;
};

} // namespace sippora
