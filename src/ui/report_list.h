#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/report_row.h"

namespace quvolo::ui {

struct ReportColumn {
    std::string title;
    int width = 80;
};

// A multi-column list whose cells are all text; rows and columns count from 0.
class ReportList {
  public:
    virtual ~ReportList() = default;
    // Inserts before the row now at `position`; a negative position or one at or past the end
    // appends. Returns the new row's index.
    virtual int insert_row(int position, std::string_view first_cell) = 0;
    // Inserts whole rows, in their order, as insert_row places one: a page of results is one
    // write rather than a write a cell.
    virtual void insert_rows(int position, std::vector<ReportRow> rows) = 0;
    virtual void set_cell(int row, int column, std::string_view text) = 0;
    // An absent cell reads as empty text.
    virtual std::string cell(int row, int column) const = 0;
    virtual void delete_row(int row) = 0;
    virtual void clear() = 0;
    virtual int row_count() const = 0;
    virtual int column_count() const = 0;
    virtual std::string column_title(int column) const = 0;
    virtual int selected_row() const = 0;
    virtual void select_row(int row) = 0;

    // A cell's colours; writing to a cell that does not exist does nothing.
    virtual void set_cell_style(int row, int column, CellStyle style) = 0;
    virtual CellStyle cell_style(int row, int column) const = 0;
    // Every cell back to the list's own colours.
    virtual void clear_styles() = 0;

    // Whole-list reads and writes, so that large lists are not moved a cell at a time.
    virtual std::vector<ReportRow> rows() const = 0;
    virtual void replace_rows(std::vector<ReportRow> rows) = 0;
    // The rows as they are now without copying them: a list copies a row it has handed out only
    // when it next writes to it, so copies, snapshots, printers and exports hold each row once.
    virtual std::vector<SharedRow> shared_rows() const = 0;
    virtual void replace_shared_rows(std::vector<SharedRow> rows) = 0;
    // Hands each text of one column, top to bottom, to read without copying it; the list is
    // locked meanwhile, so read must not call back into it. An absent column reads as empty
    // texts.
    virtual void read_column(int column,
                             const std::function<void(std::string_view)>& read) const = 0;
    // The texts of one column, top to bottom, copied.
    std::vector<std::string> column_cells(int column) const {
        std::vector<std::string> texts;
        texts.reserve(static_cast<std::size_t>(row_count()));
        read_column(column, [&texts](std::string_view text) { texts.emplace_back(text); });
        return texts;
    }
    // Puts the rows in a new order, order[i] naming the row that becomes row i; the selection
    // stays at its position. An order that is not a permutation of the rows now held (the list
    // changed meanwhile) leaves the list as it is.
    virtual void reorder_rows(const std::vector<int>& order) = 0;
};

}  // namespace quvolo::ui
