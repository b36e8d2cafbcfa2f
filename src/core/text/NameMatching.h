#pragma once

#include <string_view>

namespace sippora {

// How the main window matches names against the entries of its lists. Both
// sides are Windows-1252 bytes; an empty part is contained in no text, so an
// empty search or an empty entry never matches.

// `part` occurs in `text`, byte for byte and case-sensitively.
bool ContainsText(std::string_view text, std::string_view part);

// `part` occurs in `text` once the letters a-z of both are turned to capitals
// (every other byte, umlauts included, compares unchanged). A list searched
// many times folds its entries once with UpperAsciiLetters and uses
// ContainsText instead.
bool ContainsAsciiFolded(std::string_view text, std::string_view part);

} // namespace sippora
