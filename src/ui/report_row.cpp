/*
 * Packs a report row's cells into one heap block, or, for a single short unstyled cell, into the
 * row's own pointer-sized word, and hands out shared handles on blocks. Every write (set, resize,
 * set_style, clear_styles) goes through Packing::built. It reads the current row through
 * callbacks, builds a whole new row and move-assigns it over the old one, so the old block is
 * released only once the new one is complete. A block carries a holder count. Copying a row adds a
 * holder to a block marked shared and deep-copies an unmarked one, and the last release frees it.
 */
#include "ui/report_row.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cstring>
#include <limits>
#include <new>
#include <stdexcept>
#include <type_traits>

namespace quvolo::ui {

namespace {

// These bits live in RowCells::flags: kShared is set only by ReportRow::shared, the other two only
// by allocate_cells.
constexpr std::uint8_t kShared = 1;
constexpr std::uint8_t kStyled = 2;
// Ends take four bytes each, for a row with 64 KiB of text or more; else two.
constexpr std::uint8_t kWideEnds = 4;

// copy_of moves styles with memcpy and built constructs them in raw storage, which this assertion
// allows.
static_assert(std::is_trivially_copyable_v<CellStyle> && alignof(CellStyle) <= 4);
// A row's one short cell sits in its word after the byte that tags it, the pointer's lowest.
static_assert(std::endian::native == std::endian::little);
// One byte of the word is the tag, so with 8-byte pointers a cell of up to 7 bytes fits inline.
constexpr std::size_t kInlineBytes = sizeof(RowCells*) - 1;

// An end is at most the total text size, so 65535 bytes still fit a 16-bit end, while 65536 needs
// the four-byte form.
bool needs_wide_ends(std::size_t text_bytes) {
    return text_bytes > std::numeric_limits<std::uint16_t>::max();
}

std::size_t end_bytes(bool wide) {
    return wide ? sizeof(std::uint32_t) : sizeof(std::uint16_t);
}

}  // namespace

// Laid out as this header, then `count` ends (where each cell's text ends, counted from the
// first text byte), the texts back to back, and, when styled, one style per cell.
struct RowCells {
    // Rows that hold these cells: more than one only once they are shared.
    std::atomic<std::uint32_t> holders{1};
    std::uint16_t count = 0;
    // Written only while one row holds the cells, before they are shared.
    std::uint8_t flags = 0;

    // The ends follow the header directly; three narrow ends take 6 bytes, so the texts start 6
    // bytes after the header.
    static std::size_t texts_offset(std::size_t count, bool wide) {
        return sizeof(RowCells) + count * end_bytes(wide);
    }
    // Rounds the first byte past the texts up to the style alignment; with alignment 4, an end at
    // byte 19 becomes 20.
    static std::size_t styles_offset(std::size_t count, std::size_t text_bytes) {
        const std::size_t end = texts_offset(count, needs_wide_ends(text_bytes)) + text_bytes;
        return (end + alignof(CellStyle) - 1) / alignof(CellStyle) * alignof(CellStyle);
    }
    static std::size_t block_size(std::size_t count, std::size_t text_bytes, bool styled) {
        return styled ? styles_offset(count, text_bytes) + count * sizeof(CellStyle)
                      : texts_offset(count, needs_wide_ends(text_bytes)) + text_bytes;
    }

    char* base() { return reinterpret_cast<char*>(this); }
    const char* base() const { return reinterpret_cast<const char*>(this); }
    bool wide() const { return (flags & kWideEnds) != 0; }
    bool styled() const { return (flags & kStyled) != 0; }
    bool shared() const { return (flags & kShared) != 0; }

