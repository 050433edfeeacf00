#include "ui/report_row.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <limits>
#include <new>
#include <stdexcept>
#include <type_traits>

namespace quvolo::ui {

namespace {

// Where a cell's text ends, counted from the first text byte.
using End = std::uint32_t;

constexpr std::uint8_t kShared = 1;
constexpr std::uint8_t kStyled = 2;

static_assert(std::is_trivially_copyable_v<CellStyle> && alignof(CellStyle) <= alignof(End));

}  // namespace

// Laid out as this header, then `count` ends, the texts back to back, and, when styled, one
// style per cell.
struct RowCells {
    // Rows that hold these cells: more than one only once they are shared.
    std::atomic<std::uint32_t> holders{1};
    std::uint16_t count = 0;
    // Written only while one row holds the cells, before they are shared.
    std::uint8_t flags = 0;

    static std::size_t texts_offset(std::size_t count) {
        return sizeof(RowCells) + count * sizeof(End);
    }
    static std::size_t styles_offset(std::size_t count, std::size_t text_bytes) {
        const std::size_t end = texts_offset(count) + text_bytes;
        return (end + alignof(CellStyle) - 1) / alignof(CellStyle) * alignof(CellStyle);
    }
    static std::size_t block_size(std::size_t count, std::size_t text_bytes, bool styled) {
        return styled ? styles_offset(count, text_bytes) + count * sizeof(CellStyle)
                      : texts_offset(count) + text_bytes;
    }

    char* base() { return reinterpret_cast<char*>(this); }
    const char* base() const { return reinterpret_cast<const char*>(this); }
    End* ends() { return reinterpret_cast<End*>(base() + sizeof(RowCells)); }
    const End* ends() const { return reinterpret_cast<const End*>(base() + sizeof(RowCells)); }
    char* texts() { return base() + texts_offset(count); }
    const char* texts() const { return base() + texts_offset(count); }
    std::size_t text_bytes() const { return ends()[count - 1]; }
    bool styled() const { return (flags & kStyled) != 0; }
    bool shared() const { return (flags & kShared) != 0; }
    CellStyle* styles() {
        return reinterpret_cast<CellStyle*>(base() + styles_offset(count, text_bytes()));
    }
    const CellStyle* styles() const {
        return reinterpret_cast<const CellStyle*>(base() + styles_offset(count, text_bytes()));
    }
    std::size_t size() const { return block_size(count, text_bytes(), styled()); }

    std::string_view cell(std::size_t column) const {
        const End begin = column == 0 ? 0 : ends()[column - 1];
        return {texts() + begin, ends()[column] - begin};
    }
};

namespace {

RowCells* allocate_cells(std::size_t count, std::size_t text_bytes, bool styled) {
    if (count > std::numeric_limits<decltype(RowCells::count)>::max()) {
        throw std::length_error("a row holds at most 65535 cells");
    }
    if (text_bytes > std::numeric_limits<End>::max()) {
        throw std::length_error("a row holds at most 4 GiB of text");
    }
    auto* cells = new (::operator new(RowCells::block_size(count, text_bytes, styled))) RowCells;
    cells->count = static_cast<std::uint16_t>(count);
    cells->flags = styled ? kStyled : 0;
    return cells;
}

// A block of `count` cells with the texts text(i) and, when styled, the styles style(i); null
// for no cells.
template <typename Text, typename Style>
RowCells* build_cells(std::size_t count, const Text& text, bool styled, const Style& style) {
    if (count == 0) {
        return nullptr;
    }
    std::size_t text_bytes = 0;
    for (std::size_t i = 0; i < count; ++i) {
        text_bytes += text(i).size();
    }
    RowCells* cells = allocate_cells(count, text_bytes, styled);
    End* ends = cells->ends();
    char* texts = cells->texts();
    End end = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const std::string_view piece = text(i);
        if (!piece.empty()) {
            std::memcpy(texts + end, piece.data(), piece.size());
        }
        end += static_cast<End>(piece.size());
        ends[i] = end;
    }
    if (styled) {
        CellStyle* styles = cells->styles();
        for (std::size_t i = 0; i < count; ++i) {
            new (styles + i) CellStyle(style(i));
        }
    }
    return cells;
}

RowCells* unstyled_cells(std::size_t count, const auto& text) {
    return build_cells(count, text, false, [](std::size_t) { return CellStyle{}; });
}

// Shared cells are held once more; others are copied, so that no two rows write one block.
RowCells* copy_of(RowCells* cells) {
    if (cells == nullptr) {
        return nullptr;
    }
    if (cells->shared()) {
        cells->holders.fetch_add(1, std::memory_order_relaxed);
        return cells;
    }
    const std::size_t size = cells->size();
    RowCells* copy = allocate_cells(cells->count, cells->text_bytes(), cells->styled());
    std::memcpy(copy->ends(), cells->ends(), size - sizeof(RowCells));
    return copy;
}

void release(RowCells* cells) {
    if (cells != nullptr && cells->holders.fetch_sub(1, std::memory_order_acq_rel) == 1) {
        cells->~RowCells();
        ::operator delete(cells);
    }
}

// Each cell's style, a plain one for an unstyled row.
auto styles_of(const ReportRow& row) {
    return [&row](std::size_t column) {
        const CellStyle* style = row.style(column);
        return style == nullptr ? CellStyle{} : *style;
    };
}

}  // namespace

