#pragma once

#include <string>
#include <string_view>

namespace sippora {

// The language a switch turns the tree's texts into.
enum class TreeLanguage { German, English };

// One language switch applied to one node text: the first occurrence of each
// of the three words (father, mother, parents) in the other language is
// replaced, in that order and each on the result of the previous step,
// case-sensitively. Only the first occurrence of each word changes, and the
// search covers the whole text, the norn's name included: a norn called
// Muttermal reads mothermal in English. The suffixes the tree writes at a
// build are German, so the first switch to English translates them.
std::string TranslateTreeText(std::string_view text, TreeLanguage to);

} // namespace sippora