    // Ends are read and written through memcpy because they sit at byte offsets in raw storage,
    // where no uint16_t or uint32_t object was ever created.
    std::size_t end(std::size_t column) const {
        const char* at = base() + sizeof(RowCells) + column * end_bytes(wide());
        if (wide()) {
            std::uint32_t end = 0;
            std::memcpy(&end, at, sizeof end);
            return end;
        }
        std::uint16_t end = 0;
        std::memcpy(&end, at, sizeof end);
        return end;
    }
    void set_end(std::size_t column, std::size_t end) {
        char* at = base() + sizeof(RowCells) + column * end_bytes(wide());
        if (wide()) {
            const auto wide_end = static_cast<std::uint32_t>(end);
            std::memcpy(at, &wide_end, sizeof wide_end);
        } else {
            const auto narrow_end = static_cast<std::uint16_t>(end);
            std::memcpy(at, &narrow_end, sizeof narrow_end);
        }
    }
    // The last end is the total text size. A block always has at least one cell, because built
    // returns an empty row instead of allocating for zero.
    std::size_t text_bytes() const { return end(count - 1); }
    char* texts() { return base() + texts_offset(count, wide()); }
    const char* texts() const { return base() + texts_offset(count, wide()); }
    CellStyle* styles() {
        return reinterpret_cast<CellStyle*>(base() + styles_offset(count, text_bytes()));
    }
    const CellStyle* styles() const {
        return reinterpret_cast<const CellStyle*>(base() + styles_offset(count, text_bytes()));
    }
    std::size_t size() const { return block_size(count, text_bytes(), styled()); }

    // Cell i spans from the previous end to its own. For example, the texts "ab", "" and "cde"
    // store the ends 2, 2 and 5, so cell 1 is empty at offset 2 and cell 2 is the three bytes from
    // offset 2.
    std::string_view cell(std::size_t column) const {
        const std::size_t begin = column == 0 ? 0 : end(column - 1);
        return {texts() + begin, end(column) - begin};
    }
};

namespace {

// Both limits throw std::length_error before any memory is taken: the count must fit the uint16_t
// field, and the text must fit a 32-bit end. The header starts with one holder and flags chosen
// from the sizes; the caller fills the ends, texts and styles.
RowCells* allocate_cells(std::size_t count, std::size_t text_bytes, bool styled) {
    if (count > std::numeric_limits<decltype(RowCells::count)>::max()) {
        throw std::length_error("a row holds at most 65535 cells");
    }
    if (text_bytes > std::numeric_limits<std::uint32_t>::max()) {
        throw std::length_error("a row holds at most 4 GiB of text");
    }
    auto* cells = new (::operator new(RowCells::block_size(count, text_bytes, styled))) RowCells;
    cells->count = static_cast<std::uint16_t>(count);
    cells->flags = (styled ? kStyled : 0) | (needs_wide_ends(text_bytes) ? kWideEnds : 0);
    return cells;
}

// Shared cells are held once more; others are copied, so that no two rows write one block.
RowCells* copy_of(RowCells* cells) {
    // A relaxed increment suffices, because the caller already holds the block, so the block
    // cannot be freed meanwhile.
    if (cells->shared()) {
        cells->holders.fetch_add(1, std::memory_order_relaxed);
        return cells;
    }
    // allocate_cells gives the copy fresh flags, so it is unshared; everything after the header
    // (ends, texts, styles) is copied byte for byte.
    const std::size_t size = cells->size();
    RowCells* copy = allocate_cells(cells->count, cells->text_bytes(), cells->styled());
    std::memcpy(copy->base() + sizeof(RowCells), cells->base() + sizeof(RowCells),
                size - sizeof(RowCells));
    return copy;
}

void release(RowCells* cells) {
    // acq_rel makes every holder's earlier reads happen before the last holder destroys the block.
    // A null pointer, a row without a block, does nothing.
    if (cells != nullptr && cells->holders.fetch_sub(1, std::memory_order_acq_rel) == 1) {
        cells->~RowCells();
        ::operator delete(cells);
    }
}

}  // namespace

struct ReportRow::Packing {
    // A block pointer is aligned and a null word is all zero, so an odd first byte can only be an
    // inline cell's tag.
    static bool holds_inline(const ReportRow& row) { return (row.word_[0] & 1) != 0; }

    static std::size_t inline_size(const ReportRow& row) {
        // The cast to unsigned char keeps the tag from sign-extending; a 3-byte text has the tag
        // 7, and 7 >> 1 = 3.
        return static_cast<unsigned char>(row.word_[0]) >> 1;
    }

    // Null for a row without a block.
    static RowCells* block(const ReportRow& row) {
        if (holds_inline(row)) {
            return nullptr;
        }
        RowCells* cells = nullptr;
        std::memcpy(&cells, row.word_.data(), sizeof cells);
        return cells;
    }

