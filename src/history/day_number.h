#pragma once

#include <string>

#include "history/history.h"

namespace quvolo::history {

// The civil day number of a proleptic Gregorian date.
DayNumber day_number(int year, int month, int day);
// "YYYY-MM-DD" of a day number.
std::string day_text(DayNumber day);

}  // namespace quvolo::history
