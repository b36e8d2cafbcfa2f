#include "core/statistics/PercentText.h"

#include <array>
#include <charconv>
#include <string_view>

namespace sippora {
namespace {

// Enough fractional digits to write every float exactly: its smallest step,
// 2^-149, has 149 of them.
constexpr int ExactFloatDecimals = 150;

// value with two decimals, rounded half up on its exact decimal digits;
// rounding it straight to two decimals (printf's way) would round a tie like
// 3.125 to even. Exact for every float, and for every double of a percentage
// (its digits end long before the 150th unless it is far too small to reach
// the second decimal).
std::string TwoDecimals(double value, char decimalSeparator) {
    // Room for the integer digits of any double, too.
    std::array<char, 320 + ExactFloatDecimals> digits{};
    const auto written = std::to_chars(digits.data(), digits.data() + digits.size(), value,
                                       std::chars_format::fixed, ExactFloatDecimals);
    std::string_view exact(digits.data(), static_cast<std::size_t>(written.ptr - digits.data()));

    std::string sign;
    if (!exact.empty() && exact.front() == '-') {
        sign = "-";
        exact.remove_prefix(1);
    }
    const std::size_t point = exact.find('.');
    // Integer digits and the two kept decimals, as one run of digits.
    std::string kept(exact.substr(0, point));
    kept.append(exact.substr(point + 1, 2));
    if (exact[point + 3] >= '5') {
        std::size_t i = kept.size();
        while (i > 0 && kept[i - 1] == '9') {
            kept[--i] = '0';
        }
        if (i == 0) {
            kept.insert(kept.begin(), '1');
        } else {
            ++kept[i - 1];
        }
    }
    std::string text = sign + kept.substr(0, kept.size() - 2);
    text += decimalSeparator;
    text.append(kept, kept.size() - 2, 2);
    return text;
}

} // namespace

std::string PercentText(std::int32_t count, std::int32_t total, char decimalSeparator) {
    const float share =
        total == 0 ? 0.0F : static_cast<float>((100.0 / total) * static_cast<double>(count));
    return TwoDecimals(static_cast<double>(share), decimalSeparator);
}

std::string SharePercentText(double share, char decimalSeparator) {
    return TwoDecimals(100.0 * share, decimalSeparator);
}

} // namespace sippora
