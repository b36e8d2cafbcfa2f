// Name matching and collation, and PercentText against an exact reference.
#include "core/statistics/PercentText.h"
#include "core/text/NameCollation.h"
#include "core/text/NameMatching.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

using namespace sippora;

namespace {

// Only a–z are folded, to match what ContainsAsciiFolded is expected to do. Bytes at or above 0x80
// stay unchanged.
std::string upper(std::string_view text) {
    std::string result(text);
    for (char& c : result)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return result;
}

// The float's exact decimal digits, rounded half up to two decimals.
std::string exactPercent(std::int32_t count, std::int32_t total, char separator) {
    // A zero total gives "0" + separator + "00" without dividing by zero.
    if (total == 0)
        return std::string("0") + separator + "00";
    // The quotient is narrowed to float, so the reference rounds that float's value rather than
    // the exact fraction.
    const float value = static_cast<float>((100.0 / total) * count);
    char digits[512];
    // 200 fractional digits print any float exactly, since no float has more than 149 fractional
    // decimal digits.
    std::snprintf(digits, sizeof digits, "%.200f", static_cast<double>(value));
    std::string text = digits;
    const std::size_t point = text.find('.');
    std::string whole = text.substr(0, point), decimals = text.substr(point + 1, 2);
    // Half-up on the third decimal. For example, 12.345 gives number "1234", which becomes "1235",
    // so the result is 12,35. For 99.995, every 9 in "9999" turns to 0 and i drops below 0, so
    // "10000" is split into "100" and "00".
    if (text[point + 3] >= '5') {
        std::string number = whole + decimals;
        int i = static_cast<int>(number.size()) - 1;
        while (i >= 0 && number[static_cast<std::size_t>(i)] == '9')
            number[static_cast<std::size_t>(i--)] = '0';
        if (i < 0)
            number.insert(number.begin(), '1');
        else
            ++number[static_cast<std::size_t>(i)];
        whole = number.substr(0, number.size() - 2);
        decimals = number.substr(number.size() - 2);
    }
    return whole + separator + decimals;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 9)
        return 0;
    std::int32_t count, total;
    std::memcpy(&count, data, 4);
    std::memcpy(&total, data + 4, 4);
    // Clearing the sign bit keeps both values non-negative. The comparison runs only when count <=
    // total, so a percentage is never above 100.
    count &= 0x7fffffff;
    total &= 0x7fffffff;
    if (count <= total && PercentText(count, total, ',') != exactPercent(count, total, ','))
        std::abort();

    const std::string_view rest(reinterpret_cast<const char*>(data + 8), size - 8);
    // The first byte of rest picks the cut. For example, rest "\x03abcdef" has 7 bytes, so cut is
    // 3, text is "\x03ab" and part is "cdef".
    const std::size_t cut = rest.empty() ? 0 : static_cast<unsigned char>(rest[0]) % rest.size();
    const std::string_view text = rest.substr(0, cut), part = rest.substr(cut);
    // An empty part counts as not contained, although std::string_view::find would find it at 0.
    const bool contains = !part.empty() && text.find(part) != std::string_view::npos;
    if (ContainsText(text, part) != contains)
        std::abort();
    const std::string upperText = upper(text), upperPart = upper(part);
    const bool folded = !part.empty() && upperText.find(upperPart) != std::string::npos;
    if (ContainsAsciiFolded(text, part) != folded)
        std::abort();

    std::vector<std::string> names;
    // Names are 5-byte chunks, and the last one may be shorter.
    for (std::size_t at = 0; at < rest.size(); at += 5)
        names.emplace_back(rest.substr(at, 5));
    std::vector<std::size_t> order = AlphabeticalOrder(names);
    // A sorted copy of order must read 0..n-1, which proves that order is a permutation of the
    // indexes.
    std::vector<std::size_t> sorted = order;
    std::sort(sorted.begin(), sorted.end());
    for (std::size_t i = 0; i < sorted.size(); ++i)
        if (sorted[i] != i)
            std::abort();
    // In that order the sort keys never decrease between neighbours.
    for (std::size_t i = 1; i < order.size(); ++i)
        if (NameSortKey(names[order[i - 1]]) > NameSortKey(names[order[i]]))
            std::abort();
    return 0;
}
