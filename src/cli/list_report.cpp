/*
 * Prints a query's list, figures and status bar either as one JSON object or as aligned terminal
 * text. The JSON pieces write only the value after each key, so print_query_json supplies the keys
 * and separators, and other commands can reuse the pieces in their own objects. The table sizes
 * each column from its longest title or cell in bytes, which lines up because a GBK character is
 * both two bytes and two columns wide.
 */
#include "cli/list_report.h"

#include <algorithm>
#include <string>

#include "cli/json_text.h"
#include "cli/terminal_text.h"
#include "text/codepage.h"
#include "ui/memory_captions.h"

namespace quvolo::cli {
namespace {

// A GBK double-byte character takes two columns on a terminal, as it takes two bytes.
std::string padded(std::string_view gbk, std::size_t width) {
    // For example, a 4-byte cell padded to width 10 gets 6 spaces. A cell already wider gets none
    // rather than a negative count.
    return terminal_text(gbk) + std::string(width > gbk.size() ? width - gbk.size() : 0, ' ');
}

// One title per column_count column; JSON and table output both read titles this way.
std::vector<std::string> column_titles(const ui::ReportList& list) {
    std::vector<std::string> titles;
    for (int column = 0; column < list.column_count(); ++column) {
        titles.push_back(list.column_title(column));
    }
    return titles;
}

}  // namespace

void print_json_columns(std::ostream& out, const ui::ReportList& list) {
    out << "[";
    const std::vector<std::string> titles = column_titles(list);
    for (std::size_t column = 0; column < titles.size(); ++column) {
        out << (column ? ", " : "") << json_string(titles[column]);
    }
    out << "]";
}

void print_json_rows(std::ostream& out, const ui::ReportList& list) {
    out << "[";
    const auto rows = list.shared_rows();
    for (std::size_t row = 0; row < rows.size(); ++row) {
        // Each row opens on its own indented line. The closing bracket gets its own line only
        // after a row, so an empty list prints "[]".
        out << (row ? ",\n  [" : "\n  [");
        const ui::ReportRow& cells = *rows[row];
        for (std::size_t column = 0; column < cells.size(); ++column) {
            out << (column ? ", " : "") << json_string(cells.cell(column));
        }
        out << "]";
    }
    out << (rows.empty() ? "]" : "\n ]");
}

void print_json_figures(std::ostream& out, const std::vector<NamedFigure>& figures) {
    out << "{";
    for (std::size_t at = 0; at < figures.size(); ++at) {
        // The key is written between quotes as the name stands; only the caption goes through
        // json_string.
        out << (at ? ", " : "") << "\"" << figures[at].name
            << "\": " << json_string(figures[at].label.caption());
    }
    out << "}";
}

void print_json_status(std::ostream& out, const ui::StatusBar& status_bar) {
    out << "[";
    // Prints MemoryStatusBar::kParts parts whatever StatusBar is passed in.
    for (int part = 0; part < ui::MemoryStatusBar::kParts; ++part) {
        out << (part ? ", " : "") << json_string(status_bar.part(part));
    }
    out << "]";
}

void print_list_table(std::ostream& out, const ui::ReportList& list) {
    const auto rows = list.shared_rows();
    const std::vector<std::string> titles = column_titles(list);
    // Widths start at the title lengths, so a column with short cells is still as wide as its
    // title.
    std::vector<std::size_t> widths;
    for (const std::string& title : titles) {
        widths.push_back(title.size());
    }
    for (const auto& row : rows) {
        // Cells beyond the number of titles are ignored, both here and in print_row.
        for (std::size_t column = 0; column < row->size() && column < widths.size(); ++column) {
            widths[column] = std::max(widths[column], row->cell(column).size());
        }
    }
    const auto print_row = [&](const ui::ReportRow& cells) {
        for (std::size_t column = 0; column < cells.size() && column < widths.size(); ++column) {
            out << (column ? "  " : "")
                << (column + 1 == widths.size() ? terminal_text(cells.cell(column))
                                                : padded(cells.cell(column), widths[column]));
        }
        out << "\n";
    };
    // The titles are wrapped in a ReportRow so they print through the same routine as the data
    // rows.
    print_row(ui::ReportRow(titles));
    for (const auto& row : rows) {
        print_row(*row);
    }
}

void print_figure_lines(std::ostream& out, const std::vector<NamedFigure>& figures) {
    for (const NamedFigure& figure : figures) {
        // The fixed caption is UTF-8 while padded counts GBK bytes, so it is converted first and
        // padded to 10 columns.
        out << padded(utf8_to_gbk(figure.caption), 10) << terminal_text(figure.label.caption())
            << "\n";
    }
}

void print_status_lines(std::ostream& out, const ui::StatusBar& status_bar) {
    for (int part = 0; part < ui::MemoryStatusBar::kParts; ++part) {
        out << terminal_text(status_bar.part(part)) << "\n";
    }
}

void print_query_json(std::ostream& out, const ui::Label& target, const ui::ReportList& list,
                      const std::vector<NamedFigure>& figures, const ui::StatusBar& status_bar,
                      const QueryOutcome* outcome) {
    out << "{\"target\": " << json_string(target.caption()) << ",\n \"columns\": ";
    print_json_columns(out, list);
    out << ",\n \"rows\": ";
    print_json_rows(out, list);
    out << ",\n \"figures\": ";
    print_json_figures(out, figures);
    out << ",\n \"status\": ";
    print_json_status(out, status_bar);
    // Only queries that read pages pass an outcome; without one, the object has no failed_pages or
    // stopped keys.
    if (outcome != nullptr) {
        out << ",\n \"failed_pages\": " << outcome->failed_pages
            << ", \"stopped\": " << (outcome->stopped ? "true" : "false");
    }
    out << "}\n";
}

void print_query_table(std::ostream& out, const ui::Label& target, const ui::ReportList& list,
                       const std::vector<NamedFigure>& figures, const ui::StatusBar& status_bar,
                       const QueryOutcome* outcome) {
    out << "查询目标: " << terminal_text(target.caption()) << "\n\n";
    print_list_table(out, list);
    out << "\n";
    print_figure_lines(out, figures);
    out << "\n";
    print_status_lines(out, status_bar);
    // The table shows failed_pages nowhere; only a stop adds a line.
    if (outcome != nullptr && outcome->stopped) {
        out << "(stopped: the list holds what was read until then)\n";
    }
}

}  // namespace quvolo::cli
