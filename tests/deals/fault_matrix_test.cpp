/*
 * Tries each fault from every_fault() on three stages against the demo: loading the catalogue,
 * choosing a game and area, and crawling deals. A DemoFaults object for a path pattern and the
 * fault's kind lives only while the stage runs. Afterwards the tests check that paired shown and
 * hidden lists have equal counts and that the incomplete-result message appears exactly when the
 * fault fails. For the crawl they also check that the rows' sequence numbers run without a gap.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/game_filter_handlers.h"
#include "demo_fixture.h"
#include "fault_matrix.h"

namespace quvolo::testing {
namespace {

void expect_paired(const ListPair& pair, const std::string& what) {
    // Equal counts keep an index in the shown list pointing at the same entry in the hidden one.
    EXPECT_EQ(pair.shown.count(), pair.hidden.count()) << what;
}

bool contains(const std::string& gbk, std::string_view utf8_part) {
    return utf8(gbk).find(utf8_part) != std::string::npos;
}

TEST(FaultMatrix, TheCatalogueEndsPairedAndSaysWhenItIsNotWhole) {
    for (const Fault& fault : every_fault()) {
        SCOPED_TRACE(fault.kind);
        QuickWebSource quick;
        HandlerRig rig(nullptr, &quick);
        GameFilterHandlers filters(rig.c.deal, rig.c.monitor, {rig.c.状态, rig.c.状态条1},
                                   demo_hosts(),
                                   {quick, rig.no_pauses, rig.clock, rig.desktop, rig.tasks});
        {
            // The scope closes after wait_all, so the fault covers the catalogue load's tasks as
            // well.
            const DemoFaults faults(shared_demo(), "/ajax.axd:" + fault.kind);
            filters.load_catalogue();
            rig.tasks.wait_all();
        }
        const auto& deal = rig.c.deal;
        EXPECT_EQ(deal.游戏列表_游戏名_显.count(), deal.游戏列表_游戏名_编号.count());
        EXPECT_EQ(deal.游戏列表_游戏名_隐.count(), deal.游戏列表_游戏名_编号.count());
        // A failing fault must leave "列表不完整" in the status. Otherwise more than 100 games must be
        // loaded.
        if (fault.fails) {
            EXPECT_TRUE(contains(rig.c.状态条1.part(1), "列表不完整"))
                << utf8(rig.c.状态条1.part(1));
        } else {
            EXPECT_GT(deal.游戏列表_游戏名_编号.count(), 100);
        }
    }
}

TEST(FaultMatrix, TheChoiceChainKeepsEveryListPaired) {
    HandlerRig loaded;
    // The game index is found once on an unfaulted rig and reused for every faulted rig, each of
    // which loads the catalogue again without a fault.
    const int game = load_catalogue_and_find_game(loaded, 1);
    ASSERT_GE(game, 0);
    for (const Fault& fault : every_fault()) {
        // Each fault is tried on both the ajax and the auction paths.
        for (const std::string pattern : {"/ajax.axd:", "/auction/*:"}) {
            SCOPED_TRACE(pattern + fault.kind);
            QuickWebSource quick;
            HandlerRig rig(nullptr, &quick);
            load_catalogue_and_find_game(rig, 1);
            const DemoFaults faults(shared_demo(), pattern + fault.kind);
            rig.choose(rig.c.deal.游戏列表_游戏名_显, game, &DealTabHandlers::game_chosen);
            // The area is chosen only when the game gave any areas.
            if (rig.c.deal.游戏分区_大区_显.count() > 0) {
                rig.choose(rig.c.deal.游戏分区_大区_显, 0, &DealTabHandlers::area_chosen);
            }
            const DealChoiceLists lists = deal_choice_lists(rig.c.deal);
            expect_paired(lists.areas, "areas");
            expect_paired(lists.types, "types");
            expect_paired(lists.servers, "servers");
            // No status ending in "中....." may be left behind.
            EXPECT_FALSE(contains(rig.c.状态条1.part(1), "中....."));
        }
    }
}

TEST(FaultMatrix, TheCrawlEndsWithFiguresOfItsRowsAndReportsUnreadPages) {
    const std::string game = game_of_a_few_pages();
    ASSERT_FALSE(game.empty());
    for (const Fault& fault : every_fault()) {
        SCOPED_TRACE(fault.kind);
        QuickWebSource quick;
        HandlerRig rig(nullptr, &quick);
        rig.choose_game("game", game);
        {
            const DemoFaults faults(shared_demo(), "/list/*:" + fault.kind);
            rig.handlers.crawl_clicked();
            rig.tasks.wait_all();
        }
        const std::string status = rig.c.状态.caption();
        EXPECT_TRUE(contains(status, "查询完毕！")) << utf8(status);
        // "查询完毕！" must appear either way, and "页读取失败，结果不完整" exactly when the fault fails.
        EXPECT_EQ(contains(status, "页读取失败，结果不完整"), fault.fails) << utf8(status);
        EXPECT_FALSE(rig.handlers.crawl_state().busy);
        const auto rows = rig.c.deal.成交信息.rows();
        if (rows.empty()) {
            // With no rows, the caption of 透明标签_低金 must be empty.
            EXPECT_EQ(utf8(rig.c.deal.透明标签_低金.caption()), "");
        } else {
            // The sequence numbers run down to one without a gap: no row was lost on the way.
            for (std::size_t row = 0; row < rows.size(); ++row) {
                EXPECT_EQ(rows[row].cell(0), std::to_string(rows.size() - row));
            }
        }
    }
}

}  // namespace
}  // namespace quvolo::testing
