/*
 * Clicks through the Qt trend window inside a main window built on a demo fixture that supplies
 * the publisher host. The tab's button opens one TrendWindow, one label slides the game panel up
 * and another slides it down, a placeholder button does nothing, and a game button loads that
 * game's page. When built with QUVOLO_WEB_ENGINE the test also checks the embedded browser: no
 * context menu, script dialogs answered without a visible box, and a navigation to a local file
 * refused. A second click on the opening button must reuse the same window.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "event_wait.h"
#include "qt/trend_window.h"
#include "shown_windows.h"
#include "window_on_demo.h"

#ifdef QUVOLO_WEB_ENGINE
#include <QWebEngineView>
#endif

namespace quvolo::qt {
namespace {

using TrendWindowOnDemo = WindowOnDemo;

TEST_F(TrendWindowOnDemo, AGameButtonLoadsItsPageAndThePanelSlides) {
    MainWindow& window = shown_->window;
    // Tab index 3 holds the button that opens the trend window.
    window.tabs().setCurrentIndex(3);
    auto* open = window.findChild<QPushButton*>(QStringLiteral("超级按钮_打开Tovana交易行情"));
    ASSERT_NE(open, nullptr);
    QTest::mouseClick(open, Qt::LeftButton);
    ASSERT_EQ(shown_windows<TrendWindow>().size(), 1);
    TrendWindow* trend = shown_windows<TrendWindow>().front();
    EXPECT_EQ(trend->windowTitle(), QStringLiteral("Tovana交易行情"));

    auto* prompt = trend->findChild<QLabel*>(QStringLiteral("透明标签2"));
    auto* opener = trend->findChild<QLabel*>(QStringLiteral("标签1"));
    auto* closer = trend->findChild<QLabel*>(QStringLiteral("标签2"));
    auto* panel = trend->findChild<QGroupBox*>(QStringLiteral("分组框1"));
    ASSERT_TRUE(prompt && opener && closer && panel);
    EXPECT_TRUE(prompt->isVisible());
    // The panel starts out of sight at y 580 and rests at y 430 when open; process_events_until
    // lets the slide run on the event loop.
    EXPECT_EQ(panel->pos(), QPoint(0, 580));

    QTest::mouseClick(opener, Qt::LeftButton);
    ASSERT_TRUE(process_events_until([&] { return panel->pos() == QPoint(0, 430); }));
    EXPECT_FALSE(opener->isVisible());

    auto* later = panel->findChild<QPushButton*>(QStringLiteral("超级按钮39"));
    ASSERT_NE(later, nullptr);
    EXPECT_EQ(later->text(), QStringLiteral("待加入"));
    EXPECT_EQ(later->geometry(), QRect(800, 120, 100, 30));
    QTest::mouseClick(later, Qt::LeftButton);
    // After the placeholder click the prompt is still visible, so no page was loaded.
    EXPECT_TRUE(prompt->isVisible());

    auto* dnf = panel->findChild<QPushButton*>(QStringLiteral("超级按钮2"));
    ASSERT_NE(dnf, nullptr);
    EXPECT_EQ(dnf->text(), QStringLiteral("地下城与勇士"));
    EXPECT_EQ(dnf->geometry(), QRect(100, 30, 100, 30));
    QTest::mouseClick(dnf, Qt::LeftButton);
    // The prompt is hidden once a game has been chosen.
    ASSERT_TRUE(process_events_until([&] { return !prompt->isVisible(); }));
    const QString page =
        QString::fromStdString(setup_.hosts.publisher + "/NetWork/cxweb/hangqing/dnf.html");
#ifdef QUVOLO_WEB_ENGINE
    auto* browser = trend->findChild<QWebEngineView*>(QStringLiteral("超文本浏览框_交易行情"));
    ASSERT_NE(browser, nullptr);
    EXPECT_EQ(browser->contextMenuPolicy(), Qt::NoContextMenu);
    ASSERT_TRUE(process_events_until([&] { return browser->url().toString() == page; }));
    ASSERT_TRUE(process_events_until(
        [&] { return browser->title().contains(QStringLiteral("地下城与勇士")); }));

    // Silent: a script's boxes are answered without a box, and it cannot leave the web.
    QVariant answered;
    browser->page()->runJavaScript(
        QStringLiteral("alert('a'); [confirm('c'), prompt('p', 'x')].join(',')"),
        [&answered](const QVariant& result) { answered = result; });
    ASSERT_TRUE(process_events_until([&] { return answered.isValid(); }));
    // confirm gives false and prompt gives null, which join turns into an empty string, hence
    // "false,". alert returns nothing.
    EXPECT_EQ(answered.toString(), QStringLiteral("false,"));
    // No top-level widget may be showing as a modal box.
    for (QWidget* widget : QApplication::topLevelWidgets())
        EXPECT_FALSE(widget->isVisible() && widget->isModal()) << widget->metaObject()->className();
    browser->page()->runJavaScript(QStringLiteral("location.href = 'file:///etc/hostname'"));
    // The 300 ms wait gives a navigation time to start; the url must still be the game page
    // afterwards.
    QTest::qWait(300);
    EXPECT_EQ(browser->url().toString(), page);
#endif
    EXPECT_EQ(panel->pos(), QPoint(0, 430)) << "choosing a game keeps the panel open";

    QTest::mouseClick(closer, Qt::LeftButton);
    ASSERT_TRUE(process_events_until([&] { return panel->pos() == QPoint(0, 580); }));
    EXPECT_TRUE(opener->isVisible());

    // A second click on the tab's button brings the same window to the front.
    QTest::mouseClick(open, Qt::LeftButton);
    // The list of shown trend windows still holds only the first one.
    EXPECT_EQ(shown_windows<TrendWindow>(), QList<TrendWindow*>{trend});
}

}  // namespace
}  // namespace quvolo::qt