ReportRow::ReportRow(std::initializer_list<std::string_view> texts)
    : cells_(unstyled_cells(texts.size(), [&texts](std::size_t i) { return texts.begin()[i]; })) {}

ReportRow::ReportRow(const std::vector<std::string>& texts)
    : cells_(unstyled_cells(texts.size(),
                            [&texts](std::size_t i) { return std::string_view(texts[i]); })) {}

ReportRow::ReportRow(const ReportRow& other) : cells_(copy_of(other.cells_)) {}

ReportRow& ReportRow::operator=(const ReportRow& other) {
    if (this != &other) {
        RowCells* copy = copy_of(other.cells_);
        release(cells_);
        cells_ = copy;
    }
    return *this;
}

ReportRow& ReportRow::operator=(ReportRow&& other) noexcept {
    if (this != &other) {
        release(cells_);
        cells_ = std::exchange(other.cells_, nullptr);
    }
    return *this;
}

ReportRow::~ReportRow() {
    release(cells_);
}

std::size_t ReportRow::size() const {
    return cells_ == nullptr ? 0 : cells_->count;
}

std::string_view ReportRow::cell(std::size_t column) const {
    return column < size() ? cells_->cell(column) : std::string_view();
}

std::vector<std::string> ReportRow::texts() const {
    std::vector<std::string> texts;
    texts.reserve(size());
    for (std::size_t column = 0; column < size(); ++column) {
        texts.emplace_back(cell(column));
    }
    return texts;
}

void ReportRow::set(std::size_t column, std::string_view text) {
    const auto texts = [this, column, text](std::size_t i) { return i == column ? text : cell(i); };
    take(build_cells(std::max(size(), column + 1), texts, !styles().empty(), styles_of(*this)));
}

void ReportRow::resize(std::size_t count) {
    const auto texts = [this](std::size_t i) { return cell(i); };
    take(build_cells(count, texts, !styles().empty(), styles_of(*this)));
}

std::span<const CellStyle> ReportRow::styles() const {
    if (cells_ == nullptr || !cells_->styled()) {
        return {};
    }
    return {cells_->styles(), cells_->count};
}

const CellStyle* ReportRow::style(std::size_t column) const {
    const std::span<const CellStyle> all = styles();
    return column < all.size() ? &all[column] : nullptr;
}

void ReportRow::set_style(std::size_t column, CellStyle style) {
    const auto texts = [this](std::size_t i) { return cell(i); };
    const auto styles = [column, style, own = styles_of(*this)](std::size_t i) {
        return i == column ? style : own(i);
    };
    take(build_cells(std::max(size(), column + 1), texts, true, styles));
}

void ReportRow::clear_styles() {
    if (!styles().empty()) {
        take(unstyled_cells(size(), [this](std::size_t i) { return cell(i); }));
    }
}

bool ReportRow::operator==(const ReportRow& other) const {
    if (size() != other.size() || !std::ranges::equal(styles(), other.styles())) {
        return false;
    }
    for (std::size_t column = 0; column < size(); ++column) {
        if (cell(column) != other.cell(column)) {
            return false;
        }
    }
    return true;
}

SharedRow ReportRow::shared() const {
    if (cells_ != nullptr && !cells_->shared()) {
        cells_->flags |= kShared;
    }
    SharedRow handle;
    handle.row_ = *this;
    return handle;
}

void ReportRow::take(RowCells* cells) {
    release(cells_);
    cells_ = cells;
}

}  // namespace quvolo::ui
