#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace sippora {

// The alphabetical order of the norn list. Names are Windows-1252 bytes and
// compare character by character:
//   - case is ignored completely, for every letter of the code page;
//   - an accented letter sorts with its base letter (Ä, à and a with A;
//     Š with S; Ð with D; Ø with O); ß counts as SS, Æ as AE, Œ as OE;
//     Þ sorts after Z;
//   - characters that are neither letters nor digits come first (in the
//     order of their bytes), then the digits, then the letters;
//   - names that are still equal put the one without accents first
//     (Ann before Änn), comparing the first differing character;
//   - names equal after all that keep the order of the table.
// So "anna", "Anna" and "ANNA" stand together in table order, and "Ärger"
// stands between "Anton" and "Berta".

// A key whose plain byte order (std::string comparison) is the order above,
// apart from the last rule, which the caller keeps by a stable sort.
std::string NameSortKey(std::string_view name);

// The positions of `names` in alphabetical order; equal names keep their
// relative order.
std::vector<std::size_t> AlphabeticalOrder(std::span<const std::string_view> names);
std::vector<std::size_t> AlphabeticalOrder(std::span<const std::string> names);

} // namespace sippora
