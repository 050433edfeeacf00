/*
 * Keeps a report list in memory: the columns are fixed at construction and the rows sit in a deque
 * guarded by one mutex. Rows are first padded or cut to the column count, outside the lock. Each
 * change locks, edits the rows and the selected index, then unlocks and only after that calls
 * notify_change. The selected index follows its row through inserts and deletes, and goes back to
 * -1 on clear, on a whole-list replace or when a select is out of range.
 */
#include "ui/memory_report_list.h"

#include <algorithm>
#include <iterator>

namespace quvolo::ui {

MemoryReportList::MemoryReportList(std::vector<ReportColumn> columns)
    : columns_(std::move(columns)) {}

// The returned index is where the row landed: a position out of range appends.
int MemoryReportList::insert_row(int position, std::string_view first_cell) {
    std::vector<ReportRow> row;
    row.push_back(ReportRow{first_cell});
    return insert_fitted(position, std::move(row));
}

// An empty batch is skipped, so listeners are not told of a change that did not happen.
void MemoryReportList::insert_rows(int position, std::vector<ReportRow> rows) {
    if (!rows.empty()) {
        insert_fitted(position, std::move(rows));
    }
}

int MemoryReportList::insert_fitted(int position, std::vector<ReportRow> rows) {
    for (ReportRow& row : rows) {
        row = fitted(std::move(row));
    }
    int at = 0;
    {
        std::lock_guard lock(mutex_);
        const int count = static_cast<int>(rows_.size());
        // A negative position or one past the end appends: with 3 rows, position 7 gives 3.
        at = (position < 0 || position >= count) ? count : position;
        rows_.insert(rows_.begin() + at, std::make_move_iterator(rows.begin()),
                     std::make_move_iterator(rows.end()));
        // A selection at or below the insert point moves down by the batch size. The moved-from
        // vector keeps its size, so selected 2 with 3 rows inserted at 1 becomes 5.
        if (selected_ >= at) {
            selected_ += static_cast<int>(rows.size());
        }
    }
    // Notified after the lock is released: a listener that reads the list locks the same
    // non-recursive std::mutex again, which would deadlock if the lock were still held.
    notify_change();
    return at;
}

// Callers must hold mutex_. The column is checked against the row's own cell count.
bool MemoryReportList::has_cell(int row, int column) const {
    return row >= 0 && row < static_cast<int>(rows_.size()) && column >= 0 &&
           column < static_cast<int>(rows_[row].size());
}

ReportRow MemoryReportList::fitted(ReportRow row) const {
    // A list without columns still keeps one cell per row, so the first cell of insert_row
    // survives.
    const std::size_t width = std::max<std::size_t>(columns_.size(), 1);
    if (row.size() != width) {
        row.resize(width);
    }
    return row;
}

void MemoryReportList::set_cell(int row, int column, std::string_view text) {
    {
        std::lock_guard lock(mutex_);
        if (!has_cell(row, column)) {
            return;
        }
        rows_[row].set(static_cast<std::size_t>(column), text);
    }
    notify_change();
}

std::string MemoryReportList::cell(int row, int column) const {
    std::lock_guard lock(mutex_);
    return has_cell(row, column) ? std::string(rows_[row].cell(static_cast<std::size_t>(column)))
                                 : std::string();
}

void MemoryReportList::delete_row(int row) {
    {
        std::lock_guard lock(mutex_);
        if (row < 0 || row >= static_cast<int>(rows_.size())) {
            return;
        }
        rows_.erase(rows_.begin() + row);
        // Deleting the selected row clears the selection; deleting a row above it moves the index
        // up by one.
        if (selected_ == row) {
            selected_ = -1;
        } else if (selected_ > row) {
            --selected_;
        }
    }
    notify_change();
}

void MemoryReportList::clear() {
    {
        std::lock_guard lock(mutex_);
        rows_.clear();
        selected_ = -1;
    }
    notify_change();
}

int MemoryReportList::row_count() const {
    std::lock_guard lock(mutex_);
    return static_cast<int>(rows_.size());
}

int MemoryReportList::column_count() const {
    return static_cast<int>(columns_.size());
}

std::string MemoryReportList::column_title(int column) const {
    if (column < 0 || column >= static_cast<int>(columns_.size())) {
        return {};
    }
    return columns_[column].title;
}

int MemoryReportList::selected_row() const {
    std::lock_guard lock(mutex_);
    return selected_;
}

void MemoryReportList::select_row(int row) {
    {
        std::lock_guard lock(mutex_);
        selected_ = (row >= 0 && row < static_cast<int>(rows_.size())) ? row : -1;
    }
    notify_change();
}

void MemoryReportList::set_cell_style(int row, int column, CellStyle style) {
    {
        std::lock_guard lock(mutex_);
        if (!has_cell(row, column)) {
            return;
        }
        rows_[row].set_style(static_cast<std::size_t>(column), style);
    }
    notify_change();
}

CellStyle MemoryReportList::cell_style(int row, int column) const {
    std::lock_guard lock(mutex_);
    if (!has_cell(row, column)) {
        return {};
    }
    const CellStyle* style = rows_[row].style(static_cast<std::size_t>(column));
    return style ? *style : CellStyle{};
}

void MemoryReportList::clear_styles() {
    {
        std::lock_guard lock(mutex_);
        for (ReportRow& row : rows_) {
            row.clear_styles();
        }
    }
    notify_change();
}

std::vector<ReportRow> MemoryReportList::rows() const {
    std::lock_guard lock(mutex_);
    return {rows_.begin(), rows_.end()};
}

void MemoryReportList::replace_rows(std::vector<ReportRow> rows) {
    std::deque<ReportRow> fitting;
    for (auto& row : rows) {
        fitting.push_back(fitted(std::move(row)));
    }
    take_rows(std::move(fitting));
}

void MemoryReportList::take_rows(std::deque<ReportRow> rows) {
    {
        std::lock_guard lock(mutex_);
        // After the swap the parameter holds the old rows, so they are freed when this returns,
        // outside the lock.
        rows_.swap(rows);
        selected_ = -1;
    }
    notify_change();
}

std::vector<SharedRow> MemoryReportList::shared_rows() const {
    std::lock_guard lock(mutex_);
    std::vector<SharedRow> view;
    view.reserve(rows_.size());
    for (const ReportRow& row : rows_) {
        view.push_back(row.shared());
    }
    return view;
}

void MemoryReportList::replace_shared_rows(std::vector<SharedRow> rows) {
    std::deque<ReportRow> held;
    for (const SharedRow& row : rows) {
        // A copy shares the row's cells; one of another list's width is made to fit, which
        // gives it cells of its own.
        held.push_back(fitted(*row));
    }
    take_rows(std::move(held));
}

void MemoryReportList::read_column(int column,
                                   const std::function<void(std::string_view)>& read) const {
    // The callback runs with the mutex held, so it must not call back into this list. A negative
    // column gives an empty view for each row.
    std::lock_guard lock(mutex_);
    for (const ReportRow& row : rows_) {
        read(column >= 0 ? row.cell(static_cast<std::size_t>(column)) : std::string_view());
    }
}

// order[i] is the old index of the row that goes to place i: {2, 0, 1} on A, B, C gives C, A, B.
void MemoryReportList::reorder_rows(const std::vector<int>& order) {
    {
        std::lock_guard lock(mutex_);
        if (!is_permutation_of_rows(order)) {
            return;
        }
        // Moved out and back, so that no row is copied and no block of the deque reallocated.
        std::vector<ReportRow> taken(std::make_move_iterator(rows_.begin()),
                                     std::make_move_iterator(rows_.end()));
        auto to = rows_.begin();
        for (const int row : order) {
            *to++ = std::move(taken[static_cast<std::size_t>(row)]);
        }
    }
    notify_change();
}

bool MemoryReportList::is_permutation_of_rows(const std::vector<int>& order) const {
    if (order.size() != rows_.size()) {
        return false;
    }
    std::vector<bool> seen(order.size());
    for (const int row : order) {
        // An index out of range or seen twice rejects the order, as with {0, 0, 2}.
        if (row < 0 || static_cast<std::size_t>(row) >= order.size() || seen[row]) {
            return false;
        }
        seen[row] = true;
    }
    return true;
}

}  // namespace quvolo::ui
