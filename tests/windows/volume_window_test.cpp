/*
 * Runs the volume window's handlers through VolumeWindowRig. Opening loads a game catalogue into
 * the list; a scan reads each game's deal pages in turn and writes the volume, deal count and
 * status; pause, stop and close act on a running scan. StalledScan holds its one game's first
 * page, so a scan is caught mid-request. volume_scan_finished carries across openings and decides
 * whether header clicks may sort, and export writes the shown columns to an xls file.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "batch_fixtures.h"
#include "temporary_folder.h"
#include "xls_reader.h"

namespace quvolo::testing {
namespace {

using Row = std::vector<std::string>;

const std::vector<std::pair<std::string, std::string>> kThreeGames{
    {"101", "星河"}, {"102", "天龙OL"}, {"103", "无界"}};

TEST(VolumeWindow, OpeningLoadsTheCatalogueAndReadiesTheStartButton) {
    VolumeWindowRig rig;
    // Each catalogue row starts with its number, name and id, followed by three empty result
    // cells.
    rig.open_with(kThreeGames);
    EXPECT_EQ(rig.row(0), (Row{"1", "星河", "101", "", "", ""}));
    EXPECT_EQ(rig.row(2), (Row{"3", "无界", "103", "", "", ""}));
    EXPECT_EQ(utf8(rig.c.标签1.caption()), "初始化完毕...");
    EXPECT_TRUE(rig.c.超级按钮_获取Tovana数据.enabled());
    EXPECT_FALSE(rig.c.超级按钮_暂停继续.enabled());
    EXPECT_FALSE(rig.c.超级按钮_停止.enabled());
    EXPECT_EQ(utf8(rig.c.透明标签_排序.caption()), "降");
    EXPECT_FALSE(rig.c.分组框2.visible());
    // The progress bar's maximum is the number of games.
    EXPECT_EQ(rig.c.查询进度条.maximum(), 3);
    EXPECT_EQ(rig.c.查询进度条.position(), 0);
}

TEST(VolumeWindow, AnUnreadableCatalogueLeavesAnEmptyListAndAScanOfItEndsAtOnce) {
    VolumeWindowRig rig;
    // Nothing is served for the catalogue, so its read fails.
    rig.handlers.window_created();
    rig.tasks.wait_all();
    EXPECT_EQ(rig.c.超级列表框_Tovana游戏列表.row_count(), 0);
    rig.handlers.start_clicked();
    rig.tasks.wait_all();
    EXPECT_EQ(utf8(rig.c.标签1.caption()), "完成");
    EXPECT_TRUE(rig.volume_scan_finished);
}

TEST(VolumeWindow, AScanFillsEveryRowAndTellsFailedPagesFromNoDeals) {
    VolumeWindowRig rig;
    rig.open_with(kThreeGames);
    // 101 adds 1,200 and 35.5 to get 1235.5 over 2 deals; 102 gets an empty page, which reads as
    // 暂无交易 with the status 完成.
    rig.add_one_page("101", {"1,200", "35.5"});
    rig.add_one_page("102", {});
    // 103 has no page at all: its request fails.
    rig.handlers.start_clicked();
    EXPECT_FALSE(rig.c.超级按钮_获取Tovana数据.enabled());
    rig.tasks.wait_all();

    EXPECT_EQ(rig.row(0), (Row{"1", "星河", "101", "1235.5", "2", "完成"}));
    EXPECT_EQ(rig.row(1), (Row{"2", "天龙OL", "102", "暂无交易", "", "完成"}));
    EXPECT_EQ(rig.row(2), (Row{"3", "无界", "103", "", "", "读取失败"}));
    EXPECT_EQ(utf8(rig.c.标签1.caption()), "完成");
    EXPECT_TRUE(rig.volume_scan_finished);
    EXPECT_FALSE(rig.c.超级按钮_获取Tovana数据.enabled());
    EXPECT_FALSE(rig.c.超级按钮_暂停继续.enabled());
    EXPECT_FALSE(rig.c.超级按钮_停止.enabled());
    EXPECT_FALSE(rig.handlers.scan_running());
    // One pause after each page read (the unreadable game has none), one after each game.
    EXPECT_EQ(rig.no_pauses.pauses(), 5);
    EXPECT_EQ(rig.c.查询进度条.maximum(), 3);
    EXPECT_EQ(rig.c.查询进度条.position(), 3);
    EXPECT_TRUE(
        utf8(rig.c.查询进度标签.caption()).starts_with("已完成 3 个，剩余 0 个，预计剩余 "));

    // One scan per opening.
    rig.handlers.start_clicked();
    rig.tasks.wait_all();
    // Four reads are the catalogue plus one page per game, so the second start sent nothing.
    EXPECT_EQ(rig.web.reads().size(), 4u);
}

TEST(VolumeWindow, SortingIsRefusedUntilAScanHasEndedThenTogglesTheDirection) {
    VolumeWindowRig rig;
    rig.open_with(kThreeGames);
    rig.add_one_page("101", {"300"});
    rig.add_one_page("102", {"20"});
    rig.add_one_page("103", {});
    // Before any scan has ended, a header click only shows a box and leaves the direction label
    // alone.
    rig.handlers.header_clicked(3);
    ASSERT_EQ(rig.desktop.boxes().size(), 1u);
    EXPECT_EQ(utf8(rig.desktop.boxes()[0].text), "需停止查询或所有游戏查询结束后，才能进行排序！");
    EXPECT_EQ(utf8(rig.desktop.boxes()[0].title), "信息：");
    EXPECT_EQ(utf8(rig.c.透明标签_排序.caption()), "降");

    rig.handlers.start_clicked();
    rig.tasks.wait_all();
    rig.handlers.header_clicked(3);  // 总交易量 ascending; "暂无交易" reads as 0
    EXPECT_EQ(column_texts(rig.c.超级列表框_Tovana游戏列表, 3),
              (std::vector<std::string>{"暂无交易", "20", "300"}));
    EXPECT_EQ(utf8(rig.c.透明标签_排序.caption()), "升");
    rig.handlers.header_clicked(1);  // 游戏名 sorts nothing but turns the label
    EXPECT_EQ(column_texts(rig.c.超级列表框_Tovana游戏列表, 3),
              (std::vector<std::string>{"暂无交易", "20", "300"}));
    EXPECT_EQ(utf8(rig.c.透明标签_排序.caption()), "降");
    // After the volume sort the rows are 103, 102, 101, so their numbers 3, 2, 1 come back as 1,
    // 2, 3.
    rig.handlers.header_clicked(0);  // 序号 ascending
    EXPECT_EQ(column_texts(rig.c.超级列表框_Tovana游戏列表, 0),
              (std::vector<std::string>{"1", "2", "3"}));
    // Still only one box, so no click after the scan was refused.
    EXPECT_EQ(rig.desktop.boxes().size(), 1u);
}

TEST(VolumeWindow, ThePreviousOpeningsFlagDecidesSortingBeforeThisOnesScan) {
    VolumeWindowRig rig;
    // The flag is set before opening, as a finished scan in a previous opening would leave it.
    rig.volume_scan_finished = true;
    rig.open_with(kThreeGames);
    rig.handlers.header_clicked(0);
    EXPECT_TRUE(rig.desktop.boxes().empty());
    EXPECT_EQ(utf8(rig.c.透明标签_排序.caption()), "升");
}

// A scan whose first request stalls until the test lets it go.
struct StalledScan : VolumeWindowRig {
    // The first page is held before start, and wait_for_read returns once the scan has sent its
    // request, so the scan is mid-request when the test begins.
    StalledScan() {
        open_with({{"101", "星河"}});
        add_one_page("101", {"5"});
        first_page = all_volumes_addresses(kHost, "101").first_page;
        web.hold(first_page);
        handlers.start_clicked();
        web.wait_for_read(first_page);
    }
    std::string first_page;
};

TEST(VolumeWindow, PauseHoldsBackTheResultUntilContinue) {
    StalledScan rig;
    rig.handlers.pause_clicked();
    EXPECT_EQ(utf8(rig.c.标签1.caption()), "查询进度：1/1     状态：暂停...");
    EXPECT_EQ(utf8(rig.c.超级按钮_暂停继续.caption()), "继续");
    rig.web.release(rig.first_page);
    // The page is released while the scan is paused; the short sleep gives the scan time to finish
    // the read, and the row must still show its computing text.
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    EXPECT_EQ(rig.row(0)[5], "数据计算中...") << "a paused scan wrote its result";
    EXPECT_EQ(utf8(rig.c.标签1.caption()), "查询进度：1/1     状态：暂停...");

    rig.handlers.pause_clicked();
    EXPECT_EQ(utf8(rig.c.超级按钮_暂停继续.caption()), "暂停");
    // After continue, the held result is written and the scan ends.
    rig.tasks.wait_all();
    EXPECT_EQ(rig.row(0), (Row{"1", "星河", "101", "5", "1", "完成"}));
    EXPECT_EQ(utf8(rig.c.标签1.caption()), "完成");
}

TEST(VolumeWindow, StopAbortsTheStalledRequestAndWritesNothingMore) {
    // Runs once stopping straight from running and once from paused; the pause button keeps
    // whatever caption it had.
    for (const bool paused_first : {false, true}) {
        StalledScan rig;
        if (paused_first) {
            rig.handlers.pause_clicked();
        }
        rig.handlers.stop_clicked();
        // The held request never ends by itself: only the stop can end the scan.
        rig.tasks.wait_all();
        EXPECT_EQ(utf8(rig.c.标签1.caption()), "查询进度：1/1     状态：停止...");
        EXPECT_EQ(rig.row(0), (Row{"1", "星河", "101", "", "", "数据计算中..."}));
        EXPECT_EQ(utf8(rig.c.超级按钮_暂停继续.caption()), paused_first ? "继续" : "暂停");
        EXPECT_FALSE(rig.c.超级按钮_暂停继续.enabled());
        EXPECT_FALSE(rig.c.超级按钮_停止.enabled());
        EXPECT_FALSE(rig.c.超级按钮_获取Tovana数据.enabled());
        // A stop counts as an ended scan, so the flag is set and sorting becomes allowed.
        EXPECT_TRUE(rig.volume_scan_finished);
        EXPECT_FALSE(rig.handlers.scan_running());
    }
}

TEST(VolumeWindow, StopEndsAWaitBetweenGames) {
    GatedPacer pacer;  // its pauses never end by themselves
    VolumeWindowRig rig(&pacer);
    rig.open_with({{"101", "星河"}, {"102", "天龙OL"}});
    rig.add_one_page("101", {"5"});
    rig.handlers.start_clicked();
    // The first game's page is read and the pacer then pauses. wait_for_pauses(1) returns once
    // that pause has begun, and the stop must end it so the second game is never started.
    pacer.wait_for_pauses(1);
    rig.handlers.stop_clicked();
    rig.tasks.wait_all();
    EXPECT_EQ(rig.row(1)[5], "");
    EXPECT_EQ(utf8(rig.c.标签1.caption()), "查询进度：1/2     状态：停止...");
}

TEST(VolumeWindow, ClosingDuringAScanAsksFirstThenEndsItWithoutTouchingAControl) {
    StalledScan rig;
    const std::string label = rig.c.标签1.caption();
    rig.desktop.answer_next_box(ui::MessageAnswer::no);
    // Answering no refuses the close, and the scan keeps running.
    EXPECT_FALSE(rig.handlers.close_requested());
    EXPECT_TRUE(rig.handlers.scan_running());
    ASSERT_EQ(rig.desktop.boxes().size(), 1u);
    EXPECT_EQ(utf8(rig.desktop.boxes()[0].text), "正在查询中，确定要关闭吗？");
    EXPECT_EQ(rig.desktop.boxes()[0].buttons, ui::MessageButtons::yes_no);

    rig.desktop.answer_next_box(ui::MessageAnswer::yes);
    // Answering yes lets the window close. The scan ends without writing to any control, so the
    // label, the stop button, the flag and the row all stay as they were mid-scan.
    EXPECT_TRUE(rig.handlers.close_requested());
    rig.tasks.wait_all();
    EXPECT_EQ(rig.c.标签1.caption(), label);
    EXPECT_EQ(utf8(label), "查询进度：1/1     状态：运行中...");
    EXPECT_TRUE(rig.c.超级按钮_停止.enabled());
    EXPECT_FALSE(rig.volume_scan_finished);
    EXPECT_EQ(rig.row(0)[5], "数据计算中...");
}

TEST(VolumeWindow, ClosingWithoutAScanAsksNothing) {
    VolumeWindowRig rig;
    rig.open_with(kThreeGames);
    EXPECT_TRUE(rig.handlers.close_requested());
    EXPECT_TRUE(rig.desktop.boxes().empty());
}

TEST(VolumeWindow, ExportWritesTheShownColumnsWithoutTheIdentifier) {
    TemporaryFolder folder;
    VolumeWindowRig rig;
    rig.open_with(kThreeGames);
    const std::string path = folder.file("v.xls");
    rig.desktop.answer_next_save(path);
    rig.handlers.export_clicked();
    ASSERT_EQ(rig.desktop.save_dialogs().size(), 1u);
    EXPECT_TRUE(utf8(rig.desktop.save_dialogs()[0].preset_name)
                    .starts_with("Tovana游戏总交易量-LumoraQuvolo20"));
    EXPECT_EQ(utf8(rig.desktop.boxes().at(0).text), "导出成功！");
    // The progress box 分组框2 is hidden after the export.
    EXPECT_FALSE(rig.c.分组框2.visible());
    const XlsContents xls = read_xls(path);
    ASSERT_EQ(xls.rows.size(), 4u) << xls.unparsed;
    EXPECT_EQ(xls.rows[0], (Row{"序号", "游戏名", "总交易量", "交易笔数", "状态"}));
    // Row 1 has no id column and empty results, since no scan ran.
    EXPECT_EQ(xls.rows[1], (Row{"1", "星河", "", "", ""}));
    EXPECT_EQ(xls.sheet_name, "Lumora网demo");
}

TEST(VolumeWindow, AFailedExportSaysWhyAndHidesTheProgressBox) {
    VolumeWindowRig rig;
    rig.open_with(kThreeGames);
    // A folder that does not exist makes the write fail; the box text starts with the failure
    // prefix and the progress box is hidden.
    rig.desktop.answer_next_save("/nonexistent-folder/v.xls");
    rig.handlers.export_clicked();
    ASSERT_EQ(rig.desktop.boxes().size(), 1u);
    EXPECT_TRUE(utf8(rig.desktop.boxes()[0].text).starts_with("导出失败："));
    EXPECT_FALSE(rig.c.分组框2.visible());
}

}  // namespace
}  // namespace quvolo::testing
