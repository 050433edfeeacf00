/*
 * Exercises the price-history window on the demo fixture with history keeping on. A game small
 * enough to crawl quickly is crawled from the deal tab and its deals are flushed into the history
 * store. The window opened from the menu item must then show the same figures in its table, its
 * deal-count bars and its median line. Helpers find charts, bar values and line series by object
 * or series name. A second test opens the window for a game without history, checks the empty
 * state, and checks that a second choice raises the same window.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QLineSeries>
#include <QMenu>
#include <QTreeView>
#include <cstdlib>

#include "deals/deal_page.h"
#include "event_wait.h"
#include "history/day_number.h"
#include "net/fetch.h"
#include "qt/gbk_qstring.h"
#include "qt/price_history_window.h"
#include "shown_windows.h"
#include "text/gbk_literal.h"
#include "window_on_demo.h"

namespace quvolo::qt {
namespace {

class PriceHistoryOnDemo : public WindowOnDemo {
  protected:
    // Turns history keeping on for these tests so crawls are recorded.
    PriceHistoryOnDemo() { keep_history_ = true; }

    // The first game of the catalogue whose deals fit on one or two pages.
    int small_game() const {
        // Checks at most the first 300 games, reading each one's first deal-list page for its page
        // count. Zero pages or more than two are passed over, and -1 means no game fits.
        const ui::ListBox& ids = shown_->controls.deal.游戏列表_游戏名_编号;
        for (int index = 0; index < ids.count() && index < 300; ++index) {
            const std::int64_t pages = deal_page_count(
                fetch_page(deal_list_address(setup_.hosts.trading, {ids.item(index)}, 1)));
            if (pages >= 1 && pages <= 2) {
                return index;
            }
        }
        return -1;
    }

    // Chooses the game in the deal tab, crawls it and waits until its deals are in the history.
    void crawl(int game) {
        MainWindowControls& controls = shown_->controls;
        controls.deal.游戏列表_游戏名_显.select(game);
        // The handler is called directly after the selection. The crawl starts only once the
        // status bar reports the list loaded.
        shown_->handlers.deals.game_chosen();
        ASSERT_TRUE(process_events_until(
            [&] { return controls.状态条1.part(1) == GBK("分区类型 列表载入完成！"); }));
        shown_->handlers.deals.crawl_clicked();
        ASSERT_TRUE(process_events_until([&] {
            // Both the final status and an idle crawl state are required. The flush then moves the
            // recorded deals into the store before the test reads it.
            return controls.状态条1.part(1) == GBK("查询完毕！") &&
                   !shown_->handlers.deals.crawl_state().busy;
        }));
        shown_->history->recorder.flush();
    }

    // The deal list's menu item "查看价格走势".
    void choose_price_history() {
        auto* menu = shown_->window.findChild<QMenu*>(QStringLiteral("功能"));
        ASSERT_NE(menu, nullptr);
        auto* item = menu->findChild<QAction*>(QStringLiteral("查看价格走势"));
        ASSERT_NE(item, nullptr);
        item->trigger();
    }

    history::HistoryFigures stored(const history::Target& target, int days) {
        // Reads the figures over days ending today by the local clock. A failed read fails the
        // test but returns empty figures so the caller can go on.
        const DateTime now = local_now();
        std::string error;
        const auto figures = shown_->history->store.figures(
            target, days, history::day_number(now.year, now.month, now.day), error);
        EXPECT_TRUE(figures) << error;
        return figures.value_or(history::HistoryFigures{});
    }
};

QChart* chart_named(QWidget& window, const char* name) {
    auto* view = window.findChild<QChartView*>(QString::fromUtf8(name));
    return view != nullptr ? view->chart() : nullptr;
}

// The values of the one bar set of a bar chart.
std::vector<double> bars(QChart& chart) {
    std::vector<double> values;
    for (QAbstractSeries* series : chart.series()) {
        if (auto* bar_series = qobject_cast<QBarSeries*>(series)) {
            QBarSet* set = bar_series->barSets().value(0);
            for (int at = 0; set != nullptr && at < set->count(); ++at) {
                values.push_back(set->at(at));
            }
        }
    }
    return values;
}

// Returns the first series with that name, or null when there is none or it is not a line series.
QLineSeries* line_named(QChart& chart, const QString& name) {
    for (QAbstractSeries* series : chart.series()) {
        if (series->name() == name) {
            return qobject_cast<QLineSeries*>(series);
        }
    }
    return nullptr;
}

TEST_F(PriceHistoryOnDemo, ACrawledGameShowsItsDaysInTheChartsAndTheTable) {
    const int game = small_game();
    ASSERT_GE(game, 0);
    crawl(game);
    choose_price_history();
    ASSERT_EQ(shown_windows<PriceHistoryWindow>().size(), 1);
    PriceHistoryWindow& window = *shown_windows<PriceHistoryWindow>().front();
    PriceHistoryControls& c = window.controls();
    const std::string game_name = shown_->controls.deal.游戏列表_游戏名_显.item(game);
    EXPECT_EQ(window.windowTitle(),
              to_qstring(GBK("价格走势 - ") + game_name + GBK(">>全部>>全部>>全部")));

    // The history is keyed by the game's identifier, taken from the identifier list at the same
    // index.
    const history::Target target{.game = shown_->controls.deal.游戏列表_游戏名_编号.item(game)};
    const history::HistoryFigures month = stored(target, 30);
    ASSERT_FALSE(month.days.empty());
    // The model and the view are each awaited, because the view's model may lag behind the
    // controls.
    ASSERT_TRUE(process_events_until(
        [&] { return c.超级列表框_价格走势.row_count() == static_cast<int>(month.days.size()); }));
    auto* table = window.findChild<QTreeView*>(QStringLiteral("超级列表框_价格走势"));
    ASSERT_NE(table, nullptr);
    ASSERT_TRUE(process_events_until(
        [&] { return table->model()->rowCount() == static_cast<int>(month.days.size()); }));
    // The first table row shows the last stored day, so the table lists the newest day first.
    EXPECT_EQ(table->model()->index(0, 0).data().toString(),
              QString::fromStdString(history::day_text(month.days.back().day)));

    QChart* deals = chart_named(window, "图表_成交笔数");
    QChart* prices = chart_named(window, "图表_单价");
    ASSERT_TRUE(deals && prices);
    // The chart keeps 30 places whatever the number of stored days, and the sum of its bars must
    // equal the stored deal count.
    ASSERT_TRUE(process_events_until([&] { return bars(*deals).size() == 30u; }));
    double counted = 0;
    for (double value : bars(*deals)) {
        counted += value;
    }
    EXPECT_EQ(counted, static_cast<double>(month.window.deals));
    QLineSeries* median = line_named(*prices, QStringLiteral("中位数"));
    ASSERT_NE(median, nullptr);
    // The median line has one point for each stored day that has a median.
    std::size_t priced = 0;
    for (const history::DayFigures& day : month.days) {
        priced += day.median ? 1 : 0;
    }
    EXPECT_EQ(static_cast<std::size_t>(median->count()), priced);

    // 近7日: a week of places on the day axis.
    auto* days = window.findChild<QComboBox*>(QStringLiteral("组合框_天数"));
    ASSERT_NE(days, nullptr);
    days->setCurrentIndex(0);
    // setCurrentIndex does not emit activated, so the signal is emitted by hand, as a user's
    // choice would.
    emit days->activated(0);
    EXPECT_TRUE(process_events_until([&] { return bars(*deals).size() == 7u; }));
    EXPECT_EQ(c.超级列表框_价格走势.row_count(), static_cast<int>(stored(target, 7).days.size()));
}

TEST_F(PriceHistoryOnDemo, AGameWithoutHistoryShowsEmptyChartsAndSaysSo) {
    shown_->controls.deal.游戏列表_游戏名_显.select(0);
    // Both lists are set to the first game so that the name and the identifier agree.
    shown_->controls.deal.游戏列表_游戏名_编号.select(0);
    choose_price_history();
    ASSERT_EQ(shown_windows<PriceHistoryWindow>().size(), 1);
    PriceHistoryWindow& window = *shown_windows<PriceHistoryWindow>().front();
    QChart* prices = chart_named(window, "图表_单价");
    ASSERT_NE(prices, nullptr);
    EXPECT_TRUE(process_events_until(
        [&] { return prices->title() == QStringLiteral("近30日没有成交记录"); }));
    EXPECT_TRUE(prices->series().isEmpty());
    EXPECT_EQ(window.controls().超级列表框_价格走势.row_count(), 0);

    // A second choice raises the same window.
    choose_price_history();
    EXPECT_EQ(shown_windows<PriceHistoryWindow>().size(), 1);
}

}  // namespace
}  // namespace quvolo::qt
