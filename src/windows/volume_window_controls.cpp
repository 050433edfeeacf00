/*
 * Builds the Tovana window's controls with GBK captions and list columns given as caption and
 * width pairs. The ID column gets width 0, which keeps it hidden. The price list has one column
 * and is never shown.
 */
#include "windows/volume_window_controls.h"

#include "text/gbk_literal.h"

namespace quvolo {

VolumeWindowControls::VolumeWindowControls()
    : 超级列表框_Tovana游戏列表({{GBK("序号"), 45},
                                 {GBK("游戏名"), 150},
                                 {"ID", 0},
                                 {GBK("总交易量"), 80},
                                 {GBK("交易笔数"), 60},
                                 {GBK("状态"), 90}}),
      总价_Tovana计算({{"1", 50}}),
      超级按钮_获取Tovana数据(GBK("开始获取Tovana成交量")),
      超级按钮_暂停继续(GBK("暂停")),
      超级按钮_停止(GBK("停止")),
      超级按钮_导出Tovana(GBK("导出Excel")),
      透明标签_排序(GBK("降")),
      分组框2(GBK("正在导出Excel请稍后......"), false) {}

}  // namespace quvolo
