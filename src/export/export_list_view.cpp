/*
 * Exports a report list to an Excel 97-2003 .xls file. write_list runs the steps in order, each
 * able to refuse: the chosen columns and the row count are checked against BIFF8's limits, the
 * title row and the rows are numbered into a TextWorkbook as shared strings, biff8_workbook_stream
 * turns that into the workbook stream, and compound_file_with_stream wraps it as the file written
 * over `file_path`. Each refusal is a message built from GBK text, handed back through
 * export_list_view.
 */
#include "export/export_list_view.h"

#include <algorithm>
#include <numeric>
#include <optional>
#include <span>
#include <vector>

#include "export/biff8_workbook.h"
#include "export/compound_file.h"
#include "export/distinct_texts.h"
#include "export/sheet_name.h"
#include "files/replace_file.h"
#include "text/codepage.h"
#include "text/gbk_literal.h"

namespace quvolo {
namespace {

constexpr int kMaxDataRows = kBiff8MaxRows - 1;  // one row holds the titles

// Reads the bytes as pairs, low byte first, and drops the final unit: 6 bytes give a text of 2
// units.
std::u16string utf16_of_gbk(std::string_view gbk) {
    const std::string bytes = to_utf16(gbk, kCodePageGbk);
    const std::size_t units = bytes.size() / 2;
    std::u16string text(units > 0 ? units - 1 : 0, u'\0');  // without the terminating zero
    for (std::size_t i = 0; i < text.size(); ++i) {
        text[i] = static_cast<char16_t>(static_cast<unsigned char>(bytes[2 * i]) |
                                        static_cast<unsigned char>(bytes[2 * i + 1]) << 8);
    }
    return text;
}

// Fills the book's cells, converting each distinct GBK text once. The texts must outlive it.
class CellWriter {
  public:
    // Room for `cells` texts from the start: a table that grows rehashes everything it holds.
    CellWriter(TextWorkbook& book, std::size_t cells) : book_(book), numbers_(cells) {}

    // Takes a row's texts and asks their places in the table from memory, then numbers the
    // row taken before, whose places have arrived meanwhile; the reason one of that row's texts
    // cannot be stored, or nothing once they are. finish() numbers the last row taken.
    std::optional<std::string> add_row(std::span<const std::string_view> texts) {
        // On the first call current_ is empty, so finish numbers nothing; the swap then leaves the
        // old, cleared row in next_ to be reused.
        next_.texts.assign(texts.begin(), texts.end());
        next_.hashes.resize(texts.size());
        for (std::size_t k = 0; k < texts.size(); ++k) {
            next_.hashes[k] = DistinctTexts::hash_of(texts[k]);
            numbers_.prefetch(next_.hashes[k]);
        }
        std::optional<std::string> refusal = finish();
        std::swap(current_, next_);
        return refusal;
    }

    std::optional<std::string> finish() {
        for (std::size_t k = 0; k < current_.texts.size(); ++k) {
            if (auto refusal = add(current_.texts[k], current_.hashes[k])) {
                return refusal;
            }
        }
        // Cleared so that a later finish does not number this row again.
        current_.texts.clear();
        return std::nullopt;
    }

  private:
    // Only a text met for the first time is converted and checked; a repeat only adds its number.
    // The limit counts UTF-16 units.
    std::optional<std::string> add(std::string_view gbk, std::uint32_t hash) {
        const auto [number, is_new] = numbers_.number_of(gbk, hash);
        if (is_new) {
            std::u16string text = utf16_of_gbk(gbk);
            if (text.size() > kBiff8MaxCellCharacters) {
                return too_long(text.size());
            }
            book_.strings.push_back(std::move(text));
        }
        book_.cells.push_back(number);
        return std::nullopt;
    }

    // Called before the cell is pushed, so cells.size() is the refused cell's index; rows and
    // columns count from 1, the title row being row 1. With 3 columns, index 7 is row 3, column 2.
    std::string too_long(std::size_t characters) const {
        const std::size_t cell = book_.cells.size();
        const auto columns = static_cast<std::size_t>(book_.column_count);
        return GBK("工作表第") + std::to_string(cell / columns + 1) + GBK("行第") +
               std::to_string(cell % columns + 1) + GBK("列的文字有") + std::to_string(characters) +
               GBK("个字符，超过了Excel单元格最多能容纳的") +
               std::to_string(kBiff8MaxCellCharacters) + GBK("个字符");
    }

    struct RowTexts {
        std::vector<std::string_view> texts;
        std::vector<std::uint32_t> hashes;
    };

