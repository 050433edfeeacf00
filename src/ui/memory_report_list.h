#pragma once

#include <deque>
#include <mutex>
#include <vector>

#include "ui/change_listener.h"
#include "ui/report_list.h"

namespace quvolo::ui {

class MemoryReportList : public ReportList, public ChangeNotifier {
  public:
    explicit MemoryReportList(std::vector<ReportColumn> columns);

    int insert_row(int position, std::string_view first_cell) override;
    void insert_rows(int position, std::vector<ReportRow> rows) override;
    void set_cell(int row, int column, std::string_view text) override;
    std::string cell(int row, int column) const override;
    void delete_row(int row) override;
    void clear() override;
    int row_count() const override;
    int column_count() const override;
    std::string column_title(int column) const override;
    int selected_row() const override;
    void select_row(int row) override;
    void set_cell_style(int row, int column, CellStyle style) override;
    CellStyle cell_style(int row, int column) const override;
    void clear_styles() override;
    std::vector<ReportRow> rows() const override;
    void replace_rows(std::vector<ReportRow> rows) override;
    std::vector<SharedRow> shared_rows() const override;
    void replace_shared_rows(std::vector<SharedRow> rows) override;
    void read_column(int column, const std::function<void(std::string_view)>& read) const override;
    void reorder_rows(const std::vector<int>& order) override;

    const std::vector<ReportColumn>& columns() const { return columns_; }

  private:
    bool has_cell(int row, int column) const;
    bool is_permutation_of_rows(const std::vector<int>& order) const;
    // The row made as wide as the list.
    ReportRow fitted(ReportRow row) const;
    // Inserts the rows made as wide as the list, as insert_row places one; the first's index.
    int insert_fitted(int position, std::vector<ReportRow> rows);
    // The whole list, replaced at once.
    void take_rows(std::deque<ReportRow> rows);

    const std::vector<ReportColumn> columns_;
    mutable std::mutex mutex_;
    // Results arrive at the top: a deque takes them there without moving the rows below. A row
    // handed out to a view is shared, so the list's next write to it copies it first.
    std::deque<ReportRow> rows_;
    int selected_ = -1;
};

}  // namespace quvolo::ui
