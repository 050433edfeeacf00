/*
 * Drives the volume window and the test-list window end to end on the demo fixture. Each test
 * clicks a button on the main window, waits for the new top-level window to show, then clicks its
 * buttons and checks captions, list cells and sorting through both the controls model and the Qt
 * widgets. Scans run on workers, so every check pumps events until its condition holds rather than
 * reading at once. Lists are cut to a few rows before a scan so the scan ends quickly.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QTreeView>

#include "event_wait.h"
#include "qt/gbk_qstring.h"
#include "qt/test_list_window.h"
#include "qt/volume_window.h"
#include "text/gbk_literal.h"
#include "window_on_demo.h"

namespace quvolo::qt {
namespace {

// Returns the first visible top-level widget of type Window, or null. Hidden instances are
// skipped, so a window that has closed is not found.
template <class Window>
Window* shown_window() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* window = qobject_cast<Window*>(widget);
            window != nullptr && window->isVisible()) {
            return window;
        }
    }
    return nullptr;
}

// Opens a further window by its button on the rankings tab.
template <class Window>
Window* open_by_button(MainWindow& main, const char* button_name) {
    // A missing button yields null rather than a failure, leaving the caller's ASSERT_NE to report
    // it.
    auto* button = main.findChild<QPushButton*>(QString::fromUtf8(button_name));
    if (button == nullptr) {
        return nullptr;
    }
    QTest::mouseClick(button, Qt::LeftButton);
    Window* window = nullptr;
    // The condition assigns as it checks, so the window found on the passing check is returned. On
    // a timeout the last check left it null.
    process_events_until([&] { return (window = shown_window<Window>()) != nullptr; });
    return window;
}

void click(QWidget& window, const char* name) {
    auto* button = window.findChild<QPushButton*>(QString::fromUtf8(name));
    ASSERT_NE(button, nullptr) << name;
    // A click on a disabled button would do nothing, so the helper waits until the button is
    // enabled. The name is streamed so a failure says which button it was.
    ASSERT_TRUE(process_events_until([&] { return button->isEnabled(); })) << name;
    QTest::mouseClick(button, Qt::LeftButton);
}

QString button_text(QWidget& window, const char* name) {
    auto* button = window.findChild<QPushButton*>(QString::fromUtf8(name));
    return button == nullptr ? QString() : button->text();
}

// A list shorter than count is kept whole. The rows are copied, truncated and written back as one
// replacement.
void keep_first_rows(ui::ReportList& list, std::size_t count) {
    std::vector<ui::ReportRow> rows = list.rows();
    rows.resize(std::min(rows.size(), count));
    list.replace_rows(std::move(rows));
}

using BatchWindows = WindowOnDemo;

TEST_F(BatchWindows, ATraderScansGamesPausesContinuesStopsAndSorts) {
    VolumeWindow* window = open_by_button<VolumeWindow>(shown_->window, "超级按钮_Tovana总排行");
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->size(), QSize(475, 490));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Tovana游戏总交易量查询"));
    VolumeWindowControls& c = window->controls();
    // The catalogue loads after the window opens, so the test waits for this caption before it
    // touches the list.
    ASSERT_TRUE(process_events_until([&] { return c.标签1.caption() == GBK("初始化完毕..."); }));
    auto* list = window->findChild<QTreeView*>(QStringLiteral("超级列表框_Tovana游戏列表"));
    ASSERT_NE(list, nullptr);
    // More than 100 rows means the demo catalogue has arrived. The list is then cut to 60 games.
    ASSERT_TRUE(process_events_until([&] { return list->model()->rowCount() > 100; }));
    keep_first_rows(c.超级列表框_Tovana游戏列表, 60);

    click(*window, "超级按钮_获取Tovana数据");
    // The pause comes right after the start. The button's caption turns to 继续 only once the scan
    // has really paused.
    click(*window, "超级按钮_暂停继续");
    EXPECT_NE(to_qstring(c.标签1.caption()).indexOf(QStringLiteral("暂停...")), -1);
    ASSERT_TRUE(process_events_until(
        [&] { return button_text(*window, "超级按钮_暂停继续") == QStringLiteral("继续"); }));
    const auto done_while_paused = c.超级列表框_Tovana游戏列表.column_cells(5);
    QTest::qWait(100);
    // While the scan is paused, column 5 must not change over 100 ms.
    EXPECT_EQ(c.超级列表框_Tovana游戏列表.column_cells(5), done_while_paused);

    click(*window, "超级按钮_暂停继续");
    // The first click resumes the scan and the second stops it.
    click(*window, "超级按钮_停止");
    EXPECT_NE(to_qstring(c.标签1.caption()).indexOf(QStringLiteral("停止...")), -1);
    auto* label = window->findChild<QLabel*>(QStringLiteral("标签1"));
    // Waits until the QLabel shows the model caption, so the widget has caught up before the rows
    // are snapshot. No row may change in the 50 ms after the stop.
    ASSERT_TRUE(
        process_events_until([&] { return label->text() == to_qstring(c.标签1.caption()); }));
    const auto stopped = c.超级列表框_Tovana游戏列表.rows();
    QTest::qWait(50);
    EXPECT_EQ(c.超级列表框_Tovana游戏列表.rows(), stopped);

    // Stopped, so sorting is allowed: 总交易量 ascending first.
    QTest::mouseClick(list->header()->viewport(), Qt::LeftButton, {},
                      QPoint(list->header()->sectionViewportPosition(3) + 5, 5));
    // The click lands 5 px inside section 3's header. The expected caption records that the first
    // click on that column sorts ascending.
    EXPECT_EQ(to_qstring(c.透明标签_排序.caption()), QStringLiteral("升"));
    window->close();
}

TEST_F(BatchWindows, ClosingTheVolumeWindowDuringAScanAsksFirst) {
    VolumeWindow* window = open_by_button<VolumeWindow>(shown_->window, "超级按钮_Tovana总排行");
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(process_events_until(
        [&] { return window->controls().标签1.caption() == GBK("初始化完毕..."); }));
    click(*window, "超级按钮_获取Tovana数据");
    // The reply must be armed before close, because close raises the question at once. The
    // returned pointer receives the question text.
    const auto asked = answer_next_question_yes(shown_->window);
    window->close();
    EXPECT_EQ(*asked, QStringLiteral("正在查询中，确定要关闭吗？"));
    // Answering yes lets the close go ahead, so no visible volume window remains.
    EXPECT_EQ(shown_window<VolumeWindow>(), nullptr);
}

TEST_F(BatchWindows, ATraderReadsTheTestListPagesAndScansIt) {
    TestListWindow* window = open_by_button<TestListWindow>(shown_->window, "超级按钮_Ketzal交易");
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->size(), QSize(800, 530));
    TestListControls& c = window->controls();
    click(*window, "超级按钮_获取Ketzal列表");
    ASSERT_TRUE(
        process_events_until([&] { return c.状态条1.part(0) == GBK("游戏列表载入完毕！"); }));
    // The first page of the test list holds 50 rows.
    EXPECT_EQ(c.新游测试行情.row_count(), 50);
    click(*window, "超级按钮_向下");
    // Moving down is done only when the list has loaded, test_list_page is 2 and the up button is
    // enabled.
    ASSERT_TRUE(process_events_until([&] {
        return c.状态条1.part(0) == GBK("游戏列表载入完毕！") && c.test_list_page == 2 &&
               c.超级按钮_向上.enabled();
    }));
    // Five rows keep the scan short. They are also the five values the sort check below expects.
    keep_first_rows(c.新游测试行情, 5);
    click(*window, "超级按钮_获取Tovana数据");
    ASSERT_TRUE(process_events_until([&] { return c.状态条1.part(1) == GBK("完毕"); }));
    // Each scanned row must receive a value in column 10.
    for (const std::string& volume : c.新游测试行情.column_cells(10)) {
        EXPECT_FALSE(volume.empty());
    }
    auto* status = window->findChild<QStatusBar*>(QStringLiteral("状态条1"));
    ASSERT_NE(status, nullptr);
    auto* list = window->findChild<QTreeView*>(QStringLiteral("新游测试行情"));
    QTest::mouseClick(list->header()->viewport(), Qt::LeftButton, {},
                      QPoint(list->header()->sectionViewportPosition(0) + 5, 5));
    // A first click on column 0 gives descending order in this list, 5 down to 1, unlike the
    // volume window's ascending first sort.
    EXPECT_EQ(c.新游测试行情.column_cells(0), (std::vector<std::string>{"5", "4", "3", "2", "1"}));
    window->close();
}

}  // namespace
}  // namespace quvolo::qt
