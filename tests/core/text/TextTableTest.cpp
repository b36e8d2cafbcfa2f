#include "core/text/TextTable.h"

#include <array>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <unordered_map>
#include <vector>

namespace sippora {
namespace {

// Texts of 0 to 20 bytes over a few letters and the NUL byte, so that many
// repeat, many share a prefix, and short ones differ only by trailing NULs;
// now and then one longer than a length byte's short form or than a block.
std::vector<std::string> randomTexts(std::size_t count, unsigned seed) {
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> length(0, 20), letter(0, 3), rare(0, 200);
    const char letters[] = {'a', 'b', '\0', '\xe4'};
    std::vector<std::string> texts(count);
    for (std::string& text : texts) {
        const int odds = rare(random);
        const std::size_t size = odds == 0   ? 70000
                                 : odds == 1 ? 128 + static_cast<std::size_t>(length(random))
                                             : static_cast<std::size_t>(length(random)) /
                                                   static_cast<std::size_t>(1 + letter(random));
        text.resize(size);
        for (char& c : text)
            c = letters[letter(random)];
    }
    return texts;
}

// Numbers as a std::unordered_map gives them, in order of first occurrence
// after the empty text.
std::vector<TextId> referenceIds(const std::vector<std::string>& texts) {
    std::unordered_map<std::string, TextId> known{{"", 0}};
    std::vector<TextId> ids;
    for (const std::string& text : texts)
        ids.push_back(known.try_emplace(text, static_cast<TextId>(known.size())).first->second);
    return ids;
}

TEST(TextTable, NumbersDistinctTextsInOrderOfFirstOccurrence) {
    for (unsigned seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(seed);
        const std::vector<std::string> texts = randomTexts(3000, seed);
        const std::vector<std::string> absent = randomTexts(300, seed + 1000);
        const std::vector<TextId> expected = referenceIds(texts);

        // Sized for none, so the table has to grow many times.
        TextTable table;
        ASSERT_EQ(table.find(""), TextTable::EmptyId);
        std::vector<std::string_view> views;
        for (std::size_t i = 0; i < texts.size(); ++i) {
            ASSERT_EQ(table.add(texts[i]), expected[i]) << i;
            views.push_back(table.text(expected[i]));
        }
        const TextTable copy = table;
        for (const TextTable* each : std::array<const TextTable*, 2>{&table, &copy}) {
            ASSERT_EQ(each->size(), *std::max_element(expected.begin(), expected.end()) + 1);
            for (std::size_t i = 0; i < texts.size(); ++i) {
                EXPECT_EQ(each->find(texts[i]), expected[i]) << i;
                EXPECT_EQ(each->text(expected[i]), texts[i]) << i;
            }
            for (const std::string& text : absent) {
                if (std::find(texts.begin(), texts.end(), text) == texts.end()) {
                    EXPECT_EQ(each->find(text), TextTable::NoId) << text.size();
                }
            }
        }
        // Every view handed out while adding still shows its text.
        for (std::size_t i = 0; i < texts.size(); ++i)
            EXPECT_EQ(views[i], texts[i]) << i;
    }
}

TEST(TextTable, AddsATextViewedInItself) {
    TextTable table;
    const TextId name = table.add("Alma");
    // Enough new texts to need new blocks while a view of an old one is used.
    for (int i = 0; i < 20000; ++i) {
        const std::string_view old = table.text(name);
        table.add(std::string(old) + std::to_string(i));
    }
    const TextId part = table.add(table.text(name).substr(0, 2));
    EXPECT_EQ(table.find("Al"), part);
    EXPECT_EQ(table.text(table.find("Alma19999")), "Alma19999");
}

} // namespace
} // namespace sippora
