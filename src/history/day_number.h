#pragma once

#include <chrono>
#include <cstdio>
#include <string>

#include "history/history.h"

namespace quvolo::history {

// The civil day number of a proleptic Gregorian date.
inline DayNumber day_number(int year, int month, int day) {
    const std::chrono::year_month_day date{std::chrono::year(year),
                                           std::chrono::month(static_cast<unsigned>(month)),
                                           std::chrono::day(static_cast<unsigned>(day))};
    return std::chrono::sys_days(date).time_since_epoch().count();
}

// "YYYY-MM-DD" of a day number.
inline std::string day_text(DayNumber day) {
    const std::chrono::year_month_day date{std::chrono::sys_days(std::chrono::days(day))};
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
    return text;
}

}  // namespace quvolo::history