    TextWorkbook& book_;
    DistinctTexts numbers_;
    RowTexts current_;
    RowTexts next_;
};

std::optional<std::string> refusal_of_columns(const std::vector<int>& columns, int list_columns) {
    if (columns.empty()) {
        return GBK("没有要导出的列");
    }
    if (columns.size() > static_cast<std::size_t>(kBiff8MaxColumns)) {
        return GBK("要导出") + std::to_string(columns.size()) +
               GBK("列，超过了Excel 97-2003工作表最多能容纳的") + std::to_string(kBiff8MaxColumns) +
               GBK("列");
    }
    for (int column : columns) {
        // Column numbers count from 0; the first one outside the list is named.
        if (column < 0 || column >= list_columns) {
            return GBK("列表没有第") + std::to_string(column) + GBK("列（列号从0数起）");
        }
    }
    return std::nullopt;
}

std::optional<std::string> refusal_of_rows(std::size_t rows) {
    if (rows > static_cast<std::size_t>(kMaxDataRows)) {
        return GBK("列表有") + std::to_string(rows) +
               GBK("行，超过了Excel 97-2003工作表在标题行之外最多能容纳的") +
               std::to_string(kMaxDataRows) + GBK("行");
    }
    return std::nullopt;
}

std::vector<int> columns_to_export(const ui::ReportList& list,
                                   std::optional<std::span<const int>> columns) {
    if (columns) {
        return {columns->begin(), columns->end()};
    }
    // No columns given means every column in order; a negative column count gives none, which
    // refusal_of_columns then refuses.
    std::vector<int> every(static_cast<std::size_t>(std::max(list.column_count(), 0)));
    std::iota(every.begin(), every.end(), 0);
    return every;
}

// The title row, then the rows; the reason a text cannot be stored, or nothing.
std::optional<std::string> fill_cells(TextWorkbook& book, const std::vector<std::string>& titles,
                                      const std::vector<ui::SharedRow>& rows,
                                      const std::vector<int>& columns,
                                      ui::ProgressBar* progress_bar) {
    book.column_count = static_cast<int>(columns.size());
    // The title row plus every row; the capacity also sizes the distinct table, which therefore
    // never needs to grow.
    book.cells.reserve((rows.size() + 1) * columns.size());
    CellWriter cells(book, book.cells.capacity());
    // Views into `titles`, which outlives the writer; the rows' cell texts are likewise only
    // viewed.
    const std::vector<std::string_view> title_texts(titles.begin(), titles.end());
    if (auto refusal = cells.add_row(title_texts)) {
        return refusal;
    }
    if (progress_bar != nullptr) {
        progress_bar->set_maximum(static_cast<int>(rows.size()));
    }
    std::vector<std::string_view> texts(columns.size());
    for (std::size_t j = 0; j < rows.size(); ++j) {
        const ui::ReportRow& row = *rows[j];
        for (std::size_t k = 0; k < columns.size(); ++k) {
            texts[k] = row.cell(static_cast<std::size_t>(columns[k]));
        }
        if (auto refusal = cells.add_row(texts)) {
            return refusal;
        }
        if (progress_bar != nullptr) {
            // Row j is only queued here; its texts are numbered with the next row or by finish.
            progress_bar->set_position(static_cast<int>(j + 1));
        }
    }
    return cells.finish();
}

std::optional<std::string> write_book(TextWorkbook book, const std::string& file_path) {
    std::string file;
    {
        const std::string stream = biff8_workbook_stream(book);
        // Checked here so an oversized workbook becomes a refusal rather than
        // compound_file_with_stream's length_error.
        if (stream.size() > kCompoundFileMaxStreamSize) {
            return GBK("工作簿超过了Excel 97-2003文件最多能容纳的2GB");
        }
        // Frees the cells and strings before the file is built, and the stream goes with the
        // scope, so only the file is held while writing.
        book = {};
        file = compound_file_with_stream(u"Workbook", stream);
    }
    std::string reason;
    if (!write_file_replacing(file_path, file, reason)) {
        return reason;
    }
    return std::nullopt;
}

// Every step that can refuse; the reason, or nothing once the file is written.
std::optional<std::string> write_list(const ui::ReportList& list, const std::string& file_path,
                                      const ExportOptions& options) {
    // Columns are checked before any row is read.
    const std::vector<int> chosen = columns_to_export(list, options.columns);
    if (auto refusal = refusal_of_columns(chosen, list.column_count())) {
        return refusal;
    }
    const std::vector<ui::SharedRow> rows = list.shared_rows();
    if (auto refusal = refusal_of_rows(rows.size())) {
        return refusal;
    }
    std::vector<std::string> titles;
    for (int column : chosen) {
        titles.push_back(list.column_title(column));
    }
    TextWorkbook book;
    // A given sheet name is GBK text converted to UTF-16; either name goes through
    // valid_sheet_name.
    book.sheet_name =
        valid_sheet_name(options.sheet_name ? utf16_of_gbk(*options.sheet_name) : u"Sheet1");
    if (auto refusal = fill_cells(book, titles, rows, chosen, options.progress_bar)) {
        return refusal;
    }
    return write_book(std::move(book), file_path);
}

}  // namespace

// True once the file is written; on a refusal the reason goes to failure_reason when one is given.
bool export_list_view(const ui::ReportList& list, const std::string& file_path,
                      const ExportOptions& options, std::string* failure_reason) {
    const std::optional<std::string> refusal = write_list(list, file_path, options);
    if (refusal && failure_reason != nullptr) {
        *failure_reason = *refusal;
    }
    return !refusal;
}

}  // namespace quvolo
