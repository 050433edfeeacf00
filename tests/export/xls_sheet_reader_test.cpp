#include "export/xls_sheet_reader.h"

#include <gtest/gtest.h>

#include "export/compound_file.h"
#include "export/export_list_view.h"
#include "export/little_endian.h"
#include "export_fixtures.h"
#include "text/codepage.h"

namespace quvolo {
namespace {

using testing::TextTable;

// The sheet the reader gives back, as UTF-8.
TextTable utf8_sheet(const SheetTexts& sheet) {
    TextTable table;
    for (const auto& row : sheet) {
        table.emplace_back();
        for (const std::string& cell : row) {
            table.back().push_back(gbk_to_utf8(cell));
        }
    }
    return table;
}

// Exports a list with our own writer and reads the file back.
std::optional<SheetTexts> round_trip(const std::vector<std::string>& titles, const TextTable& rows,
                                     std::string& error) {
    testing::TemporaryDirectory folder;
    const std::string path = folder.file("list.xls");
    const auto list = testing::gbk_list(titles, rows);
    EXPECT_TRUE(export_list_view(*list, path, {}));
    return read_xls_sheet(testing::file_contents(path), error);
}

TEST(XlsSheetReader, ReadsBackWhatTheExportWrote) {
    std::string wide;
    for (int i = 0; i < 5000; ++i) {
        wide += "价";  // 10,000 bytes of UTF-16: split over CONTINUE records
    }
    const std::vector<std::string> titles{"序号", "商品名称", "单价"};
    TextTable rows;
    for (int i = 0; i < 3000; ++i) {  // thousands of shared strings: the SST continues too
        rows.push_back(
            {std::to_string(i + 1), "商品 " + std::to_string(i), "0.0" + std::to_string(i)});
    }
    rows.push_back({"", wide, std::string(9000, 'a')});
    rows.push_back({"x", "", "café à"});  // below U+0100: one byte a character
    std::string error;
    const auto sheet = round_trip(titles, rows, error);
    ASSERT_TRUE(sheet) << error;
    TextTable expected{titles};
    expected.insert(expected.end(), rows.begin(), rows.end());
    EXPECT_EQ(utf8_sheet(*sheet), expected);
}

// A valid export to damage.
std::string exported_file() {
    testing::TemporaryDirectory folder;
    const std::string path = folder.file("list.xls");
    const auto list = testing::gbk_list({"a", "b"}, {{"1", "2"}, {"3", "4"}});
    EXPECT_TRUE(export_list_view(*list, path, {}));
    return testing::file_contents(path);
}

TEST(XlsSheetReader, RefusesBrokenFilesWithAReason) {
    const std::string good = exported_file();
    ASSERT_GT(good.size(), 2048u);
    std::string looped_fat = good;
    // The FAT's first sector is named in the header; point every entry at sector 0.
    const std::size_t fat_at = (get_u32(good, 0x4C) + 1) * 512;
    for (std::size_t i = 0; i < 128; ++i) {
        patch_u32(looped_fat, fat_at + 4 * i, 0);
    }
    std::string huge_fat = good;
    patch_u32(huge_fat, 0x2C, 0x7FFFFFFF);
    std::string bad_directory = good;
    patch_u32(bad_directory, 0x30, 0xFFFFFF00);
    std::string no_workbook = good;
    for (std::size_t at = 0; at + 16 <= no_workbook.size(); ++at) {
        if (no_workbook.compare(at, 16, std::string("W\0o\0r\0k\0b\0o\0o\0k\0", 16)) == 0) {
            no_workbook[at] = 'X';
        }
    }
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"text", "序号,商品名称\n1,金币\n"},
        {"header only", good.substr(0, 512)},
        {"cut in half", good.substr(0, good.size() / 2)},
        {"looping FAT", looped_fat},
        {"FAT larger than the file", huge_fat},
        {"directory outside the file", bad_directory},
        {"no workbook stream", no_workbook},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        EXPECT_FALSE(read_xls_sheet(c.bytes, error));
        EXPECT_FALSE(error.empty());
    }
}

// A workbook stream of the given records, wrapped as the writer wraps one.
std::string workbook_of(const std::vector<std::pair<std::uint16_t, std::string>>& records) {
    std::string stream;
    for (const auto& [type, data] : records) {
        put_u16(stream, type);
        put_u16(stream, static_cast<std::uint16_t>(data.size()));
        stream += data;
    }
    return compound_file_with_stream(u"Workbook", stream);
}

std::string bof(std::uint16_t substream) {
    std::string data;
    put_u16(data, 0x0600);
    put_u16(data, substream);
    data.append(12, '\0');
    return data;
}

std::string label_sst(std::uint16_t row, std::uint16_t column, std::uint32_t index) {
    std::string data;
    put_u16(data, row);
    put_u16(data, column);
    put_u16(data, 15);
    put_u32(data, index);
    return data;
}

