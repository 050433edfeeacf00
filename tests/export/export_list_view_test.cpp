/*
 * Exports GBK report lists to .xls files with export_list_view and reads each file back through
 * read_xls, comparing the sheet with what the list holds. expected_sheet builds the cells expected
 * for a choice of columns, and expect_clean_workbook checks that the reader found one sheet with
 * text cells only and no warnings. Parameterized suites cover read-back cases, refusals and write
 * failures. Write failures run the export in a forked child that may lower its own file size limit
 * or privileges, and every refusal or failure must leave the directory and any earlier file
 * unchanged. One test calls biff8_workbook_stream directly to inspect the raw string bytes.
 */
#include "export/export_list_view.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <numeric>

#include "export/biff8_workbook.h"
#include "export_fixtures.h"
#include "text/codepage.h"
#include "ui/memory_captions.h"
#include "xls_reader.h"

namespace quvolo {
namespace {

using testing::file_contents;
using testing::gbk_list;
using testing::read_xls;
using testing::TemporaryDirectory;
using testing::TextTable;
using testing::write_contents;
using testing::XlsContents;

// Joins that many copies of piece; zero copies gives an empty string.
std::string repeated(std::string_view piece, std::size_t times) {
    std::string text;
    for (std::size_t i = 0; i < times; ++i) {
        text += piece;
    }
    return text;
}

// UTF-8 titles, converted to GBK by gbk_list like every other cell.
const std::vector<std::string> kDealTitles = {"序号", "商品名称", "游戏区服", "价格"};

// The cells as the list holds them: the chosen columns of every row, titles first.
TextTable expected_sheet(const std::vector<std::string>& titles, const TextTable& rows,
                         const std::vector<int>& columns) {
    // Row 0 starts out as the title row.
    TextTable sheet(1);
    // Columns may be reordered or repeated: {3, 0, 2} gives the titles 价格, 序号, 游戏区服.
    for (int c : columns) {
        sheet[0].push_back(titles[c]);
    }
    for (const auto& row : rows) {
        auto& out = sheet.emplace_back();
        for (int c : columns) {
            // A row shorter than a chosen column gives an empty cell there.
            out.push_back(c < static_cast<int>(row.size()) ? row[c] : "");
        }
    }
    return sheet;
}

// Indexes 0 to count - 1; for example, 4 gives {0, 1, 2, 3}.
std::vector<int> all_columns(std::size_t count) {
    std::vector<int> columns(count);
    std::iota(columns.begin(), columns.end(), 0);
    return columns;
}

void expect_clean_workbook(const XlsContents& book) {
    EXPECT_EQ(book.exit_status, 0) << book.unparsed;
    EXPECT_EQ(book.unparsed, "");
    // The streamed front() and [0] are read only when the check fails, so the container is
    // non-empty whenever they are read.
    EXPECT_TRUE(book.warnings.empty()) << book.warnings.front();
    EXPECT_EQ(book.sheets, 1);
    EXPECT_TRUE(book.non_text_cells.empty()) << "first non-text cell: " << book.non_text_cells[0];
    EXPECT_EQ(book.lookup, "ok");
}

// One read-back case: the list contents, the chosen columns, the sheet name given, and the name
// the reader must report.
struct ReadBackCase {
    std::string name;
    std::vector<std::string> titles;
    TextTable rows;
    std::vector<int> columns;  // empty: every column, without use_columns
    std::string sheet_name;    // UTF-8
    // In UTF-8, as read_xls reports it.
    std::string expected_sheet_name;
};

// Lets gtest print a case by its name rather than by its bytes.
void PrintTo(const ReadBackCase& c, std::ostream* os) {
    *os << c.name;
}

std::vector<ReadBackCase> read_back_cases() {
    const std::string long_mixed = repeated("汉字ABC", 60);  // 300 characters
    std::vector<ReadBackCase> cases = {
        {"every_kind_of_text",
         kDealTitles,
         {{"1", "金币10000个", "梦幻西游/电信一区/长安城", "￥12.50"},
          {"2", "玩家'小明'的号", "it's \"quoted\"", "O'Neil's"},
          {"3", "第一行\n第二行\r\n第三行", "tab\there", "a\\b\\\\c"},
          {"4", "  前后空格  ", "", "=1+1"},
          {"5", "00123", "1e5", "淺析嘰圽"},
          {"6", std::string(300, 'x'), long_mixed, "‰…—℃"}},
         {},
         "Lumora网market.example.com",
         "Lumora网market.example.com"},
        {"empty_list_gives_the_title_row", kDealTitles, {}, {}, "空表", "空表"},
        {"chosen_columns_in_chosen_order",
         kDealTitles,
         {{"1", "金币", "电信一区", "10"}, {"2", "装备", "网通二区", "20"}},
         {3, 0, 2},
         "价格表",
         "价格表"},
        {"a_column_may_appear_twice",
         kDealTitles,
         {{"1", "金币", "电信一区", "10"}},
         {1, 1},
         "重复",
         "重复"},
        {"sheet_name_made_valid",
         kDealTitles,
         {{"1", "金币", "电信一区", "10"}},
         {},
         "成交/未成交[2026]:*?\\淺析网站名称很长很长很长很长很长很长很长",
         "成交_未成交_2026_____淺析网站名称很长很长很长很长很"},
        {"empty_sheet_name", kDealTitles, {}, {}, "", "Sheet1"},
    };
    return cases;
}

class ReadBack : public ::testing::TestWithParam<ReadBackCase> {};

TEST_P(ReadBack, XlrdFindsTheSheetAsTheListHoldsIt) {
    const ReadBackCase& c = GetParam();
    TemporaryDirectory directory;
    const std::string path = directory.file("导出.xls");
    const auto list = gbk_list(c.titles, c.rows);
    // With no chosen columns the option is left unset, so the export takes every column.
    const bool use_columns = !c.columns.empty();
    ui::MemoryProgressBar progress;
    std::string reason;

    ASSERT_TRUE(export_list_view(
        *list, path,
        {.columns = use_columns ? std::optional<std::span<const int>>(c.columns) : std::nullopt,
         .sheet_name = utf8_to_gbk(c.sheet_name),
         .progress_bar = &progress},
        &reason))
        << gbk_to_utf8(reason);

    const XlsContents book = read_xls(path);
    expect_clean_workbook(book);
    EXPECT_EQ(book.sheet_name, c.expected_sheet_name);
    const auto columns = use_columns ? c.columns : all_columns(c.titles.size());
    const TextTable expected = expected_sheet(c.titles, c.rows, columns);
    EXPECT_EQ(book.row_count, static_cast<int>(expected.size()));
    EXPECT_EQ(book.column_count, static_cast<int>(columns.size()));
    EXPECT_EQ(book.rows, expected);
    // The progress bar counts data rows only, without the title row: two rows give a maximum and a
    // position of 2.
    EXPECT_EQ(progress.maximum(), static_cast<int>(c.rows.size()));
    EXPECT_EQ(progress.position(), static_cast<int>(c.rows.size()));
    // Only the exported file may remain, with no temporary files beside it.
    EXPECT_EQ(directory.entries(), std::vector<std::string>{"导出.xls"});
}

// Case names become test names, so they hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Workbooks, ReadBack, ::testing::ValuesIn(read_back_cases()),
                         [](const auto& info) { return info.param.name; });

TEST(ExportListView, WithoutSheetNameTheSheetIsSheet1) {
    TemporaryDirectory directory;
    const auto list = gbk_list(kDealTitles, {{"1", "金币", "电信一区", "10"}});
    // Default options carry no sheet name.
    ASSERT_TRUE(export_list_view(*list, directory.file("a.xls"), {}));
    EXPECT_EQ(read_xls(directory.file("a.xls")).sheet_name, "Sheet1");
}

TEST(ExportListView, RepeatedTextsAreStoredOnceAndCountedEveryTime) {
    TemporaryDirectory directory;
    TextTable rows;
    for (int i = 0; i < 50; ++i) {
        // i % 7 gives seven distinct sequence numbers over the 50 rows, and the two servers
        // alternate.
        rows.push_back({std::to_string(i % 7), "金币", i % 2 == 0 ? "电信一区" : "网通二区", "10"});
    }
    const auto list = gbk_list(kDealTitles, rows);
    ASSERT_TRUE(export_list_view(*list, directory.file("a.xls"), {.sheet_name = ""}));

    const XlsContents book = read_xls(directory.file("a.xls"));
    expect_clean_workbook(book);
    EXPECT_EQ(book.rows, expected_sheet(kDealTitles, rows, all_columns(4)));
    // 4 titles, 7 sequence numbers, one goods name, two servers; "10" is shared.
    EXPECT_EQ(book.shared_unique, 4 + 7 + 1 + 2 + 1);
    // Each of the 51 rows of 4 cells, titles included, is a label that refers to the shared table:
    // 204 references to 15 texts.
    EXPECT_EQ(book.shared_total, 51 * 4);
    EXPECT_EQ(book.label_cells, 51 * 4);
}

// Cells come from web pages: broken GBK must not break the workbook.
TEST(ExportListView, MalformedGbkStillGivesAWorkbook) {
    TemporaryDirectory directory;
    ui::MemoryReportList list({{.title = "A"}, {.title = "B"}, {.title = "C"}});
    // The cells hold bytes that are not whole GBK characters beside a valid cell; the export must
    // still succeed.
    list.replace_rows({{"\x81", utf8_to_gbk("金币"), "\xB0\xA1\xFF\xFF\xB0"}});
    ASSERT_TRUE(export_list_view(list, directory.file("a.xls"), {.sheet_name = ""}));

    const XlsContents book = read_xls(directory.file("a.xls"));
    expect_clean_workbook(book);
    ASSERT_EQ(book.rows.size(), 2u);
    ASSERT_EQ(book.rows[1].size(), 3u);
    // Whatever the broken cell turns into, it is not dropped.
    EXPECT_FALSE(book.rows[1][0].empty());
    EXPECT_EQ(book.rows[1][1], "金币");
    // The expected character takes three bytes in UTF-8, so only the start of the cell is
    // compared, and the broken bytes after it may read back as anything.
    EXPECT_EQ(book.rows[1][2].substr(0, 3), "啊");
}

// Long Chinese texts fill several CONTINUE records, with strings split across their bounds.
TEST(ExportListView, LongTextsSpanManyRecords) {
    TemporaryDirectory directory;
    TextTable rows;
    for (int i = 0; i < 400; ++i) {
        const std::string head = "第" + std::to_string(i) + "条：";
        // Lengths vary with (i * 37) % 200, from 1 to 200 repetitions, and the row prefix keeps
        // every text distinct.
        rows.push_back(
            {head + repeated("长文本汉字", 1 + (i * 37) % 200), head + "ascii text", head});
    }
    // Edge cells: 32767 x is one short of the 32768 that a Refusal case rejects, and 16383
    // two-character pieces plus one more character make 32767 characters.
    rows.push_back({repeated("满", 10000), repeated("x", 32767), repeated("边界", 16383) + "尾"});
    const std::vector<std::string> titles = {"内容", "备注", "序号"};
    const auto list = gbk_list(titles, rows);
    std::string reason;
    ASSERT_TRUE(export_list_view(*list, directory.file("long.xls"), {.sheet_name = ""}, &reason))
        << gbk_to_utf8(reason);

    const XlsContents book = read_xls(directory.file("long.xls"));
    expect_clean_workbook(book);
    EXPECT_EQ(book.rows, expected_sheet(titles, rows, all_columns(3)));
}

// Texts whose characters are all below U+0100 (ASCII, and "°±×÷éèüà" from GBK) go one byte
// a character, continued across record bounds with the flags of their own kind, beside UTF-16
// texts split the same way.
TEST(ExportListView, OneByteTextsSpanRecordsBesideUtf16Ones) {
    TemporaryDirectory directory;
    TextTable rows;
    for (int i = 0; i < 300; ++i) {
        // The appended index makes every text distinct, so none is shared and each is written in
        // full.
        rows.push_back({repeated("a", 1 + (i * 613) % 9000) + std::to_string(i),
                        repeated("°±×÷éèüà", 1 + (i * 41) % 700) + std::to_string(i),
                        repeated("汉", 1 + (i * 97) % 5000) + std::to_string(i)});
    }
    const std::vector<std::string> titles = {"ascii", "latin", "汉字"};
    const auto list = gbk_list(titles, rows);
    std::string reason;
    ASSERT_TRUE(export_list_view(*list, directory.file("bytes.xls"), {.sheet_name = ""}, &reason))
        << gbk_to_utf8(reason);

    const XlsContents book = read_xls(directory.file("bytes.xls"));
    expect_clean_workbook(book);
    EXPECT_EQ(book.rows, expected_sheet(titles, rows, all_columns(3)));
}

TEST(Biff8Workbook, StringsBelowU0100AreStoredCompressed) {
    // Builds the workbook stream in memory from a string table and cells that index into it,
    // without writing a file.
    const TextWorkbook book{.sheet_name = u"S",
                            .strings = {u"plain ascii", u"°é×", u"汉字", u""},
                            .column_count = 1,
                            .cells = {0, 1, 2, 3}};
    const std::string stream = biff8_workbook_stream(book);
    const auto holds = [&stream](std::string_view bytes) {
        return stream.find(bytes) != std::string::npos;
    };
    // Length, flags (0 compressed, 1 UTF-16), characters.
    EXPECT_TRUE(holds(std::string_view("\x0b\x00\x00plain ascii", 14)));
    // Three characters below U+0100 with flag 0 take one byte each: 2 + 1 + 3 = 6.
    EXPECT_TRUE(holds(std::string_view("\x03\x00\x00\xb0\xe9\xd7", 6)));
    // Two characters with flag 1 take two bytes each: 2 + 1 + 4 = 7.
    EXPECT_TRUE(holds(std::string_view("\x02\x00\x01\x49\x6c\x57\x5b", 7)));
}

// The most rows a sheet holds; the table of unique texts grows past what the first
// 109 allocation sectors of the container can map.
TEST(ExportListView, AFullSheetIsWritten) {
    TemporaryDirectory directory;
    // 65535 is the most rows the export accepts; one more is refused in the Refusal cases.
    constexpr int kRows = 65535;
    TextTable rows;
    rows.reserve(kRows);
    for (int i = 0; i < kRows; ++i) {
        rows.push_back({"梦幻西游电信一区长安城商品编号" + std::to_string(100000 + i) +
                        "号：五千万金币，安全快速，秒发货，支持验货，欢迎选购本店其他商品"});
    }
    const auto list = gbk_list({"商品"}, rows);
    ui::MemoryProgressBar progress;
    ASSERT_TRUE(export_list_view(*list, directory.file("full.xls"),
                                 {.sheet_name = "", .progress_bar = &progress}));

    // 109 FAT sectors of 128 entries each map 109 × 128 × 512 = 7,143,424 bytes, and the file must
    // be larger than that.
    EXPECT_GT(std::filesystem::file_size(directory.file("full.xls")), 109u * 128 * 512);
    const XlsContents book = read_xls(directory.file("full.xls"));
    expect_clean_workbook(book);
    EXPECT_EQ(book.rows, expected_sheet({"商品"}, rows, {0}));
    EXPECT_EQ(progress.position(), kRows);
}

// One refused export: the list has two columns and row_count rows holding cell and "b".
struct RefusalCase {
    std::string name;
    std::size_t row_count;
    std::vector<int> columns;
    std::string cell;  // UTF-8, in every row
    // UTF-8 text that the GBK reason must contain.
    std::string reason_mentions;
};

void PrintTo(const RefusalCase& c, std::ostream* os) {
    *os << c.name;
}

class Refusal : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(Refusal, NothingIsWrittenAndTheReasonSaysWhy) {
    const RefusalCase& c = GetParam();
    TemporaryDirectory directory;
    const std::vector<ui::ReportRow> rows(c.row_count, ui::ReportRow{utf8_to_gbk(c.cell), "b"});
    ui::MemoryReportList list({{.title = "A"}, {.title = "B"}});
    list.replace_rows(rows);
    ui::MemoryProgressBar progress;
    std::string reason;