    // Writes over the word without releasing what it held.
    static void point_at(ReportRow& row, RowCells* cells) {
        // Callers either fill a fresh row or overwrite a word copied from another row, and that
        // word's block is not this row's to release.
        std::memcpy(row.word_.data(), &cells, sizeof cells);
    }

    static ReportRow holding(RowCells* cells) {
        ReportRow row;
        point_at(row, cells);
        return row;
    }

    static ReportRow holding_inline(std::string_view text) {
        ReportRow row;
        // For example, "abc" gives the tag 3 << 1 | 1 = 7 followed by its three bytes; the rest of
        // the word stays zero.
        row.word_[0] = static_cast<char>(text.size() << 1 | 1);
        if (!text.empty()) {
            std::memcpy(row.word_.data() + 1, text.data(), text.size());
        }
        return row;
    }

    // A row of `count` cells with the texts text(i) and, when styled, the styles style(i).
    template <typename Text, typename Style>
    static ReportRow built(std::size_t count, const Text& text, bool styled, const Style& style) {
        // Zero cells give the all-zero word, a row without a block, rather than an empty
        // allocation.
        if (count == 0) {
            return {};
        }
        // Only a lone unstyled cell goes inline; a styled or multi-cell row always gets a block.
        if (count == 1 && !styled && text(0).size() <= kInlineBytes) {
            return holding_inline(text(0));
        }
        // The callbacks usually read the row being replaced, so every text must be read here,
        // before the result is assigned over that row. The sizes are summed first so that the
        // block can be allocated at its final size.
        std::size_t text_bytes = 0;
        for (std::size_t i = 0; i < count; ++i) {
            text_bytes += text(i).size();
        }
        RowCells* cells = allocate_cells(count, text_bytes, styled);
        char* texts = cells->texts();
        std::size_t end = 0;
        for (std::size_t i = 0; i < count; ++i) {
            const std::string_view piece = text(i);
            // memcpy is skipped for an empty piece, because an empty view may carry a null data
            // pointer.
            if (!piece.empty()) {
                std::memcpy(texts + end, piece.data(), piece.size());
            }
            end += piece.size();
            cells->set_end(i, end);
        }
        if (styled) {
            CellStyle* styles = cells->styles();
            for (std::size_t i = 0; i < count; ++i) {
                // The styles are constructed in place, since the block's storage is raw.
                new (styles + i) CellStyle(style(i));
            }
        }
        return holding(cells);
    }

