/*
 * Checks the trend window handlers against recorded controls, with no GUI toolkit involved. The
 * tests cover the prompt and the hidden panel at opening, the page each numbered game button loads
 * under the publisher's hangqing path, the placeholders that load nothing, and the panel's slide
 * positions. The TrendWindow rig here owns the controls and handlers and calls window_created when
 * it is constructed. The last test starts the demo marketplace and fetches every button's page to
 * check that it contains the button's caption.
 */
#include <gtest/gtest.h>

#include "demo/demo_marketplace.h"
#include "net/curl_web_source.h"
#include "text/codepage.h"
#include "windows/trend_window_handlers.h"

namespace quvolo {
namespace {

constexpr const char* kPublisher = "http://publisher.test";

struct TrendWindow {
    TrendWindowControls c;
    TrendWindowHandlers handlers{c, kPublisher};
    // handlers is declared after c, so the controls exist by the time window_created runs.
    TrendWindow() { handlers.window_created(); }
};

TEST(TrendWindow, OpensEmptyBehindItsPromptWithThePanelOutOfSight) {
    TrendWindow window;
    EXPECT_TRUE(window.c.透明标签2.visible());
    EXPECT_EQ(gbk_to_utf8(window.c.透明标签2.caption()), "请选择您要查询的游戏名！");
    EXPECT_EQ(window.c.超文本浏览框_交易行情.loads(), 0);
    EXPECT_EQ(window.c.分组框1.position(), std::make_pair(0, 580));
    EXPECT_TRUE(window.c.标签1.visible());
    // The close label's caption is 114 spaces followed by its text.
    EXPECT_EQ(gbk_to_utf8(window.c.标签2.caption()), std::string(114, ' ') + "关闭游戏列表");
}

TEST(TrendWindow, AGameButtonShowsItsTrendPage) {
    const struct {
        int button;
        const char* caption;
        const char* page;
    } cases[] = {
        {1, "暗黑破坏神3", "/daboluo3.html"},
        {2, "地下城与勇士", "/dnf.html"},
        {10, "QQ华夏-游戏币", "/QQhuaxia-youxibi.html"},
        {21, "新天堂II", "/xintiantang2.html"},
        {33, "诛仙2", "/zhuxian2.html"},
    };
    TrendWindow window;
    int loads = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        // Buttons are numbered from 1 while the control array starts at 0, so button 10 is
        // 超级按钮[9].
        EXPECT_EQ(gbk_to_utf8(window.c.超级按钮[c.button - 1].caption()), c.caption);
        window.handlers.game_clicked(c.button);
        EXPECT_FALSE(window.c.透明标签2.visible());
        EXPECT_EQ(window.c.超文本浏览框_交易行情.address(),
                  std::string(kPublisher) + "/NetWork/cxweb/hangqing" + c.page);
        // Each click loads the browser once, so the load count rises by one per case.
        EXPECT_EQ(window.c.超文本浏览框_交易行情.loads(), ++loads);
        EXPECT_EQ(window.handlers.chosen_page(), c.page);
    }
}

TEST(TrendWindow, PlacesKeptForGamesToComeDoNothing) {
    TrendWindow window;
    // Buttons 34 to 39 are placeholders: clicking them loads nothing and keeps the prompt shown.
    for (int button = 34; button <= 39; ++button) {
        EXPECT_EQ(gbk_to_utf8(window.c.超级按钮[button - 1].caption()), "待加入");
        window.handlers.game_clicked(button);
    }
    EXPECT_TRUE(window.c.透明标签2.visible());
    EXPECT_EQ(window.c.超文本浏览框_交易行情.loads(), 0);

    window.handlers.game_clicked(8);
    // After button 8 loads dn.html, a click on placeholder 39 leaves both the address and the
    // single load unchanged.
    window.handlers.game_clicked(39);
    EXPECT_EQ(window.c.超文本浏览框_交易行情.address(),
              std::string(kPublisher) + "/NetWork/cxweb/hangqing/dn.html");
    EXPECT_EQ(window.c.超文本浏览框_交易行情.loads(), 1);
}

TEST(TrendWindow, ThePanelSlidesUpAndDownAndStaysUpWhenAGameIsChosen) {
    TrendWindow window;
    window.handlers.open_panel_clicked();
    EXPECT_FALSE(window.c.标签1.visible());
    EXPECT_EQ(window.c.分组框1.position(), std::make_pair(0, 430));
    window.handlers.game_clicked(5);
    EXPECT_EQ(window.c.分组框1.position(), std::make_pair(0, 430));
    window.handlers.close_panel_clicked();
    EXPECT_TRUE(window.c.标签1.visible());
    EXPECT_EQ(window.c.分组框1.position(), std::make_pair(0, 580));
}

TEST(TrendWindow, TheDemoPublisherServesThePageOfEveryGameButton) {
    demo::DemoOptions options;
    options.today = demo::CalendarDate{2025, 5, 14};
    const auto demo = demo::DemoMarketplace::start(options);
    ASSERT_TRUE(demo);
    TrendWindowControls c;
    TrendWindowHandlers handlers(c, demo->base_url());
    handlers.window_created();
    CurlWebSource web;
    for (int button = 1; button <= 33; ++button) {
        handlers.game_clicked(button);
        const std::string page = web.page(c.超文本浏览框_交易行情.address(), {});
        // The caption is searched for in the page bytes as they arrive, so the served page must
        // hold it in the same encoding as the control.
        EXPECT_NE(page.find(c.超级按钮[button - 1].caption()), std::string::npos)
            << c.超文本浏览框_交易行情.address();
    }
}

}  // namespace
}  // namespace quvolo
