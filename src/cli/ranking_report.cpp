/*
 * Prints the rankings tab for the command line. rankings_of pairs each of the three ranking lists
 * with a JSON key and a UTF-8 heading, so both printers walk them in the same order: total,
 * currency, items. The JSON form writes every cell as a string. The table form prints column
 * titles and rows through print_aligned, putting the row's place in its first cell. It then prints
 * the chart caption, the chart address and the thumbnail size, and finally the past weeks as pairs
 * of shown label and hidden-list item.
 */
#include "cli/ranking_report.h"

#include <algorithm>
#include <string>
#include <vector>

#include "cli/json_text.h"
#include "cli/terminal_text.h"

namespace quvolo::cli {
namespace {

struct RankingShown {
    // list is a reference, so a RankingShown must not outlive the tab it was built from.
    const char* key;
    const char* heading;  // UTF-8
    const ui::ReportList& list;
};

std::vector<RankingShown> rankings_of(const RankingTabControls& tab) {
    return {{"total", "总交易额排行榜(金币+装备)", tab.超级列表框_总交易额排行榜},
            {"currency", "游戏币交易排行榜(含重复物品)", tab.超级列表框_游戏币交易排行榜},
            {"items", "装备交易排行榜(含重复物品)", tab.超级列表框_装备交易排行榜}};
}

// The braced pair in print_rankings_json is converted to a ReportRow so it can be printed here.
void print_json_cells(std::ostream& out, const ui::ReportRow& cells) {
    out << "[";
    for (std::size_t i = 0; i < cells.size(); ++i) {
        out << (i ? ", " : "") << json_string(cells.cell(i));
    }
    out << "]";
}

// Rows of GBK cells in columns as wide as their widest text; a double-byte character takes
// two columns on a terminal as it takes two bytes.
void print_aligned(std::ostream& out, const std::vector<std::vector<std::string>>& rows) {
    // Widths are byte counts of the GBK text. widths grows to the longest row, so rows of
    // different lengths each get a width for every column they have.
    std::vector<std::size_t> widths;
    for (const auto& row : rows) {
        widths.resize(std::max(widths.size(), row.size()));
        for (std::size_t column = 0; column < row.size(); ++column) {
            widths[column] = std::max(widths[column], row[column].size());
        }
    }
    for (const auto& row : rows) {
        for (std::size_t column = 0; column < row.size(); ++column) {
            out << (column ? "  " : "") << terminal_text(row[column]);
            // A row's last cell is not padded, so lines end without trailing spaces. For example,
            // with width 6, cell "ab" is followed by 4 padding spaces and the 2-space gap before
            // the next cell.
            if (column + 1 < row.size()) {
                out << std::string(widths[column] - row[column].size(), ' ');
            }
        }
        out << "\n";
    }
}

}  // namespace

void print_rankings_json(std::ostream& out, const RankingTabControls& tab,
                         const RankChartAddress& chart_address) {
    // Keys come out in a fixed order: week, the three rankings, past_weeks, past_label,
    // chart_title, chart_address, chart_bytes. Each row begins on its own line.
    out << "{\"week\": " << json_string(tab.标签_本周排行.caption());
    for (const RankingShown& ranking : rankings_of(tab)) {
        out << ",\n \"" << ranking.key << "\": [";
        const auto rows = ranking.list.rows();
        for (std::size_t row = 0; row < rows.size(); ++row) {
            out << (row ? ",\n  " : "\n  ");
            print_json_cells(out, rows[row]);
        }
        out << "]";
    }
    out << ",\n \"past_weeks\": [";
    // Each past week pairs the shown list's label with the hidden list's item at the same
    // position. Both lists are read up to the shown list's count.
    const int weeks = tab.列表框_历史排行_显.count();
    for (int week = 0; week < weeks; ++week) {
        out << (week ? ",\n  " : "\n  ");
        print_json_cells(out,
                         {tab.列表框_历史排行_显.item(week), tab.列表框_历史排行_隐.item(week)});
    }
    out << "],\n \"past_label\": " << json_string(tab.标签_历史排行.caption())
        << ",\n \"chart_title\": " << json_string(tab.标签_变化图标.caption())
        << ",\n \"chart_address\": " << json_string(chart_address.get())
        << ",\n \"chart_bytes\": " << tab.图片框_变化图缩.image().size() << "}\n";
}

void print_rankings_tables(std::ostream& out, const RankingTabControls& tab,
                           const RankChartAddress& chart_address) {
    // The heading literals are already UTF-8 and are written as they are, while the GBK captions
    // go through terminal_text.
    out << "本周排行" << terminal_text(tab.标签_本周排行.caption()) << "\n";
    for (const RankingShown& ranking : rankings_of(tab)) {
        out << "\n" << ranking.heading << "\n";
        std::vector<std::vector<std::string>> rows;
        std::vector<std::string> titles;
        for (int column = 0; column < ranking.list.column_count(); ++column) {
            titles.push_back(ranking.list.column_title(column));
        }
        rows.push_back(std::move(titles));
        for (const ui::ReportRow& row : ranking.list.rows()) {
            // The titles take rows[0], so after each push_back, rows.size() - 1 is the 1-based
            // place: the first data row gets "1". at(0) throws std::out_of_range on a row with no
            // cells.
            rows.push_back(row.texts());
            // The place is shown as a badge in the window.
            rows.back().at(0) = std::to_string(rows.size() - 1);
        }
        print_aligned(out, rows);
    }
    out << "\n"
        << terminal_text(tab.标签_变化图标.caption())
        << "各产品名次变化图表: " << terminal_text(chart_address.get()) << " ("
        << tab.图片框_变化图缩.image().size() << " bytes)\n\n历史排行 "
        << terminal_text(tab.标签_历史排行.caption()) << "\n";
    // The past-weeks table has no title row, only label and hidden item per line.
    std::vector<std::vector<std::string>> weeks;
    for (int week = 0; week < tab.列表框_历史排行_显.count(); ++week) {
        weeks.push_back({tab.列表框_历史排行_显.item(week), tab.列表框_历史排行_隐.item(week)});
    }
    print_aligned(out, weeks);
}

}  // namespace quvolo::cli
