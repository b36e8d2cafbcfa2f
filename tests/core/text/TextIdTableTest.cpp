#include "core/text/TextIdTable.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <unordered_map>
#include <vector>

namespace sippora {
namespace {

// Texts of 0 to 20 bytes over a few letters and the NUL byte, so that many
// repeat, many share a prefix, and short ones differ only by trailing NULs
// (the same slot word, told apart by the length).
std::vector<std::string> randomTexts(std::size_t count, unsigned seed) {
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> length(0, 20), letter(0, 3);
    const char letters[] = {'a', 'b', '\0', '\xe4'};
    std::vector<std::string> texts(count);
    for (std::string& text : texts) {
        text.resize(static_cast<std::size_t>(length(random)) / (1 + letter(random)));
        for (char& c : text)
            c = letters[letter(random)];
    }
    return texts;
}

// Numbers as a std::unordered_map gives them, in order of first occurrence.
std::vector<std::uint32_t> referenceIds(const std::vector<std::string>& texts) {
    std::unordered_map<std::string, std::uint32_t> known;
    std::vector<std::uint32_t> ids;
    for (const std::string& text : texts)
        ids.push_back(
            known.try_emplace(text, static_cast<std::uint32_t>(known.size())).first->second);
    return ids;
}

TEST(TextIdTable, NumbersDistinctTextsInOrderOfFirstOccurrence) {
    for (unsigned seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(seed);
        const std::vector<std::string> texts = randomTexts(3000, seed);
        const std::vector<std::string> absent = randomTexts(300, seed + 1000);
        const std::vector<std::uint32_t> expected = referenceIds(texts);

        // Sized for none, so the table has to grow many times.
        TextIdTable added(0);
        for (std::size_t i = 0; i < texts.size(); ++i)
            ASSERT_EQ(added.add(texts[i]), expected[i]) << i;

        // Added in one sweep, which hands out the keys it prefetched with.
        TextIdTable swept(texts.size());
        std::vector<std::uint32_t> sweptIds;
        swept.sweep(
            texts.size(), [&](std::size_t i) -> std::string_view { return texts[i]; },
            [&](std::size_t i, std::string_view text, const TextIdTable::Key& key) {
                ASSERT_EQ(text, texts[i]);
                sweptIds.push_back(swept.add(text, key));
            });
        EXPECT_EQ(sweptIds, expected);

        for (const TextIdTable* table : {&added, &swept}) {
            ASSERT_EQ(table->size(), expected.empty()
                                         ? 0
                                         : *std::max_element(expected.begin(), expected.end()) + 1);
            for (std::size_t i = 0; i < texts.size(); ++i) {
                EXPECT_EQ(table->find(texts[i]), expected[i]) << i;
                EXPECT_EQ(table->text(expected[i]), texts[i]) << i;
            }
            for (const std::string& text : absent) {
                if (std::find(texts.begin(), texts.end(), text) == texts.end()) {
                    EXPECT_EQ(table->find(text), TextIdTable::NoId) << text.size();
                }
            }
        }
    }
}

} // namespace
} // namespace sippora
