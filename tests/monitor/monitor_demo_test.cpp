/*
 * Drives the monitor tab's handlers against the shared demo marketplace, with workers on threads,
 * and checks what the tab shows afterward. DemoRig loads the catalogue when it is built and waits
 * for its workers. Each choice selects a list row, calls the matching handler and waits again, so
 * every later check sees a finished result. The tests walk a game down through type, an operator
 * for web games, area and server, then query and monitor. The fault-matrix tests inject a fault on
 * demo search addresses and check that shown and hidden lists keep equal lengths and that failed
 * pages are reported in the status bar.
 */
#include <gtest/gtest.h>

#include "demo/demo_site.h"
#include "demo/game_world.h"
#include "fault_matrix.h"
#include "main_window_rig.h"
#include "monitor/offer_page.h"
#include "shared_demo.h"
#include "test_services.h"
#include "text/codepage.h"

namespace quvolo {
namespace {

// The whole window's handlers on the demo marketplace, workers on threads.
struct DemoRig {
    // Construction waits for the catalogue load, so the game list is filled before any choice is
    // made; the fault tests pass a QuickWebSource as the reader.
    explicit DemoRig(ui::WebSource* reader = nullptr)
        : rig{hosts_all_at(testing::shared_demo().base_url()), "/nonexistent", tasks, reader} {
        rig.handlers.filters.load_catalogue();
        tasks.wait_all();
    }
    // rig is declared after tasks and so is destroyed first, while workers may still be using it;
    // waiting here lets them finish before any member goes away.
    ~DemoRig() { tasks.wait_all(); }

    // Selects the row first, then calls the handler through the member pointer and waits for its
    // workers, so the next level's list is filled when the caller looks at it.
    void choose(ui::ListBox& list, int index, void (MonitorTabHandlers::*chosen)()) {
        list.select(index);
        (rig.handlers.monitor.*chosen)();
        tasks.wait_all();
    }

    // Chooses the busiest game of the kind down to its first server.
    void choose_first_server(bool web_game) {
        const demo::GameWorld& world = testing::shared_demo().site().data().world;
        std::string name;
        // Takes the first game in by_trade order whose web_game flag matches; if none matches,
        // name stays empty and the find below fails the assertion.
        for (const demo::Game* game : world.by_trade()) {
            if (game->web_game == web_game) {
                name = game->name;
                break;
            }
        }
        const std::vector<std::string> games = tab.游戏列表_游戏名_显1.items();
        const auto found = std::find(games.begin(), games.end(), name);
        // An ASSERT in a void helper returns only from the helper, so a failure here ends the
        // chain but the calling test still runs its later checks.
        ASSERT_NE(found, games.end());
        choose(tab.游戏列表_游戏名_显1, static_cast<int>(found - games.begin()),
               &MonitorTabHandlers::game_chosen);
        ASSERT_GT(tab.商品类型_类型_显1.count(), 0);
        choose(tab.商品类型_类型_显1, 0, &MonitorTabHandlers::type_chosen);
        // For a web game the area list stays empty until an operator is chosen, so the operator
        // level comes before the area.
        if (web_game) {
            ASSERT_GT(tab.运营商_显.count(), 0);
            EXPECT_EQ(tab.游戏分区_大区_显1.count(), 0);
            choose(tab.运营商_显, 0, &MonitorTabHandlers::operator_chosen);
        }
        ASSERT_GT(tab.游戏分区_大区_显1.count(), 0);
        choose(tab.游戏分区_大区_显1, 0, &MonitorTabHandlers::area_chosen);
        ASSERT_GT(tab.游戏伺服_服务器_显1.count(), 0);
        choose(tab.游戏伺服_服务器_显1, 0, &MonitorTabHandlers::server_chosen);
    }

