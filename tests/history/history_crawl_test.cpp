/*
 * Runs the deal crawl against a local demo marketplace and checks what reaches the price history.
 * Deals seen on two days are stored once each, with per-day counts. A list exported to xls and
 * imported again gives the same daily figures as the crawl that recorded it. A history file that
 * is not a database still lets the crawl finish, and the history caption reports why. DemoCrawl
 * holds what one crawl needs; crawl must run before collect reads the deal list.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>

#include "app/catalogue.h"
#include "app/deal_tab_handlers.h"
#include "app/hosts.h"
#include "app/program_history.h"
#include "deals/crawl_deals.h"
#include "deals/deal_list_import.h"
#include "demo/demo_marketplace.h"
#include "export/export_list_view.h"
#include "files/read_small_file.h"
#include "history/day_number.h"
#include "history/history_store.h"
#include "history_fixtures.h"
#include "net/curl_web_source.h"
#include "temporary_path.h"
#include "text/codepage.h"
#include "ui/scaled_pacer.h"
#include "ui/scripted_desktop.h"

namespace quvolo {
namespace {

using testing::HistoryFile;

// The demo marketplace as it stands on one day.
std::unique_ptr<demo::DemoMarketplace> demo_on(demo::CalendarDate today) {
    demo::DemoOptions options;
    // The day decides which deals the demo lists and their times, so two days give lists that
    // overlap.
    options.today = today;
    return demo::DemoMarketplace::start(options);
}

// A crawl of the first game of a demo's catalogue through the deal logic, on the test's
// thread, with no pauses.
struct DemoCrawl {
    MainWindowControls c;
    CurlWebSource web;
    ui::ScriptedDesktop desktop;
    ui::ScaledPacer pacer{0};
    DealCrawlState state;

    std::string crawl(const demo::DemoMarketplace& demo, history::HistoryRecorder* recorder) {
        const Hosts hosts = hosts_all_at(demo.base_url());
        load_catalogue_now(hosts.catalogue, c);
        c.deal.游戏列表_游戏名_显.select(0);
        // Selecting row 0 in both lists makes the crawl take the first game; item 0 of the second
        // list is returned as the game key for the history.
        c.deal.游戏列表_游戏名_编号.select(0);
        state.claim();
        DealCrawlEnvironment environment{hosts.trading, pages_of(web), desktop, pacer, {}};
        // Handing the recorder here is what sends the crawl's deals to the history; the first test
        // shares one recorder across both days.
        environment.history = recorder;
        crawl_deals(deal_crawl_controls(c), state, environment);
        // crawl_deals runs on this thread, so the state must be finished by the time it returns.
        EXPECT_TRUE(state.finished);
        return c.deal.游戏列表_游戏名_编号.item(0);
    }

    // Each deal of the list by its page path, with its day ("YY-MM-DD" as the cell shows it).
    void collect(std::map<std::string, std::string>& days) const {
        const auto rows = c.deal.成交信息.shared_rows();
        for (const auto& row : rows) {
            const std::string address(row->cell(kDealAddressColumn));
            const std::string path = address.substr(address.find('/', address.find("://") + 3));
            // The first eight characters are the YY-MM-DD part; the test later prefixes "20" to
            // match day_text.
            days[path] = row->cell(kDealTimeColumn).substr(0, 8);
        }
    }
};

history::Target game_target(const std::string& game) {
    history::Target target;
    target.game = game;
    return target;
}

TEST(HistoryOfCrawls, TwoCrawlsOnDifferentDaysKeepEachDealOnceAndBothDaysFigures) {
    HistoryFile file("history-two-crawls");
    history::HistoryStore store(file.path());
    // No failure report is passed, so a write failure would show only as missing figures.
    history::HistoryRecorder recorder(store, nullptr);
    std::map<std::string, std::string> expected;  // the deals both lists showed, by path
    std::string game;
    std::size_t first_rows = 0;
    for (const demo::CalendarDate today :
         {demo::CalendarDate{2025, 5, 14}, demo::CalendarDate{2025, 5, 16}}) {
        const auto demo = demo_on(today);  // another port each day: the key is the path
        ASSERT_TRUE(demo);
        DemoCrawl crawl;
        game = crawl.crawl(*demo, &recorder);
        crawl.collect(expected);
        // Keeps the first day's row count; on later passes it is already nonzero and stays.
        first_rows = first_rows ? first_rows : crawl.c.deal.成交信息.row_count();
    }
    // Waits until the worker has written every page before the store is read.
    recorder.flush();
    // The map is keyed by path, so a deal in both lists counts once; more keys than the first
    // list's rows means the second day added deals.
    ASSERT_GT(expected.size(), first_rows);  // the second day brought new deals…
    std::map<std::string, std::int64_t> per_day;
    for (const auto& [path, day] : expected) {
        // "20" plus "YY-MM-DD" gives the four-digit-year text day_text returns, so the two maps
        // compare key by key.
        ++per_day["20" + day];
    }
    std::string error;
    const auto figures =
        store.figures(game_target(game), 400, history::day_number(2025, 5, 16), error);
    ASSERT_TRUE(figures) << error;
    // Equal to the number of distinct paths, so a deal seen on both days was stored only once.
    EXPECT_EQ(figures->window.deals, static_cast<std::int64_t>(expected.size()));
    std::map<std::string, std::int64_t> kept;
    for (const auto& day : figures->days) {
        kept[history::day_text(day.day)] = day.deals;
    }
    EXPECT_EQ(kept, per_day);
    // …and the day only the second crawl saw is there with the days both saw.
    EXPECT_TRUE(kept.contains("2025-05-15"));
    EXPECT_TRUE(kept.contains("2025-05-13"));
}

TEST(HistoryOfCrawls, AnExportedDealListImportsToTheSameFigures) {
    const auto demo = demo_on({2025, 5, 14});
    ASSERT_TRUE(demo);
    // Two files, so the crawl's figures and the import's are computed independently.
    HistoryFile crawled_file("history-crawled"), imported_file("history-imported");
    history::HistoryStore crawled(crawled_file.path()), imported(imported_file.path());
    DemoCrawl crawl;
    std::string game;
    {
        // The recorder's scope ends before the figures are read, and ending it writes what it
        // queued.
        history::HistoryRecorder recorder(crawled, nullptr);
        game = crawl.crawl(*demo, &recorder);
    }
    const std::filesystem::path xls = testing::temporary_path("history-export.xls");
    ASSERT_TRUE(export_list_view(crawl.c.deal.成交信息, xls.string(), {}));
    std::string error;
    // A limit of 64 << 20, that is 67108864 bytes.
    const auto bytes = read_small_file(xls.string(), 64 << 20, error);
    // Removed before the assertion, so a failed read still leaves no file behind.
    std::filesystem::remove(xls);
    ASSERT_TRUE(bytes) << error;
    const auto sheet = read_xls_sheet(*bytes, error);
    ASSERT_TRUE(sheet) << error;
    const auto rows = deal_rows_of_sheet(*sheet, error);
    ASSERT_TRUE(rows) << error;
    ASSERT_EQ(rows->size(), crawl.c.deal.成交信息.row_count());
    std::vector<history::DealRecord> deals;
    for (const DealRowCells& row : *rows) {
        // Each exported row is expected to convert, and the game key comes from the crawl.
        deals.push_back(*deal_record(row, {game}));
    }
    ASSERT_TRUE(imported.write_deals(deals, error)) << error;

    const history::DayNumber today = history::day_number(2025, 5, 14);
    const auto from_crawl = crawled.figures(game_target(game), 90, today, error);
    const auto from_import = imported.figures(game_target(game), 90, today, error);
    ASSERT_TRUE(from_crawl && from_import) << error;
    ASSERT_FALSE(from_crawl->days.empty());
    ASSERT_EQ(from_import->days.size(), from_crawl->days.size());
    // The days are compared in order; sums use a tolerance because they are doubles.
    for (std::size_t i = 0; i < from_crawl->days.size(); ++i) {
        const auto& a = from_crawl->days[i];
        const auto& b = from_import->days[i];
        EXPECT_EQ(a.day, b.day);
        EXPECT_EQ(a.deals, b.deals);
        EXPECT_DOUBLE_EQ(a.sum, b.sum);
        EXPECT_EQ(a.median, b.median);
        EXPECT_EQ(a.p90, b.p90);
    }
}

TEST(HistoryOfCrawls, ACrawlIntoAnUnwritableHistoryFinishesAndTheNoticeSaysWhy) {
    const auto demo = demo_on({2025, 5, 14});
    ASSERT_TRUE(demo);
    HistoryFile corrupt("history-corrupt-config");
    {
        std::ofstream garbage(corrupt.path(), std::ios::binary);
        // Ten thousand 'z' bytes, which SQLite does not accept as a database.
        garbage << std::string(10000, 'z');
    }
    const std::filesystem::path config = testing::temporary_path("history-config.ini");
    {
        std::ofstream ini(config);
        // Points the history section at the corrupt file.
        ini << "[history]\npath=" << corrupt.path().string() << "\n";
    }
    DemoCrawl crawl;
    {
        const auto history = open_program_history({config, "/nonexistent"}, crawl.c.历史状态);
        ASSERT_TRUE(history);
        crawl.crawl(*demo, &history->recorder);
        // Waits for the failed write, so its notice is set before the caption is read.
        history->recorder.flush();
    }
    std::filesystem::remove(config);
    EXPECT_GT(crawl.c.deal.成交信息.row_count(), 0);
    // rfind at 0 tests for a prefix: the status caption starts with the finished text, so the
    // crawl ended normally despite the history failure. Captions are GBK and are converted first.
    EXPECT_EQ(gbk_to_utf8(crawl.c.状态.caption()).rfind("查询完毕！", 0), 0u);
    const std::string notice = gbk_to_utf8(crawl.c.历史状态.caption());
    EXPECT_EQ(notice.rfind("价格历史写入失败：", 0), 0u) << notice;
    // The notice carries SQLite's own reason.
    EXPECT_NE(notice.find("not a database"), std::string::npos) << notice;
}

TEST(ProgramHistoryFile, ConfigTurnsTheHistoryOffOrMovesIt) {
    // Only a path; history_file computes names from it and touches no file.
    const std::filesystem::path data = "/home/u/.local/share/Lumora/Quvolo";
    const struct {
        const char* ini;
        std::optional<std::filesystem::path> file;
    } cases[] = {
        {"", data / "history.sqlite"},
        {"[history]\nenabled=1\n", data / "history.sqlite"},
        {"[history]\nenabled=0\n", std::nullopt},
        {"[history]\nenabled=0\npath=/tmp/h.sqlite\n", std::nullopt},
        {"[history]\npath=/tmp/h.sqlite\n", "/tmp/h.sqlite"},
        {"[history]\npath=\n", data / "history.sqlite"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ini);
        // An empty config or an empty path gives the default file in the data folder, enabled=0
        // turns history off even when a path is given, and a path alone moves the file.
        EXPECT_EQ(history_file(IniFile::parse(c.ini), data), c.file);
    }
}

}  // namespace
}  // namespace quvolo
