#pragma once

#include <ostream>
#include <vector>

#include "ui/captions.h"
#include "ui/report_list.h"

namespace quvolo::cli {

// One figure of a tab: its label's name (the JSON key), the fixed caption beside it (UTF-8) and
// the label itself.
struct NamedFigure {
    const char* name;
    const char* caption;
    const ui::Label& label;
};

// How a query that reads pages ended: pages that could not be read, and whether Ctrl+C stopped
// it (its list then holds what was read until then, without figures).
struct QueryOutcome {
    int failed_pages = 0;
    bool stopped = false;
};

// A query's result as a tab shows it: its target, its list, its figures and the status bar, as
// one JSON object (target, columns, rows, figures, status, and with an outcome failed_pages and
// stopped) or as a table for a terminal.
void print_query_json(std::ostream& out, const ui::Label& target, const ui::ReportList& list,
                      const std::vector<NamedFigure>& figures, const ui::StatusBar& status_bar,
                      const QueryOutcome* outcome = nullptr);
void print_query_table(std::ostream& out, const ui::Label& target, const ui::ReportList& list,
                       const std::vector<NamedFigure>& figures, const ui::StatusBar& status_bar,
                       const QueryOutcome* outcome = nullptr);

// Pieces of the JSON objects the commands print, UTF-8: the list's column titles as an array,
// its rows as an array of arrays (a row a line), an object of figures, and the status bar's
// parts as an array.
void print_json_columns(std::ostream& out, const ui::ReportList& list);
void print_json_rows(std::ostream& out, const ui::ReportList& list);
void print_json_figures(std::ostream& out, const std::vector<NamedFigure>& figures);
void print_json_status(std::ostream& out, const ui::StatusBar& status_bar);

// The same for a terminal: the list aligned under its titles, one figure a line after its
// caption, then the status bar's parts, one a line.
void print_list_table(std::ostream& out, const ui::ReportList& list);
void print_figure_lines(std::ostream& out, const std::vector<NamedFigure>& figures);
void print_status_lines(std::ostream& out, const ui::StatusBar& status_bar);

}  // namespace quvolo::cli