    EXPECT_FALSE(export_list_view(
        list, directory.file("x.xls"),
        {.columns = c.columns, .sheet_name = "", .progress_bar = &progress}, &reason));
    EXPECT_NE(gbk_to_utf8(reason).find(c.reason_mentions), std::string::npos)
        << gbk_to_utf8(reason);
    // A refused export leaves no file at all.
    EXPECT_TRUE(directory.entries().empty());
}

// Each limit is tested one past it: 65536 rows, 32768 characters and 257 columns.
INSTANTIATE_TEST_SUITE_P(
    Lists, Refusal,
    ::testing::Values(
        RefusalCase{"more_rows_than_a_sheet_holds", 65536, {0, 1}, "a", "65535"},
        RefusalCase{
            "text_longer_than_a_cell_holds", 3, {1, 0}, std::string(32768, 'x'), "第2行第2列"},
        RefusalCase{"column_the_list_lacks", 1, {0, 2}, "a", "第2列"},
        RefusalCase{"negative_column", 1, {-1}, "a", "第-1列"},
        RefusalCase{"no_columns", 1, {}, "a", "没有要导出的列"},
        RefusalCase{"more_columns_than_a_sheet_holds", 1, std::vector<int>(257, 0), "a", "256"}),
    [](const auto& info) { return info.param.name; });

// A bar that the options do not name keeps its values.
TEST(ExportListView, ProgressBarLeftAloneWhenNotUsed) {
    TemporaryDirectory directory;
    const auto list = gbk_list(kDealTitles, {{"1", "2", "3", "4"}, {"5", "6", "7", "8"}});
    ui::MemoryProgressBar progress;
    progress.set_maximum(9);
    progress.set_position(4);
    ASSERT_TRUE(export_list_view(*list, directory.file("a.xls"), {.sheet_name = ""}));
    EXPECT_EQ(progress.maximum(), 9);
    EXPECT_EQ(progress.position(), 4);
}

TEST(ExportListView, ReplacesAnExistingFile) {
    TemporaryDirectory directory;
    const std::string path = directory.file("a.xls");
    // The new export must replace this content, with no second file left beside it.
    write_contents(path, "an older file");
    const auto list = gbk_list(kDealTitles, {{"1", "金币", "电信一区", "10"}});
    ASSERT_TRUE(export_list_view(*list, path, {.sheet_name = ""}));
    EXPECT_EQ(read_xls(path).rows,
              expected_sheet(kDealTitles, {{"1", "金币", "电信一区", "10"}}, all_columns(4)));
    EXPECT_EQ(directory.entries(), std::vector<std::string>{"a.xls"});
}

// The write failures below run in a child process, which may lower its own limits and
// privileges; its exit status tells whether the export failed with a reason.
int export_in_child(const std::string& path, const std::function<void()>& restrict) {
    const pid_t child = ::fork();
    // Only the child restricts itself and exports, and it leaves through _exit so that the
    // parent's atexit handlers and static destructors do not run in it.
    if (child == 0) {
        restrict();
        TextTable rows(200, {"梦幻西游", "电信一区", "长安城", "金币一万个"});
        const auto list = gbk_list(kDealTitles, rows);
        std::string reason;
        // The child exits with 0 only when the export failed and gave a reason; a success, or a
        // failure without a reason, gives 1.
        const bool written = export_list_view(*list, path, {.sheet_name = ""}, &reason);
        ::_exit(!written && !reason.empty() ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // 128 stands for a child that did not exit normally, such as one ended by a signal, so it
    // never matches the expected 0.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128;
}

struct WriteFailureCase {
    std::string name;
    // Prepares the directory and returns the target path.
    std::function<std::string(const TemporaryDirectory&)> prepare;
    // Runs in the child before the export.
    std::function<void()> restrict_child;
};

void PrintTo(const WriteFailureCase& c, std::ostream* os) {
    *os << c.name;
}

std::vector<WriteFailureCase> write_failure_cases() {
    const auto no_restriction = [] {};
    return {
        {"read_only_directory",
         [](const TemporaryDirectory& d) {
             ::chmod(d.path().c_str(), 0755);
             ::mkdir(d.file("ro").c_str(), 0555);
             // The scratch directory is opened to others so that a child running as nobody can
             // reach ro, whose own 0555 mode then blocks the write.
             return d.file("ro") + "/a.xls";
         },
         [] {
             // Permissions do not bind the superuser; export as nobody instead.
             if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) {
                 ::_exit(2);
             }
         }},
        {"missing_directory", [](const TemporaryDirectory& d) { return d.file("none/a.xls"); },
         no_restriction},
        {"target_is_a_directory",
         [](const TemporaryDirectory& d) {
             ::mkdir(d.file("a.xls").c_str(), 0755);
             // A directory already has the target name, so no file can take it.
             return d.file("a.xls");
         },
         no_restriction},
        {"disk_full_halfway",
         [](const TemporaryDirectory& d) {
             // The earlier export must still be there, unchanged, after the failed one.
             write_contents(d.file("a.xls"), "the previous export");
             return d.file("a.xls");
         },
         [] {
             ::signal(SIGXFSZ, SIG_IGN);
             // Writes past 6000 bytes fail; ignoring SIGXFSZ makes them return an error instead of
             // ending the child.
             const rlimit limit{.rlim_cur = 6000, .rlim_max = 6000};
             ::setrlimit(RLIMIT_FSIZE, &limit);
         }},
    };
}

class WriteFailure : public ::testing::TestWithParam<WriteFailureCase> {};

// The entries and the target's contents are taken before the export and compared after it.
TEST_P(WriteFailure, IsReportedAndLeavesNothingNew) {
    const WriteFailureCase& c = GetParam();
    TemporaryDirectory directory;
    const std::string path = c.prepare(directory);
    const std::vector<std::string> before = directory.entries();
    const std::string old_contents = file_contents(path);

    // 0 means the child's export failed and gave a reason.
    EXPECT_EQ(export_in_child(path, c.restrict_child), 0);
    EXPECT_EQ(directory.entries(), before);
    EXPECT_EQ(file_contents(path), old_contents);
}

INSTANTIATE_TEST_SUITE_P(Targets, WriteFailure, ::testing::ValuesIn(write_failure_cases()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace quvolo
