/*
 * Renders a target's price-history figures either as a JSON object or as a tab-separated table.
 * Day rows and the window summary share the same five unit-price members, so templated helpers
 * format both DayFigures and WindowFigures. A missing figure becomes null in JSON and "-" in the
 * table.
 */
#include "cli/history_report.h"

#include <optional>
#include <string>

#include "cli/json_text.h"
#include "history/day_number.h"
#include "text/codepage.h"
#include "text/numbers.h"

namespace quvolo::cli {
namespace {

// json_string is fed GBK here, so UTF-8 text is converted before it is quoted.
std::string json_utf8(const std::string& utf8) {
    return json_string(utf8_to_gbk(utf8));
}

// An absent figure is written as a bare null instead of a number.
std::string json_number(const std::optional<double>& value) {
    return value ? number_to_text(*value) : "null";
}

// Rounds to 6 decimal places before printing; an absent figure shows as "-".
std::string shown_number(const std::optional<double>& value) {
    return value ? number_to_text(round_to(*value, 6)) : "-";
}

// The five unit-price figures of a day or of the window, as JSON members.
template <class Figures>
std::string json_unit_prices(const Figures& figures) {
    return "\"min\": " + json_number(figures.min) + ", \"p10\": " + json_number(figures.p10) +
           ", \"median\": " + json_number(figures.median) +
           ", \"p90\": " + json_number(figures.p90) + ", \"max\": " + json_number(figures.max);
}

// Tab-separated, in the same order as the last five header columns of the table.
template <class Figures>
std::string shown_unit_prices(const Figures& figures) {
    return shown_number(figures.min) + "\t" + shown_number(figures.p10) + "\t" +
           shown_number(figures.median) + "\t" + shown_number(figures.p90) + "\t" +
           shown_number(figures.max);
}

// "name (id)" of one level; "全部" for one left open.
std::string shown_level(const std::string& id, const std::string& name) {
    // Checked before the id and name, so an open level shows no name even if one is set.
    if (id == "-1") {
        return "全部";
    }
    // With only a name, the name shows; with only an id, the id shows. For example, id "7" and
    // name "X" give "X (7)".
    return id.empty() ? name : name.empty() ? id : name + " (" + id + ")";
}

}  // namespace

void print_history_json(std::ostream& out, const history::Target& target, history::DayNumber today,
                        const history::HistoryFigures& figures) {
    out << "{\"target\": {\"game\": " << json_utf8(target.game)
        << ", \"game_name\": " << json_utf8(target.game_name)
        << ", \"area\": " << json_utf8(target.area)
        << ", \"area_name\": " << json_utf8(target.area_name)
        << ", \"server\": " << json_utf8(target.server)
        << ", \"server_name\": " << json_utf8(target.server_name)
        << ", \"type\": " << json_utf8(target.type)
        << ", \"type_name\": " << json_utf8(target.type_name) << "},\n";
    out << " \"today\": \"" << history::day_text(today) << "\",\n \"rows\": [";
    // The first row gets no comma and every later one does, so an empty days list prints "[]".
    const char* separator = "\n  ";
    for (const history::DayFigures& day : figures.days) {
        out << separator << "{\"day\": \"" << history::day_text(day.day)
            << "\", \"deals\": " << day.deals << ", \"sum\": " << number_to_text(day.sum) << ", "
            << json_unit_prices(day) << "}";
        separator = ",\n  ";
    }
    const history::WindowFigures& window = figures.window;
    // deals_per_day and the sums go through number_to_text without rounding, unlike in the table.
    out << "],\n \"window\": {\"days\": " << window.days << ", \"deals\": " << window.deals
        << ", \"deals_per_day\": " << number_to_text(window.deals_per_day)
        << ", \"sum\": " << number_to_text(window.sum) << ", " << json_unit_prices(window)
        << "}}\n";
}

void print_history_table(std::ostream& out, const history::Target& target, history::DayNumber today,
                         const history::HistoryFigures& figures) {
    out << "价格历史：" << shown_level(target.game, target.game_name) << " >> "
        << shown_level(target.area, target.area_name) << " >> "
        << shown_level(target.server, target.server_name) << " >> "
        << shown_level(target.type, target.type_name) << "，近 " << figures.window.days
        << " 日（至 " << history::day_text(today) << "）\n";
    // The header columns follow the order of each row: day, deal count, sum, then min, p10,
    // median, p90 and max.
    out << "日期\t笔数\t成交额\t最低单价\tP10\t中位数\tP90\t最高单价\n";
    for (const history::DayFigures& day : figures.days) {
        out << history::day_text(day.day) << "\t" << day.deals << "\t"
            << number_to_text(round_to(day.sum, 2)) << "\t" << shown_unit_prices(day) << "\n";
    }
    const history::WindowFigures& window = figures.window;
    // The window line reuses the same columns, with a total label in place of the day.
    out << "合计\t" << window.deals << "\t" << number_to_text(round_to(window.sum, 2)) << "\t"
        << shown_unit_prices(window) << "\n";
    // The daily average of deals gets its own line, rounded to 2 places.
    out << "日均笔数\t" << number_to_text(round_to(window.deals_per_day, 2)) << "\n";
}

}  // namespace quvolo::cli