// A compound document made by hand that keeps a short stream in the mini stream, as other
// programs write one: sector 0 the FAT, 1 the directory, 2 the mini FAT, 3 the mini stream.
std::string mini_stream_document(const std::string& stream) {
    constexpr std::uint32_t kFree = 0xFFFFFFFF, kEnd = 0xFFFFFFFE, kFatSector = 0xFFFFFFFD;
    const std::size_t mini_sectors = (stream.size() + 63) / 64;
    EXPECT_LE(mini_sectors, 8u);  // one sector of mini stream
    std::string file;
    file += std::string("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) + std::string(16, '\0');
    put_u16(file, 0x3E);
    put_u16(file, 3);
    put_u16(file, 0xFFFE);
    put_u16(file, 9);
    put_u16(file, 6);
    file.append(6, '\0');
    for (const std::uint32_t value : {0u, 1u, 1u, 0u, 4096u, 2u, 1u, kEnd, 0u}) {
        put_u32(file, value);  // directory sectors, FAT sectors, first directory, signature,
    }                          // cutoff, first mini FAT, mini FAT sectors, DIFAT, DIFAT sectors
    put_u32(file, 0);
    while (file.size() < 512) {
        put_u32(file, kFree);
    }
    for (const std::uint32_t next : {kFatSector, kEnd, kEnd, kEnd}) {
        put_u32(file, next);
    }
    while (file.size() < 1024) {
        put_u32(file, kFree);
    }
    const auto entry = [&file](std::u16string_view name, std::uint8_t type, std::uint32_t start,
                               std::uint32_t size) {
        const std::size_t at = file.size();
        for (const char16_t unit : name) {
            put_u16(file, unit);
        }
        file.resize(at + 0x40, '\0');
        put_u16(file, static_cast<std::uint16_t>(2 * (name.size() + 1)));
        put_u8(file, type);
        put_u8(file, 1);
        for (int i = 0; i < 3; ++i) {
            put_u32(file, kFree);  // no siblings, no child
        }
        file.resize(at + 0x74, '\0');
        put_u32(file, start);
        put_u32(file, size);
        file.resize(at + 128, '\0');
    };
    entry(u"Root Entry", 5, 3, static_cast<std::uint32_t>(mini_sectors * 64));
    entry(u"Workbook", 2, 0, static_cast<std::uint32_t>(stream.size()));
    file.resize(1536, '\0');
    for (std::size_t i = 0; i < 128; ++i) {
        put_u32(file, i + 1 < mini_sectors    ? static_cast<std::uint32_t>(i + 1)
                      : i + 1 == mini_sectors ? kEnd
                                              : kFree);
    }
    file += stream;
    file.resize(2048 + 512, '\0');
    return file;
}

TEST(XlsSheetReader, ReadsAShortWorkbookFromTheMiniStream) {
    std::string sst;
    put_u32(sst, 1);
    put_u32(sst, 1);
    put_u16(sst, 4);
    put_u8(sst, 1);
    sst += std::string("\xA4\x4E\x13\x66\x30\x57\x40\x57", 8);  // 交易地址 in UTF-16LE
    std::string stream;
    for (const auto& [type, data] :
         std::vector<std::pair<std::uint16_t, std::string>>{{0x0809, bof(0x0005)},
                                                            {0x00FC, sst},
                                                            {0x000A, ""},
                                                            {0x0809, bof(0x0010)},
                                                            {0x00FD, label_sst(0, 0, 0)},
                                                            {0x000A, ""}}) {
        put_u16(stream, type);
        put_u16(stream, static_cast<std::uint16_t>(data.size()));
        stream += data;
    }
    ASSERT_GT(stream.size(), 64u);  // two mini sectors, chained by the mini FAT
    std::string error;
    const auto sheet = read_xls_sheet(mini_stream_document(stream), error);
    ASSERT_TRUE(sheet) << error;
    EXPECT_EQ(utf8_sheet(*sheet), (TextTable{{"交易地址"}}));
}

TEST(XlsSheetReader, HostileCellsAreBoundedOrSkipped) {
    std::string sst;
    put_u32(sst, 1);
    put_u32(sst, 0xFFFFFFFF);  // claims four billion strings
    put_u16(sst, 2);
    put_u8(sst, 0);
    sst += "ok";
    std::vector<std::pair<std::uint16_t, std::string>> records{
        {0x0809, bof(0x0005)},
        {0x00FC, sst},
        {0x000A, ""},
        {0x0809, bof(0x0010)},
        {0x00FD, label_sst(0, 0, 0)},
        {0x00FD, label_sst(1, 1, 7)},  // no such string: skipped
        {0x00FD, label_sst(2, 0, 0)}};
    std::string error;
    auto sheet = read_xls_sheet(workbook_of(records), error);
    ASSERT_TRUE(sheet) << error;
    EXPECT_EQ(utf8_sheet(*sheet), (TextTable{{"ok"}, {}, {"ok"}}));

    // A cell in the last column of thousands of rows would make a sheet far larger than any
    // deal list; the reader stops with a reason instead of filling memory.
    records.resize(4);
    for (std::uint16_t row = 0; row < 9000; ++row) {
        records.push_back({0x00FD, label_sst(row, 255, 0)});
    }
    records.push_back({0x000A, ""});
    sheet = read_xls_sheet(workbook_of(records), error);
    EXPECT_FALSE(sheet);
    EXPECT_NE(error.find("larger"), std::string::npos) << error;
}

}  // namespace
}  // namespace quvolo
