#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "history/history.h"

namespace quvolo::history {

// The civil day number of a proleptic Gregorian date.
DayNumber day_number(int year, int month, int day);
// "YYYY-MM-DD" of a day number.
std::string day_text(DayNumber day);
// The day of "YYYY-MM-DD"; empty for anything else.
std::optional<DayNumber> day_of_text(std::string_view text);

}  // namespace quvolo::history
