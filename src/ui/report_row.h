#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quvolo::ui {

class SharedRow;
// A row's cells packed in one block; report_row.cpp lays it out.
struct RowCells;

// 0xRRGGBB.
using Colour = std::uint32_t;

// A cell's own colours; an absent one is the list's own.
struct CellStyle {
    std::optional<Colour> text;
    std::optional<Colour> background;

    bool operator==(const CellStyle&) const = default;
};

// One row's cells and their styles; the styles travel with the row through sorting, copying
// and filtering. A list holds tens of thousands of rows, so a row keeps its texts back to back
// in one block with their ends (and its styles after them, only when it has any): a row costs
// its texts and a few bytes. A row of one short unstyled cell, as the one-column value lists
// hold, keeps its text in place of the block. Rows are written a few times and read many, so
// every write builds the row anew.
//
// A row's cells can be shared (see SharedRow): shared cells are never written again, a copy of
// the row shares them too, and a write to any of these rows builds a block of its own first.
// Unshared cells are copied with the row, so that copies never meet across threads.
class ReportRow {
  public:
    ReportRow() = default;
    ReportRow(std::initializer_list<std::string_view> texts);
    explicit ReportRow(std::span<const std::string_view> texts);
    explicit ReportRow(const std::vector<std::string>& texts);
    ReportRow(const ReportRow& other);
    ReportRow(ReportRow&& other) noexcept : word_(std::exchange(other.word_, {})) {}
    ReportRow& operator=(const ReportRow& other);
    ReportRow& operator=(ReportRow&& other) noexcept;
    ~ReportRow();

    std::size_t size() const;
    // An absent cell reads as empty text. The view lasts until the row is next written,
    // moved or destroyed.
    std::string_view cell(std::size_t column) const;
    // The texts copied out, one per cell.
    std::vector<std::string> texts() const;
    // Writing past the last cell adds empty cells up to this one.
    void set(std::size_t column, std::string_view text);
    // Drops the cells past `count`, or adds empty ones up to it.
    void resize(std::size_t count);

    // Empty when no cell has a style of its own; else one entry per cell.
    std::span<const CellStyle> styles() const;
    const CellStyle* style(std::size_t column) const;
    // Writing past the last cell adds empty cells up to this one.
    void set_style(std::size_t column, CellStyle style);
    void clear_styles();

    bool operator==(const ReportRow& other) const;

    // A handle on these cells, which are shared from now on: this row's next write builds a
    // block of its own. The first call marks the cells, so it is made under the lock that
    // guards the row's writes.
    SharedRow shared() const;

  private:
    friend class SharedRow;
    // Builds rows and reads their word; report_row.cpp defines it.
    struct Packing;

    using Word = std::array<char, sizeof(RowCells*)>;
    // Either a pointer to the row's block, null for a row without cells, or the one short cell
    // itself: then its first byte is odd, the text's length times two plus one, and the text
    // follows. A block is aligned, so the pointer's lowest bit is clear.
    alignas(RowCells*) Word word_{};
};

// A row as a view hands it out: shared, never written through. Copies hold the same cells. A
// cell read through a handle lasts as long as the handle, which may hold a short cell itself.
class SharedRow {
  public:
    SharedRow() = default;

    const ReportRow& operator*() const { return row_; }
    const ReportRow* operator->() const { return &row_; }
    // The shared block: handles on the same row name the same one. Null for a row without a
    // block (no cells, or one short cell held in the handle itself).
    const void* cells_id() const;

  private:
    friend class ReportRow;
    ReportRow row_;
};

}  // namespace quvolo::ui