    template <typename Text>
    static ReportRow unstyled(std::size_t count, const Text& text) {
        // built never calls the style callback when styled is false.
        return built(count, text, false, [](std::size_t) { return CellStyle{}; });
    }
};

namespace {

// Each cell's style, a plain one for an unstyled row.
auto styles_of(const ReportRow& row) {
    // The callback captures the row by reference, so it is valid only while that row is unchanged:
    // within one built call.
    return [&row](std::size_t column) {
        const CellStyle* style = row.style(column);
        return style == nullptr ? CellStyle{} : *style;
    };
}

auto texts_of(const ReportRow& row) {
    return [&row](std::size_t column) { return row.cell(column); };
}

}  // namespace

ReportRow::ReportRow(std::initializer_list<std::string_view> texts)
    : ReportRow(std::span<const std::string_view>(texts.begin(), texts.size())) {}

ReportRow::ReportRow(std::span<const std::string_view> texts)
    : ReportRow(Packing::unstyled(texts.size(), [&texts](std::size_t i) { return texts[i]; })) {}

ReportRow::ReportRow(const std::vector<std::string>& texts)
    : ReportRow(Packing::unstyled(
          texts.size(), [&texts](std::size_t i) { return std::string_view(texts[i]); })) {}

// Copying the word is enough for an inline or empty row. A block is then replaced by copy_of's
// result: the same block for shared cells, a fresh copy otherwise.
ReportRow::ReportRow(const ReportRow& other) : word_(other.word_) {
    if (RowCells* cells = Packing::block(other)) {
        Packing::point_at(*this, copy_of(cells));
    }
}

ReportRow& ReportRow::operator=(const ReportRow& other) {
    // The copy is built first and then move-assigned, so this row's old block is released only
    // after the copy succeeded.
    if (this != &other) {
        *this = ReportRow(other);
    }
    return *this;
}

ReportRow& ReportRow::operator=(ReportRow&& other) noexcept {
    if (this != &other) {
        // The old block is released before the row takes over the other's word; the moved-from row
        // is left with the all-zero word, an empty row.
        release(Packing::block(*this));
        word_ = std::exchange(other.word_, {});
    }
    return *this;
}

ReportRow::~ReportRow() {
    release(Packing::block(*this));
}

std::size_t ReportRow::size() const {
    if (Packing::holds_inline(*this)) {
        return 1;
    }
    const RowCells* cells = Packing::block(*this);
    return cells == nullptr ? 0 : cells->count;
}

std::string_view ReportRow::cell(std::size_t column) const {
    if (Packing::holds_inline(*this)) {
        // An inline row has one cell, so every other column reads as empty.
        return column == 0 ? std::string_view(word_.data() + 1, Packing::inline_size(*this))
                           : std::string_view();
    }
    const RowCells* cells = Packing::block(*this);
    return cells != nullptr && column < cells->count ? cells->cell(column) : std::string_view();
}

std::vector<std::string> ReportRow::texts() const {
    std::vector<std::string> texts;
    texts.reserve(size());
    for (std::size_t column = 0; column < size(); ++column) {
        texts.emplace_back(cell(column));
    }
    return texts;
}

// Texts are read through cell(), which returns empty past the end, so the new cells up to `column`
// are empty. A styled row stays styled, with plain styles on its new cells. For example, {"a"}
// with set(2, "x") becomes {"a", "", "x"}.
void ReportRow::set(std::size_t column, std::string_view text) {
    const auto texts = [this, column, text](std::size_t i) { return i == column ? text : cell(i); };
    *this =
        Packing::built(std::max(size(), column + 1), texts, !styles().empty(), styles_of(*this));
}

// Shrinking drops cells together with their styles. Shrinking to one short unstyled cell moves it
// inline, and a count of zero leaves an empty row.
void ReportRow::resize(std::size_t count) {
    *this = Packing::built(count, texts_of(*this), !styles().empty(), styles_of(*this));
}

std::span<const CellStyle> ReportRow::styles() const {
    const RowCells* cells = Packing::block(*this);
    // Inline and empty rows have no block, so they are never styled.
    if (cells == nullptr || !cells->styled()) {
        return {};
    }
    return {cells->styles(), cells->count};
}

const CellStyle* ReportRow::style(std::size_t column) const {
    const std::span<const CellStyle> all = styles();
    return column < all.size() ? &all[column] : nullptr;
}

void ReportRow::set_style(std::size_t column, CellStyle style) {
    // The copied callback still reads this row, so it gives the old styles until built returns;
    // cells that had no style get a plain one.
    const auto styles = [column, style, own = styles_of(*this)](std::size_t i) {
        return i == column ? style : own(i);
    };
    *this = Packing::built(std::max(size(), column + 1), texts_of(*this), true, styles);
}

void ReportRow::clear_styles() {
    // Rebuilding only a styled row avoids allocating a fresh block for a row that is already
    // unstyled.
    if (!styles().empty()) {
        *this = Packing::unstyled(size(), texts_of(*this));
    }
}

bool ReportRow::operator==(const ReportRow& other) const {
    // Styles compare as spans, so a row whose styles are all plain differs from one with the same
    // texts and no styles.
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
    RowCells* cells = Packing::block(*this);
    // The flag is set before the copy below, so that copy_of shares the block instead of
    // duplicating it; this write through a const method is why the call needs the row's lock.
    if (cells != nullptr && !cells->shared()) {
        cells->flags |= kShared;
    }
    SharedRow handle;
    // This copy assignment goes through copy_of: a block gains a holder, and an inline cell is
    // copied into the handle's own word.
    handle.row_ = *this;
    return handle;
}

const void* SharedRow::cells_id() const {
    // Null for an empty row or an inline cell.
    return ReportRow::Packing::block(row_);
}

}  // namespace quvolo::ui