    // Declared before rig, because rig is built with it.
    testing::ThreadTasks tasks;
    testing::MainWindowRig rig;
    // Refers into rig.controls, which is valid because rig is initialized before this member.
    MonitorTabControls& tab = rig.controls.monitor;
};

TEST(MonitorOnDemo, ChainQueryAndAlarmThroughTheHandlers) {
    // Runs the whole chain twice on a fresh rig each time: once for a non-web game and once for a
    // web game.
    for (const bool web_game : {false, true}) {
        DemoRig demo;
        demo.choose_first_server(web_game);
        MonitorTabControls& tab = demo.tab;
        // Hidden server items are full addresses on the demo host; rfind at position 0 checks that
        // the first one starts with base_url.
        EXPECT_EQ(tab.游戏伺服_服务器_隐1.item(0).rfind(testing::shared_demo().base_url(), 0), 0u);

        // A stale row put in first shows that the query replaces the list rather than appending to
        // it. Rows are numbered from the bottom, so row 0 carries the row count.
        tab.成交信息1.insert_row(0, "stale");
        demo.rig.handlers.monitor.query_clicked();
        demo.tasks.wait_all();
        const int rows = tab.成交信息1.row_count();
        ASSERT_GT(rows, 0) << web_game;
        EXPECT_EQ(tab.成交信息1.cell(0, kOfferNumberColumn), std::to_string(rows));
        EXPECT_EQ(tab.总合_隐1.row_count(), rows);
        EXPECT_NE(tab.标签_平均单价1.caption(), "-");
        EXPECT_FALSE(tab.成交信息1.cell(0, kOfferAddressColumn).empty());

        // Thresholds this large let every offer pass, so the first check alarms: exactly one box,
        // the unit price cell of row 0 turned yellow (0xFFFF00), and the alarm played once.
        tab.编辑框_单价小于.set_text("100000000");
        tab.编辑框_价格小于.set_text("100000000");
        demo.rig.handlers.monitor.monitor_clicked();
        demo.tasks.wait_all();
        ASSERT_EQ(demo.rig.desktop.boxes().size(), 1u) << web_game;
        EXPECT_EQ(gbk_to_utf8(demo.rig.desktop.boxes()[0].title), "注意");
        EXPECT_EQ(tab.成交信息1.cell_style(0, kOfferUnitPriceColumn).background, 0xFFFF00u);
        EXPECT_EQ(gbk_to_utf8(tab.透明标签1.caption()), "停止监控");
        EXPECT_EQ(demo.rig.alarm.plays(), 1);
    }
}

// For each fault kind, only the listing's later pages fail. The list and its hidden columns must
// keep the same length, and the status part mentions failed pages exactly when the fault fails.
TEST(MonitorFaultMatrix, TheOfferListKeepsItsPairsAndSaysWhichPagesFailed) {
    for (const testing::Fault& fault : testing::every_fault()) {
        SCOPED_TRACE(fault.kind);
        testing::QuickWebSource quick;
        DemoRig demo(&quick);
        demo.choose_first_server(false);
        MonitorTabControls& tab = demo.tab;
        {
            // The listing's pages read after its first: the chain above has been read whole.
            const testing::DemoFaults faults(testing::shared_demo(),
                                             "/search/*-0-0-0-1.shtml:" + fault.kind);
            // The fault holds only while faults lives, so it affects this query and its workers
            // but not the chain chosen above.
            demo.rig.handlers.monitor.query_clicked();
            demo.tasks.wait_all();
        }
        const int rows = tab.成交信息1.row_count();
        EXPECT_EQ(tab.总合_隐1.row_count(), rows);
        EXPECT_EQ(tab.单价_隐1.row_count(), rows);
        const std::string status = gbk_to_utf8(demo.rig.controls.状态条1.part(1));
        EXPECT_EQ(status.find("页读取失败") != std::string::npos, fault.fails) << status;
        // Only a page that neither fails nor garbles is sure to give rows; the other faults may
        // leave the list empty.
        if (!fault.fails && !fault.garbles) {
            EXPECT_GT(rows, 0);
        }
    }
}

// Here every search page faults, including those the chain itself reads, so any level may come up
// empty.
TEST(MonitorFaultMatrix, TheChainOverTheSearchPagesKeepsEveryListPaired) {
    for (const testing::Fault& fault : testing::every_fault()) {
        SCOPED_TRACE(fault.kind);
        testing::QuickWebSource quick;
        DemoRig demo(&quick);
        MonitorTabControls& tab = demo.tab;
        const testing::DemoFaults faults(testing::shared_demo(), "/search/*:" + fault.kind);
        demo.choose(tab.游戏列表_游戏名_显1, 0, &MonitorTabHandlers::game_chosen);
        const std::pair<ui::ListBox*, void (MonitorTabHandlers::*)()> levels[] = {
            {&tab.商品类型_类型_显1, &MonitorTabHandlers::type_chosen},
            {&tab.运营商_显, &MonitorTabHandlers::operator_chosen},
            {&tab.游戏分区_大区_显1, &MonitorTabHandlers::area_chosen},
            {&tab.游戏伺服_服务器_显1, &MonitorTabHandlers::server_chosen}};
        // A level with no items is skipped, so a chain that fails stops early, yet every shown
        // list must still match its hidden partner.
        for (const auto& [list, chosen] : levels) {
            if (list->count() > 0) {
                demo.choose(*list, 0, chosen);
            }
        }
        EXPECT_EQ(tab.商品类型_类型_显1.count(), tab.商品类型_类型_隐1.count());
        EXPECT_EQ(tab.运营商_显.count(), tab.运营商_隐.count());
        EXPECT_EQ(tab.游戏分区_大区_显1.count(), tab.游戏分区_大区_隐1.count());
        EXPECT_EQ(tab.游戏伺服_服务器_显1.count(), tab.游戏伺服_服务器_隐1.count());
        // A failing search read leaves no server to choose.
        if (fault.fails) {
            EXPECT_EQ(tab.游戏伺服_服务器_显1.count(), 0);
        }
    }
}

}  // namespace
}  // namespace quvolo
