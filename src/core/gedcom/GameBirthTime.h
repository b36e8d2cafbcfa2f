#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace sippora {

// A birth time as the game's register writes it: "18:08 Jun 02 2020" (hour
// and minute, the English month's first three letters, day, year).
struct GameBirthTime {
    int Year = 0;
    int Month = 0; // 1..12
    int Day = 0;   // 1..31, a day the month has
    int Hour = 0;  // 0..23
    int Minute = 0;

    bool operator==(const GameBirthTime&) const = default;
};

// Nothing unless the whole text is such a time of a real calendar day.
std::optional<GameBirthTime> ParseGameBirthTime(std::string_view text);

// GEDCOM's forms: "2 JUN 2020" and "18:08".
std::string GedcomDate(int day, int month, int year);
std::string GedcomTime(int hour, int minute);

} // namespace sippora
