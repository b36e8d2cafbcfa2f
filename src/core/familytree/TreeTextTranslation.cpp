/*
 * Translates the kinship words of tree texts between German and English by plain substring
 * replacement.
 */
#include "core/familytree/TreeTextTranslation.h"

#include <array>
#include <utility>

namespace sippora {
namespace {

using WordPair = std::pair<std::string_view, std::string_view>;

constexpr std::array<WordPair, 3> ToGerman = {
    {{"father", "Vater"}, {"mother", "Mutter"}, {"parents", "Eltern"}}};
constexpr std::array<WordPair, 3> ToEnglish = {
    {{"Vater", "father"}, {"Mutter", "mother"}, {"Eltern", "parents"}}};

} // namespace

std::string TranslateTreeText(std::string_view text, TreeLanguage to) {
    std::string result(text);
    // Each pair replaces only its first match, in the text already changed: "Bo (Vater?)" switched
    // to English reads "Bo (father?)".
    for (const auto& [from, into] : to == TreeLanguage::German ? ToGerman : ToEnglish) {
        if (const auto at = result.find(from); at != std::string::npos) {
            result.replace(at, from.size(), into);
        }
    }
    return result;
}

} // namespace sippora
