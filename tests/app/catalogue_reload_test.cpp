/*
 * Checks that when two catalogue loads of the main window overlap, the one started later keeps its
 * result even if the earlier one finishes last. HeldTasks queues every worker and window call
 * instead of running it. The test starts the first load against a closed port, points the hosts at
 * the demo marketplace, and starts a second load by choosing a letter. It then runs the second
 * worker before the first, draining the window calls after each one so that their results reach
 * the controls in that order.
 */
#include <gtest/gtest.h>

#include <deque>

#include "demo/demo_marketplace.h"
#include "main_window_rig.h"
#include "temporary_path.h"
#include "text/gbk_literal.h"

namespace quvolo {
namespace {

// Workers and window calls wait in queues until the test lets them run, in the order it likes.
struct HeldTasks : ui::TaskRunner {
    std::deque<std::function<void(std::stop_token)>> workers;
    std::deque<std::function<void()>> window_calls;
    void run_on_worker(std::function<void(std::stop_token)> work) override {
        workers.push_back(std::move(work));
    }
    void run_on_window(std::function<void()> work) override {
        window_calls.push_back(std::move(work));
    }
    // Runs the worker at that index with a default stop token, which never reports a stop. Nothing
    // is erased from the deque, so the indices of the other workers do not shift.
    void run_worker(std::size_t index) {
        auto work = std::move(workers.at(index));
        work({});
    }
    // Drains until the queue is empty, so window calls queued by a running call also finish before
    // this returns.
    void run_window_calls() {
        while (!window_calls.empty()) {
            auto call = std::move(window_calls.front());
            window_calls.pop_front();
            call();
        }
    }
};

TEST(CatalogueReload, AnOlderLoadEndingLastDoesNotReplaceANewerOne) {
    const auto demo = demo::DemoMarketplace::start({});
    ASSERT_TRUE(demo);
    HeldTasks tasks;
    const auto program_dir = testing::temporary_path("quvolo_reload_test");
    std::filesystem::create_directories(program_dir);
    // The first load reads from a closed port and so finds no games.
    testing::MainWindowRig rig(hosts_all_at("http://127.0.0.1:9"), program_dir, tasks);
    MainWindowControls& controls = rig.controls;
    rig.handlers.window_created();

    // The second load, started below, reads from the demo marketplace.
    rig.services.hosts = hosts_all_at(demo->base_url());
    controls.deal.字母分类.select(0);  // "全部游戏ALL"
    rig.handlers.filters.letter_chosen(QueryTab::deal);
    // Index 0 holds the load queued by window_created and index 1 the load queued by the letter
    // choice; the test runs them in reverse order.
    ASSERT_EQ(tasks.workers.size(), 2u);

    tasks.run_worker(1);
    tasks.run_window_calls();
    const int games = controls.deal.游戏列表_游戏名_隐.count();
    ASSERT_GT(games, 0);
    EXPECT_EQ(controls.状态条1.part(1), GBK("游戏名 列表载入完成！"));

    // Clearing the status part lets the last check show whether the older load wrote anything
    // there.
    controls.状态条1.set_part(1, "");
    tasks.run_worker(0);
    tasks.run_window_calls();
    // Both the deal and the monitor lists keep the newer load's count; the older load's empty
    // catalogue would leave zero here.
    EXPECT_EQ(controls.deal.游戏列表_游戏名_隐.count(), games);
    EXPECT_EQ(controls.monitor.游戏列表_游戏名_编号_隐1.count(), games);
    EXPECT_EQ(controls.状态条1.part(1), "") << "the older load says nothing either";
    std::filesystem::remove_all(program_dir);
}

}  // namespace
}  // namespace quvolo
