/*
 * Drives the main window against the demo through WindowOnDemo and checks the rankings tab end to
 * end. SetUp switches to the fourth tab, clicks the fetch button and waits for the thumbnail
 * chart, so each test starts from a finished load. The tests compare what the Qt widgets show with
 * the widget-free controls reached through shown_->controls.rankings. They wait with
 * process_events_until because the widgets change only as queued events are processed. The second
 * test picks a past week, opens the enlarged chart window, and checks that a second click reuses
 * that window.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTreeView>

#include "event_wait.h"
#include "qt/gbk_qstring.h"
#include "qt/rank_chart_window.h"
#include "shown_windows.h"
#include "window_on_demo.h"

namespace quvolo::qt {
namespace {

// A label counts as showing a chart once its pixmap is non-null; a label that never received an
// image has a null pixmap.
bool shows_picture(const QLabel* label) {
    return !label->pixmap().isNull();
}

class RankingsInTheWindow : public WindowOnDemo {
  protected:
    void SetUp() override {
        WindowOnDemo::SetUp();
        MainWindow& window = shown_->window;
        // Makes the fourth tab current before its button is clicked, as a user would have to.
        window.tabs().setCurrentIndex(3);
        auto* button = window.findChild<QPushButton*>(QStringLiteral("超级按钮2"));
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->text(), QStringLiteral("获取最近一周排行榜信息"));
        QTest::mouseClick(button, Qt::LeftButton);
        picture_ = window.findChild<QLabel*>(QStringLiteral("图片框_变化图缩"));
        ASSERT_NE(picture_, nullptr);
        // SetUp returns only after the thumbnail appears, so every test begins after the first
        // load has finished; the ASSERT ends the test if it never does.
        ASSERT_TRUE(process_events_until([&] { return shows_picture(picture_); }));
    }

    // The in-memory controls of the same tab, read by the tests to learn what the widgets should
    // show.
    RankingTabControls& tab() { return shown_->controls.rankings; }
    QLabel* picture_ = nullptr;
};

TEST_F(RankingsInTheWindow, TheButtonFillsTheTabWithTheChartShown) {
    MainWindow& window = shown_->window;
    auto* label = window.findChild<QLabel*>(QStringLiteral("标签_本周排行"));
    ASSERT_NE(label, nullptr);
    // Only the leading " (" is checked, since the text after it comes from the demo's week.
    EXPECT_TRUE(label->text().startsWith(QStringLiteral(" (")));
    auto* items = window.findChild<QTreeView*>(QStringLiteral("超级列表框_装备交易排行榜"));
    ASSERT_NE(items, nullptr);
    // Compares the view's cell at row 9, column 3 with the controls' cell at the same place, so it
    // passes only once at least ten rows have reached the view's model.
    ASSERT_TRUE(process_events_until([&] {
        return items->model()->index(9, 3).data().toString() ==
               to_qstring(tab().超级列表框_装备交易排行榜.cell(9, 3));
    }));
    EXPECT_FALSE(items->model()->index(0, 1).data().toString().isEmpty());
    auto* weeks = window.findChild<QListWidget*>(QStringLiteral("列表框_历史排行_显"));
    ASSERT_NE(weeks, nullptr);
    // The past-weeks list must fill to at least twelve entries.
    ASSERT_TRUE(process_events_until([&] { return weeks->count() >= 12; }));
}

TEST_F(RankingsInTheWindow, TheChartWindowOpenedAfterAPastWeekShowsThatWeek) {
    MainWindow& window = shown_->window;
    auto* weeks = window.findChild<QListWidget*>(QStringLiteral("列表框_历史排行_显"));
    ASSERT_NE(weeks, nullptr);
    ASSERT_TRUE(process_events_until([&] { return weeks->count() > 2; }));
    // Remembered so that the wait below can see the chart title change to the chosen week's.
    const std::string current_title = tab().标签_变化图标.caption();
    const std::string chosen = tab().列表框_历史排行_显.item(2);
    // Clicks the centre of item 2's rectangle in the viewport, so the selection goes through the
    // widget's own mouse handling.
    QTest::mouseClick(weeks->viewport(), Qt::LeftButton, {},
                      weeks->visualItemRect(weeks->item(2)).center());
    // All three must hold together: the week label wraps the chosen week in " (" and ")", the
    // chart title has changed, and the thumbnail image is non-empty.
    ASSERT_TRUE(process_events_until([&] {
        return tab().标签_本周排行.caption() == " (" + chosen + ")" &&
               tab().标签_变化图标.caption() != current_title &&
               !tab().图片框_变化图缩.image().empty();
    }));
    EXPECT_EQ(tab().标签_历史排行.caption(), chosen);

    auto* enlarge = window.findChild<QPushButton*>(QStringLiteral("超级按钮_点击查看大图"));
    ASSERT_NE(enlarge, nullptr);
    QTest::mouseClick(enlarge, Qt::LeftButton);
    // The first click opens exactly one chart window.
    ASSERT_EQ(shown_windows<RankChartWindow>().size(), 1);
    RankChartWindow* chart = shown_windows<RankChartWindow>().front();
    EXPECT_EQ(chart->windowTitle(), QStringLiteral("Tovana小助手-各产品名次变化图表"));
    auto* big = chart->findChild<QLabel*>(QStringLiteral("图片框_大图"));
    ASSERT_NE(big, nullptr);
    ASSERT_TRUE(process_events_until([&] { return shows_picture(big); }));
    // The enlarged picture holds the same image as the thumbnail on the tab.
    EXPECT_EQ(chart->controls().图片框_大图.image(), tab().图片框_变化图缩.image());
    auto* title = chart->findChild<QLabel*>(QStringLiteral("标签2"));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text(), to_qstring(tab().标签_变化图标.caption()));

    // A second click brings the same window to the front.
    QTest::mouseClick(enlarge, Qt::LeftButton);
    // Comparing the whole list with {chart} shows that no second window opened and that the same
    // window is still the one shown.
    EXPECT_EQ(shown_windows<RankChartWindow>(), QList<RankChartWindow*>{chart});
}

}  // namespace
}  // namespace quvolo::qt
