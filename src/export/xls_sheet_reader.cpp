/*
 * Reads the text cells of the first worksheet from the bytes of a BIFF8 workbook.
 * compound_file_stream extracts the "Workbook" stream, and records_of splits it into type and
 * length records. An SST record met before the first worksheet BOF is decoded by shared_strings,
 * with ContinuedBytes joining its CONTINUE records; a later SST replaces an earlier one. The
 * records after that BOF, up to EOF, become cells: LABELSST through its index into the shared
 * strings, LABEL through its own string. SheetBuilder places them in rows and stops once the grid
 * passes kMostReadCells.
 */
#include "export/xls_sheet_reader.h"

#include <algorithm>
#include <cstdint>

#include "export/biff8_records.h"
#include "export/biff8_workbook.h"
#include "export/compound_file_reader.h"
#include "export/little_endian.h"
#include "text/codepage.h"

namespace quvolo {
namespace {

using namespace biff8;

// data views the stream, which stays alive in read_xls_sheet for as long as the records are used.
struct Record {
    std::uint16_t type;
    std::string_view data;
};

std::vector<Record> records_of(std::string_view stream) {
    std::vector<Record> records;
    // Each header is a u16 type and a u16 length. With a length of 16 at offset 0, the data is
    // bytes 4 to 19 and the next record starts at 20.
    for (std::size_t at = 0; at + 4 <= stream.size();) {
        const std::uint16_t type = get_u16(stream, at);
        const std::size_t length = get_u16(stream, at + 2);
        if (at + 4 + length > stream.size()) {
            break;  // cut short: what came before still counts
        }
        records.push_back({type, stream.substr(at + 4, length)});
        at += 4 + length;
    }
    return records;
}

// The bytes of a record and its CONTINUE records read as one, with the places where a new
// record begins: a string's characters continued there start again with a flags byte.
class ContinuedBytes {
  public:
    void add(std::string_view piece) {
        starts_.push_back(bytes_.size());
        bytes_.append(piece);
    }
    // at_ never passes bytes_.size(): reads follow has checks, skip clamps, and a jump lands on a
    // boundary. So the subtraction cannot wrap.
    bool has(std::size_t count) const { return count <= bytes_.size() - at_; }
    std::uint8_t u8() { return static_cast<std::uint8_t>(bytes_[at_++]); }
    std::uint16_t u16() {
        const std::uint16_t value = get_u16(bytes_, at_);
        at_ += 2;
        return value;
    }
    std::uint32_t u32() {
        const std::uint32_t value = get_u32(bytes_, at_);
        at_ += 4;
        return value;
    }
    void skip(std::size_t count) { at_ += std::min(count, bytes_.size() - at_); }
    // The starts are ascending: a hostile stream of many short records costs a search each.
    bool at_record_start() const {
        // Offset 0 is the first record's start, and reading there is not a continuation.
        return at_ != 0 && std::binary_search(starts_.begin(), starts_.end(), at_);
    }
    std::size_t next_start() const {
        const auto next = std::upper_bound(starts_.begin(), starts_.end(), at_);
        // After the last record start, the end of the bytes is the boundary.
        return next == starts_.end() ? bytes_.size() : *next;
    }

    // An XLUnicodeRichExtendedString as UTF-16LE bytes; false when the bytes end inside it.
    bool rich_string(std::string& utf16) {
        if (!has(3)) {
            return false;
        }
        std::size_t characters = u16();
        std::uint8_t flags = u8();
        // Per these flags, 0x08 adds a u16 run count, 0x04 adds a u32 extension size, and 0x01
        // (below) selects two-byte characters.
        const std::size_t runs = (flags & 0x08) && has(2) ? u16() : 0;
        const std::size_t extension = (flags & 0x04) && has(4) ? u32() : 0;
        utf16.clear();
        while (characters > 0) {
            // Suppose 10 one-byte characters have 4 bytes before the boundary. Then 4 are taken,
            // at_ jumps to the boundary, a fresh flags byte is read, and the other 6 use that
            // byte's width.
            if (at_record_start()) {
                if (!has(1)) {
                    return false;
                }
                flags = u8();
            }
            const std::size_t width = (flags & 0x01) ? 2 : 1;
            const std::size_t boundary = next_start();
            const std::size_t room = (boundary - at_) / width;
            const std::size_t take = std::min(characters, room);
            // Zero happens at the end of the bytes, or with one byte left for a two-byte
            // character. Returning here stops an endless loop.
            if (take == 0) {
                return false;
            }
            for (std::size_t i = 0; i < take; ++i) {
                utf16.push_back(static_cast<char>(bytes_[at_]));
                // One-byte characters become UTF-16 with a zero high byte.
                utf16.push_back(width == 2 ? bytes_[at_ + 1] : '\0');
                at_ += width;
            }
            characters -= take;
            // A character never splits; bytes left before the next record are not ours.
            if (characters > 0) {
                at_ = boundary;
            }
        }
        // Each run is 4 bytes. Both skips stop at the end of the bytes.
        skip(4 * runs);
        skip(extension);
        return true;
    }

