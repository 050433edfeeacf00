#include "history/day_number.h"

#include <charconv>
#include <cstdio>

namespace quvolo::history {

// Howard Hinnant's days_from_civil and civil_from_days: eras of 400 years, March-based years.
DayNumber day_number(int year, int month, int day) {
    const DayNumber y = static_cast<DayNumber>(year) - (month <= 2 ? 1 : 0);
    const DayNumber era = (y >= 0 ? y : y - 399) / 400;
    const DayNumber year_of_era = y - era * 400;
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

std::optional<DayNumber> day_of_text(std::string_view text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') {
        return std::nullopt;
    }
    const auto field = [text](std::size_t from, std::size_t length) -> std::optional<int> {
        int value = 0;
        const char* first = text.data() + from;
        const auto [end, error] = std::from_chars(first, first + length, value);
        if (error != std::errc() || end != first + length) {
            return std::nullopt;
        }
        return value;
    };
    const auto year = field(0, 4), month = field(5, 2), day = field(8, 2);
    if (!year || !month || !day || *month < 1 || *month > 12 || *day < 1 || *day > 31) {
        return std::nullopt;
    }
    const DayNumber number = day_number(*year, *month, *day);
    // 2025-02-30 and the like do not survive the round trip.
    if (day_text(number) != text) {
        return std::nullopt;
    }
    return number;
}

}  // namespace quvolo::history
