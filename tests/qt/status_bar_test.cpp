/*
 * Shows a real QMainWindow at 1000 by 640 with its status bar built over a MemoryStatusBar store,
 * then writes three part texts to the store and checks what is drawn. Parts that fit are shown
 * whole and do not overlap. A target too long for the window is cut at its end, with the whole
 * text in the tooltip. A later short text is shown whole again with the tooltip cleared. Tests
 * write GBK strings because the store takes GBK-encoded std::string, and to_qstring converts them
 * back for comparison.
 */
#include <gtest/gtest.h>

#include <QMainWindow>
#include <QStatusBar>
#include <QTest>

#include "event_wait.h"
#include "qt/eliding_label.h"
#include "qt/gbk_qstring.h"
#include "qt/status_parts_row.h"
#include "qt/status_views.h"
#include "text/gbk_literal.h"

namespace quvolo::qt {
namespace {

// The main window's status bar at its own size, over a store the logic writes.
class StatusBar : public ::testing::Test {
  protected:
    void SetUp() override {
        window_.resize(1000, 640);
        build_status_bar(*window_.statusBar(), store_);
        window_.show();
        // The wait for exposure gives the labels real on-screen geometry before any test measures
        // it.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window_));
    }

    ElidingLabel& part(int index) {
        // The row is looked up by object name on each call.
        return window_.findChild<StatusPartsRow*>(QStringLiteral("状态条1_parts"))->part(index);
    }

    // Writes the three parts and waits until every label has drawn them.
    void show_parts(const std::array<std::string, 3>& texts) {
        for (int index = 0; index < 3; ++index) {
            store_.set_part(index, texts[index]);
        }
        // The labels take the store's texts through events, so the test spins the loop until each
        // label's whole text matches.
        ASSERT_TRUE(process_events_until([&] {
            for (int index = 0; index < 3; ++index) {
                if (part(index).whole_text() != to_qstring(texts[index])) {
                    return false;
                }
            }
            return true;
        }));
        QTest::qWait(50);  // the layout settles on the new sizes
    }

    ui::MemoryStatusBar store_;
    QMainWindow window_;
};

TEST_F(StatusBar, AfterAQueryEveryPartIsWholeAndNoneCoversAnother) {
    show_parts({GBK("天涯明月刀 / 电信一区 / 紫禁之巅 / 游戏币   80 笔 定单     统计交易额为：  "
                    "123456.78  元"),
                GBK("查询完毕！"), GBK("2026年12月11日16时5分3秒")});
    for (int index = 0; index < 3; ++index) {
        EXPECT_EQ(part(index).text(), part(index).whole_text()) << index;
        EXPECT_TRUE(part(index).toolTip().isEmpty()) << index;
    }
    // Comparing one part's right edge with the next part's left edge strictly means the parts
    // neither overlap nor touch.
    EXPECT_LT(part(0).geometry().right(), part(1).geometry().left());
    EXPECT_LT(part(1).geometry().right(), part(2).geometry().left());
}

TEST_F(StatusBar, ATargetTooLongForTheWindowIsCutAtTheEndWithItsWholeTextInTheTooltip) {
    std::string target;
    // Thirty repeats make the target far wider than the 1000-pixel window.
    for (int repeat = 0; repeat < 30; ++repeat) {
        target += GBK("很长的目标名称");
    }
    show_parts({target, GBK("查询完毕！"), GBK("2026年12月11日16时5分3秒")});
    const QString whole = to_qstring(target);
    EXPECT_TRUE(part(0).text().endsWith(QStringLiteral("…"))) << part(0).text().toStdString();
    // With the ellipsis chopped off, the shown text must still be a prefix of the whole, so the
    // cut fell at the end.
    EXPECT_TRUE(whole.startsWith(part(0).text().chopped(1)));
    EXPECT_EQ(part(0).toolTip(), whole);
    // The cut part stays inside the window's width.
    EXPECT_LE(part(0).geometry().right(), window_.width());
    // The short parts beside it stay readable.
    EXPECT_EQ(part(2).text(), part(2).whole_text());
}

TEST_F(StatusBar, AShorterTextAfterALongOneIsShownWholeAgain) {
    std::string target(400, 'x');
    show_parts({target, "", ""});
    // This confirms the long text was really cut before the short one replaces it.
    ASSERT_FALSE(part(0).toolTip().isEmpty());
    show_parts({GBK("魔域 / 双线一区"), "", ""});
    EXPECT_EQ(part(0).text(), QStringLiteral("魔域 / 双线一区"));
    EXPECT_TRUE(part(0).toolTip().isEmpty());
}

}  // namespace
}  // namespace quvolo::qt