  private:
    std::string bytes_;
    std::vector<std::size_t> starts_;
    std::size_t at_ = 0;
};

// The shared strings of the SST record at `index` and the CONTINUE records behind it. Each
// string takes at least three bytes, so their number is bounded by the stream.
std::vector<std::string> shared_strings(const std::vector<Record>& records, std::size_t index) {
    ContinuedBytes bytes;
    bytes.add(records[index].data);
    for (std::size_t next = index + 1; next < records.size() && records[next].type == kContinue;
         ++next) {
        bytes.add(records[next].data);
    }
    std::vector<std::string> strings;
    if (!bytes.has(8)) {
        return strings;
    }
    // The first u32 is read past; only the second bounds how many strings are read.
    bytes.u32();
    const std::uint32_t unique = bytes.u32();
    std::string utf16;
    // Reading stops at the first string that runs past the end. LABELSST indexes beyond the
    // strings kept are then dropped as cells.
    for (std::uint32_t i = 0; i < unique && bytes.rich_string(utf16); ++i) {
        strings.push_back(from_utf16(utf16));
    }
    return strings;
}

// A LABEL record's ShortXLUnicodeString-like text: u16 characters, flags, characters.
std::optional<std::string> label_text(std::string_view data) {
    // Row, column and two more bytes make 6, plus a u16 count and a flags byte: 9 at least.
    if (data.size() < 9) {
        return std::nullopt;
    }
    ContinuedBytes bytes;
    // A single piece has only the start 0, so this string is never treated as continued.
    bytes.add(data.substr(6));
    std::string utf16;
    if (!bytes.rich_string(utf16)) {
        return std::nullopt;
    }
    return from_utf16(utf16);
}

class SheetBuilder {
  public:
    explicit SheetBuilder(std::string& error) : error_(error) {}

    bool put(std::size_t row, std::size_t column, std::string text) {
        if (row >= static_cast<std::size_t>(kBiff8MaxRows) ||
            column >= static_cast<std::size_t>(kBiff8MaxColumns)) {
            // Out-of-range cells are dropped without failing the read.
            return true;  // not a cell any sheet can have; skipped
        }
        if (row >= sheet_.size()) {
            // New rows count one each, new slots one each. put(2, 3) on an empty sheet adds 3 for
            // the rows, then 4 for row 2's cells: 7.
            cells_ += row + 1 - sheet_.size();
            sheet_.resize(row + 1);
        }
        std::vector<std::string>& cells = sheet_[row];
        if (column >= cells.size()) {
            cells_ += column + 1 - cells.size();
            cells.resize(column + 1);
        }
        // Checked after growing; on false the caller discards the whole sheet.
        if (cells_ > kMostReadCells) {
            error_ = "the sheet is larger than a deal list";
            return false;
        }
        cells[column] = std::move(text);
        return true;
    }
    SheetTexts take() { return std::move(sheet_); }

  private:
    std::string& error_;
    SheetTexts sheet_;
    std::size_t cells_ = 0;
};

}  // namespace

std::optional<SheetTexts> read_xls_sheet(std::string_view file, std::string& error) {
    // On failure, compound_file_stream has set error.
    std::optional<std::string> stream = compound_file_stream(file, u"Workbook", error);
    if (!stream) {
        return std::nullopt;
    }
    const std::vector<Record> records = records_of(*stream);
    std::vector<std::string> strings;
    std::size_t at = 0;
    for (; at < records.size(); ++at) {
        const Record& record = records[at];
        if (record.type == kSst) {
            strings = shared_strings(records, at);
        } else if (record.type == kBof && record.data.size() >= 4 &&
                   get_u16(record.data, 2) == kWorksheetSubstream) {
            break;
        }
    }
    // The loop ran to the end without meeting a worksheet BOF.
    if (at == records.size()) {
        error = "the workbook holds no worksheet";
        return std::nullopt;
    }
    SheetBuilder sheet(error);
    // A missing EOF ends the sheet at the end of the stream.
    for (++at; at < records.size() && records[at].type != kEof; ++at) {
        const Record& record = records[at];
        // Every record here needs 4 bytes for row and column; records of fewer than 6 bytes are
        // passed over.
        if (record.data.size() < 6) {
            continue;
        }
        const std::size_t row = get_u16(record.data, 0);
        const std::size_t column = get_u16(record.data, 2);
        std::optional<std::string> text;
        if (record.type == kLabelSst && record.data.size() >= 10) {
            // An index outside the shared strings leaves text empty, so the cell is skipped.
            const std::uint32_t index = get_u32(record.data, 6);
            if (index < strings.size()) {
                text = strings[index];
            }
        } else if (record.type == kLabel) {
            text = label_text(record.data);
        }
        // put fails only when the cell bound is passed.
        if (text && !sheet.put(row, column, std::move(*text))) {
            return std::nullopt;
        }
    }
    return sheet.take();
}

}  // namespace quvolo
