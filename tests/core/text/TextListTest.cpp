#include "core/text/TextList.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace sippora {
namespace {

// Texts that repeat, are empty, pass the short length form (127 bytes) and a
// block (65,536 bytes): each but the empty one a number of its own, in order,
// every view handed out still showing its text after the blocks that follow.
TEST(TextList, NumbersEveryTextInOrderAndKeepsItsViews) {
    std::vector<std::string> texts;
    for (int i = 0; i < 30000; ++i) {
        const int kind = i % 7;
        texts.push_back(kind == 0   ? std::string()
                        : kind == 1 ? std::string("18:08 Jun 02 2020")
                        : kind == 2 ? std::string(128 + i % 3, static_cast<char>('a' + i % 26))
                                    : "Norn " + std::to_string(i));
    }
    texts[12345] = std::string(70000, '\xe4');
    texts[12346] = std::string(3, '\0');

    TextList list;
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list.text(TextList::EmptyNumber), "");
    std::vector<std::uint32_t> numbers;
    std::vector<std::string_view> views;
    std::uint32_t next = 1;
    for (const std::string& text : texts) {
        const std::uint32_t number = list.add(text);
        if (text.empty()) {
            EXPECT_EQ(number, TextList::EmptyNumber);
        } else {
            EXPECT_EQ(number, next++);
        }
        numbers.push_back(number);
        views.push_back(list.text(number));
    }
    EXPECT_EQ(list.size(), next);
    const TextList copy = list;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        ASSERT_EQ(views[i], texts[i]) << i;
        ASSERT_EQ(list.text(numbers[i]), texts[i]) << i;
        ASSERT_EQ(copy.text(numbers[i]), texts[i]) << i;
    }
    // append numbers an empty text too.
    EXPECT_EQ(list.append({}), next);
    EXPECT_EQ(list.text(next), "");
}

TEST(TextList, AddsATextViewedInItself) {
    TextList list;
    const std::uint32_t name = list.add("Alma");
    std::uint32_t last = name;
    // Enough texts to need new blocks while a view of an old one is added.
    for (int i = 0; i < 20000; ++i)
        last = list.add(list.text(name));
    EXPECT_EQ(list.text(last), "Alma");
    EXPECT_EQ(last, name + 20000);
}

} // namespace
} // namespace sippora
