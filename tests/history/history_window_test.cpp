/*
 * Runs the whole window program with its price-history path pointing at a file that SQLite cannot
 * open as a database. It then drives a deal crawl through the UI and checks that the crawl still
 * completes and fills the deal table, while a status-bar label reports the write failure with
 * SQLite's message. The program lives in an inner block so that it is destroyed before the
 * temporary folder is removed.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <fstream>

#include "app/start_up.h"
#include "event_wait.h"
#include "qt/gbk_qstring.h"
#include "qt/window_program.h"
#include "text/gbk_literal.h"

namespace quvolo::qt {
namespace {

// The window program with a price history in a file that is no database: a crawl goes on to
// its end while the status bar says why nothing was kept.
TEST(HistoryWindow, ACrawlIntoAnUnwritableHistoryEndsAndTheStatusBarSaysWhy) {
    // The process id keeps parallel test runs from sharing a folder.
    const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                         ("quvolo-history-window-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const std::filesystem::path history = folder / "history.sqlite";
    // Ten thousand filler bytes give SQLite a file it rejects as "not a database".
    std::ofstream(history, std::ios::binary) << std::string(10000, 'z');
    std::ofstream(folder / "config.ini") << "[history]\npath=" << history.string() << "\n";
    {
        const HostSetup setup = set_up_hosts(folder / "config.ini");
        // HistorySource reads the [history] path from the config written above.
        WindowProgram program(setup.hosts, {.files = folder}, 0.0,
                              HistorySource{folder / "config.ini", folder / "data"});
        ASSERT_TRUE(program.history);
        program.window.show();
        MainWindowControls& controls = program.controls;
        // Waits until the timer has been started, then sets its period to 0 so that it no longer
        // runs during the test.
        ASSERT_TRUE(process_events_until([&] { return controls.update.时钟1.period() != 0; }));
        controls.update.时钟1.set_period(0);
        ASSERT_TRUE(process_events_until(
            [&] { return controls.状态条1.part(1) == GBK("游戏名 列表载入完成！"); },
            std::chrono::seconds(60)));
        auto* games = program.window.findChild<QListWidget*>(QStringLiteral("游戏列表_游戏名_显"));
        ASSERT_TRUE(games);
        // The list fills asynchronously after the status message, so its rows are awaited
        // separately before the click.
        ASSERT_TRUE(process_events_until([&] { return games->count() > 0; }));
        QTest::mouseClick(games->viewport(), Qt::LeftButton, {},
                          games->visualItemRect(games->item(0)).center());
        ASSERT_TRUE(process_events_until(
            [&] { return controls.状态条1.part(1) == GBK("分区类型 列表载入完成！"); }));
        QTest::mouseClick(program.window.findChild<QPushButton*>(QStringLiteral("成交量")),
                          Qt::LeftButton);

        auto* notice = program.window.statusBar()->findChild<QLabel*>(QStringLiteral("历史状态"));
        ASSERT_TRUE(notice);
        EXPECT_TRUE(process_events_until(
            [&] {
                // Both conditions are awaited together: the failure notice may appear before the
                // crawl has finished.
                return program.handlers.deals.crawl_state().finished &&
                       notice->text().startsWith(QStringLiteral("价格历史写入失败："));
            },
            std::chrono::seconds(60)))
            << notice->text().toStdString();
        // Rows in the deal table show that the crawl's results were displayed even though nothing
        // was kept in the history.
        EXPECT_GT(controls.deal.成交信息.row_count(), 0);
        EXPECT_TRUE(notice->text().contains(QStringLiteral("not a database")));
        program.window.close();
    }
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace quvolo::qt
