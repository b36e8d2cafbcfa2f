/*
 * Substring tests on Windows-1252 names, either byte for byte or after folding only the letters
 * a-z to capitals.
 */
#include "core/text/NameMatching.h"

#include "core/text/Windows1252.h"

namespace sippora {

bool ContainsText(std::string_view text, std::string_view part) {
    return !part.empty() && text.find(part) != std::string_view::npos;
}

bool ContainsAsciiFolded(std::string_view text, std::string_view part) {
    return ContainsText(UpperAsciiLetters(text), UpperAsciiLetters(part));
}

} // namespace sippora
