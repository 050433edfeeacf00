/*
 * Drives the real Qt main window on the demo site as a trader would, clicking list rows and
 * buttons and pumping events until the status bar or a message box shows that each step is done.
 * It walks to the first game with no operator choice, lists its offers, sets price thresholds and
 * starts monitoring. It then checks the alarm box, the marked unit price cell, and the stopped
 * state after the box is accepted. Screenshots are saved only when QUVOLO_TEST_SCREENSHOT_DIR is
 * set.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTest>
#include <QTreeView>

#include "demo/demo_site.h"
#include "demo/game_world.h"
#include "event_wait.h"
#include "monitor/offer_page.h"
#include "qt/gbk_qstring.h"
#include "text/gbk_literal.h"
#include "window_on_demo.h"

namespace quvolo::qt {
namespace {

// Returns the first visible message box among the top-level widgets, or nullptr; the test polls it
// to catch boxes that handlers open.
QMessageBox* shown_box() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* box = qobject_cast<QMessageBox*>(widget);
        if (box != nullptr && box->isVisible()) {
            return box;
        }
    }
    return nullptr;
}

// Clicks item `index` of a shown list, as a trader does.
void click_item(QListWidget* list, int index) {
    ASSERT_NE(list, nullptr);
    // Waits until a worker has filled the list up to index. Scrolling comes first so the item's
    // rectangle is on screen and the click lands on it.
    ASSERT_TRUE(process_events_until([&] { return list->count() > index; }));
    list->scrollToItem(list->item(index));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(index)).center());
}

void save_screen(const QString& name) {
    if (const QString shots = qEnvironmentVariable("QUVOLO_TEST_SCREENSHOT_DIR");
        !shots.isEmpty()) {
        // A window id of 0 grabs the whole primary screen.
        QGuiApplication::primaryScreen()->grabWindow(0).save(shots + "/" + name);
    }
}

using MonitorTabWindow = WindowOnDemo;

TEST_F(MonitorTabWindow, ATraderListsTheOffersAndTheMonitorAlarms) {
    MainWindowControls& controls = shown_->controls;
    MonitorTabControls& tab = controls.monitor;
    MainWindow& window = shown_->window;
    window.tabs().setCurrentIndex(2);
    const auto list = [&](const char* name) {
        return window.findChild<QListWidget*>(QString::fromUtf8(name));
    };

    // The first game of the catalogue that is no web game has no operator choice.
    int game = -1;
    // Tries the games in order until one has no operator choice. A game whose type list fails
    // opens a box instead; that box is accepted and the next game is tried.
    for (int index = 0; index < tab.游戏列表_游戏名_显1.count() && game < 0; ++index) {
        click_item(list("游戏列表_游戏名_显1"), index);
        ASSERT_TRUE(process_events_until([&] {
            return controls.状态条1.part(1) == GBK("商品类型 列表载入完成！") ||
                   shown_box() != nullptr;
        }));
        if (QMessageBox* box = shown_box()) {
            box->accept();
            continue;
        }
        click_item(list("商品类型_类型_显1"), 0);
        ASSERT_TRUE(process_events_until([&] {
            return controls.状态条1.part(1) == GBK("游戏分区 列表载入完成！") ||
                   controls.状态条1.part(1) == GBK("运营商 列表载入完成！");
        }));
        // An empty operator list marks the game wanted, and the loop condition then stops at it.
        if (tab.运营商_显.count() == 0) {
            game = index;
        }
    }
    ASSERT_GE(game, 0);
    click_item(list("游戏分区_大区_显1"), 0);
    ASSERT_TRUE(process_events_until(
        [&] { return controls.状态条1.part(1) == GBK("服务器 列表载入完成！"); }));
    click_item(list("游戏伺服_服务器_显1"), 0);
    // Clicking the shown server row must also select the hidden address at the same index.
    ASSERT_EQ(tab.游戏伺服_服务器_隐1.selected(), 0);

    QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("未交易信息")), Qt::LeftButton);
    ASSERT_TRUE(
        process_events_until([&] { return controls.状态条1.part(1) == GBK("查询完毕！"); }));
    auto* offers = window.findChild<QTreeView*>(QStringLiteral("成交信息1"));
    ASSERT_NE(offers, nullptr);
    const int rows = tab.成交信息1.row_count();
    ASSERT_GT(rows, 0);
    // The view's model refreshes after the controls, so its row count is awaited rather than read
    // at once.
    EXPECT_TRUE(process_events_until([&] { return offers->model()->rowCount() == rows; }));
    // The figure label redraws on its own refresh, after the rows' one.
    auto* lowest = window.findChild<QLabel*>(QStringLiteral("标签_最低单价1"));
    EXPECT_TRUE(process_events_until(
        [&] { return lowest->text() == to_qstring(tab.标签_最低单价1.caption()); }));
    save_screen(QStringLiteral("monitor_offers.png"));

    auto* below = window.findChild<QLineEdit*>(QStringLiteral("编辑框_单价小于"));
    ASSERT_NE(below, nullptr);
    // One threshold is typed through the edit widget with key clicks; the other is set on the
    // control directly.
    QTest::keyClicks(below, QStringLiteral("100000000"));
    tab.编辑框_价格小于.set_text("100000000");
    QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("超级按钮_监控")),
                      Qt::LeftButton);
    // Both thresholds pass every offer, so monitoring opens a box whose text ends, after the
    // full-width colon and space, with row 0's unit price.
    ASSERT_TRUE(process_events_until([] { return shown_box() != nullptr; }));
    QMessageBox* box = shown_box();
    EXPECT_EQ(box->windowTitle(), QStringLiteral("注意"));
    EXPECT_TRUE(box->text().startsWith(QStringLiteral("发现新目标订单，单价为： ")));
    EXPECT_EQ(box->text().mid(box->text().indexOf(QStringLiteral("： ")) + 2),
              offers->model()->index(0, kOfferUnitPriceColumn).data().toString());
    // The alarm marks the unit price cell with a yellow background and red text. Column 2 keeps
    // black text, which shows that only that cell was marked.
    EXPECT_TRUE(process_events_until([&] {
        const QModelIndex cell = offers->model()->index(0, kOfferUnitPriceColumn);
        return cell.data(Qt::BackgroundRole).value<QBrush>().color() == QColor(255, 255, 0) &&
               cell.data(Qt::ForegroundRole).value<QBrush>().color() == QColor(255, 0, 0);
    }));
    EXPECT_EQ(offers->model()->index(0, 2).data(Qt::ForegroundRole).value<QBrush>().color(),
              QColor(0, 0, 0));
    save_screen(QStringLiteral("monitor_alarm.png"));

    // Accepting the box stops monitoring: the button returns to its start caption and the refresh
    // timer's period drops to 0.
    box->accept();
    EXPECT_TRUE(process_events_until([&] {
        return window.findChild<QPushButton*>(QStringLiteral("超级按钮_监控"))->text() ==
                   QStringLiteral("开始监控") &&
               tab.标签_监控.caption() == GBK("已停止监控信息...");
    }));
    EXPECT_EQ(tab.透明标签1.caption(), GBK("停止监控"));
    EXPECT_EQ(tab.监控刷新时间.period(), 0);
}

}  // namespace
}  // namespace quvolo::qt
