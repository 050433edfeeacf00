/*
 * Converts between proleptic Gregorian dates and day numbers counted from 1970-01-01, and formats
 * a day number as zero-padded year-month-day text; the two functions undo each other.
 */
#include "history/day_number.h"

#include <cstdio>

namespace quvolo::history {

// Howard Hinnant's days_from_civil and civil_from_days: eras of 400 years, March-based years.
DayNumber day_number(int year, int month, int day) {
    // January and February count as months 11 and 12 of the previous year, so a leap day falls at
    // a year's end.
    const DayNumber y = static_cast<DayNumber>(year) - (month <= 2 ? 1 : 0);
    // Floor division for negative years: y = -1 gives era -1, not 0.
    const DayNumber era = (y >= 0 ? y : y - 399) / 400;
    const DayNumber year_of_era = y - era * 400;
    // 1970-01-01 becomes y = 1969, era 4, year_of_era 369, day_of_year (153 * 10 + 2) / 5 = 306,
    // day_of_era 135080, and 4 * 146097 + 135080 - 719468 = 0.
    const DayNumber day_of_year = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const DayNumber day_of_era =
        year_of_era * 365 + year_of_era / 4 - year_of_era / 100 + day_of_year;
    return era * 146097 + day_of_era - 719468;
}

std::string day_text(DayNumber day) {
    const DayNumber z = day + 719468;
    const DayNumber era = (z >= 0 ? z : z - 146096) / 146097;
    const DayNumber day_of_era = z - era * 146097;
    const DayNumber year_of_era =
        (day_of_era - day_of_era / 1460 + day_of_era / 36524 - day_of_era / 146096) / 365;
    const DayNumber day_of_year =
        day_of_era - (365 * year_of_era + year_of_era / 4 - year_of_era / 100);
    const DayNumber shifted_month = (5 * day_of_year + 2) / 153;
    const DayNumber civil_day = day_of_year - (153 * shifted_month + 2) / 5 + 1;
    const DayNumber month = shifted_month < 10 ? shifted_month + 3 : shifted_month - 9;
    const DayNumber year = year_of_era + era * 400 + (month <= 2 ? 1 : 0);
    char text[64];
    std::snprintf(text, sizeof text, "%04lld-%02lld-%02lld", static_cast<long long>(year),
                  static_cast<long long>(month), static_cast<long long>(civil_day));
    return text;
}

}  // namespace quvolo::history
