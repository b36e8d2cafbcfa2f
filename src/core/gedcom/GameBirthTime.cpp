/*
 * Parses the register's birth time strictly from front to back, and formats dates and times the
 * GEDCOM way. ParseGameBirthTime consumes its copy of the text through TakeNumber and Take, each
 * removing what it matched. It gives up at the first part out of place, at any text left over, or
 * at a date the calendar lacks.
 */
#include "core/gedcom/GameBirthTime.h"

#include <array>
#include <charconv>

namespace sippora {

namespace {

constexpr std::array<std::string_view, 12> GameMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
constexpr std::array<std::string_view, 12> GedcomMonths = {
    "JAN", "FEB", "MAR", "APR", "MAY", "JUN", "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};

// Reads a number of minDigits..maxDigits digits from the front of text.
std::optional<int> TakeNumber(std::string_view& text, std::size_t minDigits,
                              std::size_t maxDigits) {
    // Counts leading digits up to maxDigits, so at most four are read and the value fits an int.
    // With fewer than minDigits, the text is left untouched and nothing is returned.
    std::size_t digits = 0;
    while (digits < text.size() && digits < maxDigits && text[digits] >= '0' && text[digits] <= '9')
        ++digits;
    if (digits < minDigits)
        return std::nullopt;
    int value = 0;
    std::from_chars(text.data(), text.data() + digits, value);
    text.remove_prefix(digits);
    return value;
}

bool Take(std::string_view& text, std::string_view expected) {
    if (!text.starts_with(expected))
        return false;
    text.remove_prefix(expected.size());
    return true;
}

int DaysIn(int month, int year) {
    constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Gregorian rule: 2020 and 2000 have 29 February, 2100 does not.
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : days[month - 1];
}

} // namespace

std::optional<GameBirthTime> ParseGameBirthTime(std::string_view text) {
    GameBirthTime time;
    const auto hour = TakeNumber(text, 1, 2);
    if (!hour || !Take(text, ":"))
        return std::nullopt;
    const auto minute = TakeNumber(text, 2, 2);
    if (!minute || !Take(text, " "))
        return std::nullopt;
    // Month names are three letters, English and case-sensitive; the loop stops at the first that
    // matches the front.
    for (std::size_t m = 0; m < GameMonths.size() && time.Month == 0; ++m)
        if (Take(text, GameMonths[m]))
            time.Month = static_cast<int>(m) + 1;
    if (time.Month == 0 || !Take(text, " "))
        return std::nullopt;
    const auto day = TakeNumber(text, 1, 2);
    if (!day || !Take(text, " "))
        return std::nullopt;
    // Exactly four year digits with nothing after them: "18:08 Jun 02 2020" passes, while a
    // trailing space fails.
    const auto year = TakeNumber(text, 4, 4);
    if (!year || !text.empty())
        return std::nullopt;
    time.Year = *year;
    time.Day = *day;
    time.Hour = *hour;
    time.Minute = *minute;
    // Ranges are checked only after every field is read, so "00:10 Feb 29 2021" or an hour of 24
    // gives nothing.
    if (time.Hour > 23 || time.Minute > 59 || time.Day < 1 ||
        time.Day > DaysIn(time.Month, time.Year))
        return std::nullopt;
    return time;
}

std::string GedcomDate(int day, int month, int year) {
    // The day is not padded, and month indexes the table, so it must be 1..12: (2, 6, 2020) gives
    // "2 JUN 2020".
    return std::to_string(day) + " " +
           std::string(GedcomMonths[static_cast<std::size_t>(month - 1)]) + " " +
           std::to_string(year);
}

std::string GedcomTime(int hour, int minute) {
    // Pads single digits: (9, 5) gives "09:05".
    const auto twoDigits = [](int value) {
        return std::string(value < 10 ? "0" : "") + std::to_string(value);
    };
    return twoDigits(hour) + ":" + twoDigits(minute);
}

} // namespace sippora
