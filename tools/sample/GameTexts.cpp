/*
 * Converts between a 4-character moniker and the 8 hex digits the game writes for it, and formats
 * a minute count as the game's time text. The moniker functions pack the characters into a 32-bit
 * number, first character in the lowest byte.
 */
#include "sample/GameTexts.h"

#include <charconv>
#include <chrono>
#include <cstdint>
#include <cstdio>

namespace sippora::sample {

std::string MonikerText(std::string_view fourCharacters) {
    std::uint32_t value = 0;
    // A text shorter than 4 characters leaves the missing high bytes 0, and characters past the
    // fourth are ignored.
    for (std::size_t i = 0; i < 4 && i < fourCharacters.size(); ++i) {
        value |= static_cast<std::uint32_t>(static_cast<std::uint8_t>(fourCharacters[i]))
                 << (8 * i);
    }
    char hex[9];
    std::snprintf(hex, sizeof hex, "%08x", static_cast<unsigned>(value));
    return hex;
}

std::string FourCharacterMoniker(std::string_view hex) {
    if (hex.size() != 8) {
        return {};
    }
    std::uint32_t value = 0;
    const char* const end = hex.data() + hex.size();
    // Base 16 takes upper- and lowercase digits. A sign or any trailing character leaves stop
    // short of end, and then the result is empty.
    const auto [stop, error] = std::from_chars(hex.data(), end, value, 16);
    if (error != std::errc() || stop != end) {
        return {};
    }
    std::string characters(4, '\0');
    for (std::size_t i = 0; i < 4; ++i) {
        characters[i] = static_cast<char>((value >> (8 * i)) & 0xff);
    }
    return characters;
}

std::string GameTimeText(std::int64_t minutesSince1970) {
    static constexpr const char* MonthNames[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                 "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const std::int64_t minutesPerDay = 24 * 60;
    std::int64_t days = minutesSince1970 / minutesPerDay;
    std::int64_t minuteOfDay = minutesSince1970 % minutesPerDay;
    // C++ division truncates toward zero, so this turns it into floor division: -1 minute gives
    // days 0 and minute -1, which becomes 23:59 on day -1, 31 Dec 1969.
    if (minuteOfDay < 0) {
        minuteOfDay += minutesPerDay;
        --days;
    }
    const std::chrono::year_month_day date{
        std::chrono::sys_days{std::chrono::days{static_cast<int>(days)}}};
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d %s %02u %04d", static_cast<int>(minuteOfDay / 60),
                  static_cast<int>(minuteOfDay % 60),
                  MonthNames[static_cast<unsigned>(date.month()) - 1],
                  static_cast<unsigned>(date.day()), static_cast<int>(date.year()));
    return text;
}

} // namespace sippora::sample
