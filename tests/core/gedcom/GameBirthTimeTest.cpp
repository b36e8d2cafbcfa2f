/*
 * Checks ParseGameBirthTime on the game's "HH:MM Mon DD YYYY" layout, and the GEDCOM date and time
 * writers.
 */
#include "core/gedcom/GameBirthTime.h"

#include <gtest/gtest.h>

namespace sippora {
namespace {

struct TimeCase {
    const char* name;
    const char* text;
    std::optional<GameBirthTime> expected;
};

// Accepted: a one- or two-digit hour and day, a two-digit minute, a capitalised English month
// abbreviation, a four-digit year and single blanks. Rejected: dates impossible under the
// Gregorian leap rule (2000 leap, 1900 not), out-of-range fields, other spellings and any extra
// blank.
const TimeCase TimeCases[] = {
    {"GameLayout", "18:08 Jun 02 2020", GameBirthTime{2020, 6, 2, 18, 8}},
    {"Midnight", "00:00 Jan 01 1999", GameBirthTime{1999, 1, 1, 0, 0}},
    {"LastMinuteOfTheYear", "23:59 Dec 31 2020", GameBirthTime{2020, 12, 31, 23, 59}},
    {"OneDigitHourAndDay", "9:05 Mar 7 1997", GameBirthTime{1997, 3, 7, 9, 5}},
    {"LeapDay", "12:00 Feb 29 2020", GameBirthTime{2020, 2, 29, 12, 0}},
    {"LeapDayOf2000", "12:00 Feb 29 2000", GameBirthTime{2000, 2, 29, 12, 0}},
    {"NoLeapDayIn2019", "12:00 Feb 29 2019", std::nullopt},
    {"NoLeapDayIn1900", "12:00 Feb 29 1900", std::nullopt},
    {"June31", "12:00 Jun 31 2020", std::nullopt},
    {"Day0", "12:00 Jun 00 2020", std::nullopt},
    {"Hour24", "24:00 Jun 02 2020", std::nullopt},
    {"Minute60", "18:60 Jun 02 2020", std::nullopt},
    {"OneDigitMinute", "18:8 Jun 02 2020", std::nullopt},
    {"LowerCaseMonth", "18:08 jun 02 2020", std::nullopt},
    {"GermanMonth", "18:08 Mai 02 2020", std::nullopt},
    {"TwoDigitYear", "18:08 Jun 02 20", std::nullopt},
    {"TrailingBlank", "18:08 Jun 02 2020 ", std::nullopt},
    {"DoubleBlank", "18:08  Jun 02 2020", std::nullopt},
    {"Empty", "", std::nullopt},
    {"Words", "yesterday", std::nullopt},
};

// Each case's name goes into the failure message, since all cases run in one test.
TEST(ParseGameBirthTime, Cases) {
    for (const auto& c : TimeCases)
        EXPECT_EQ(ParseGameBirthTime(c.text), c.expected) << c.name;
}

// GedcomDate takes day, month and year in that order and writes the month as an upper-case English
// abbreviation.
TEST(GedcomDateAndTime, WriteDayWithoutLeadingZeroAndTimeWithTwoDigits) {
    EXPECT_EQ(GedcomDate(2, 6, 2020), "2 JUN 2020");
    EXPECT_EQ(GedcomDate(31, 12, 1999), "31 DEC 1999");
    EXPECT_EQ(GedcomTime(18, 8), "18:08");
    EXPECT_EQ(GedcomTime(7, 0), "07:00");
}

} // namespace
} // namespace sippora
