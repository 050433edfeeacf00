/*
 * Sets the trend window's starting captions and places the game panel at its closed top, below the
 * window's edge. The button captions come from the UTF-8 game table, converted to GBK.
 */
#include "windows/trend_window_controls.h"

#include "text/codepage.h"
#include "text/gbk_literal.h"

namespace quvolo {

TrendWindowControls::TrendWindowControls()
    : 透明标签2(GBK("请选择您要查询的游戏名！")),
      标签2(std::string(114, ' ') + GBK("关闭游戏列表")) {
    分组框1.move_to(0, kTrendPanelClosedTop);
    for (int i = 0; i < kTrendButtons; ++i) {
        // Button N gets entry N - 1's caption, including the places kept for games to come.
        超级按钮[i].set_caption(utf8_to_gbk(kTrendGames[i].caption));
    }
}

}  // namespace quvolo
