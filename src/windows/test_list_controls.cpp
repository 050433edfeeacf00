/*
 * Sets up the test-list window's controls with GBK captions, column widths and button texts.
 */
#include "windows/test_list_controls.h"

#include "text/gbk_literal.h"

namespace quvolo {

// Columns of width 0 are the review page, the developer and operator links and the game id: they
// stay in the table for the menus, the match and the scan, and take no room.
TestListControls::TestListControls()
    : 新游测试行情({{GBK("序号"), 40},
                    {GBK("测试时间"), 80},
                    {GBK("Ketzal评测页"), 0},
                    {GBK("游戏名称"), 100},
                    {GBK("测试名称"), 100},
                    {GBK("是否需激活码"), 90},
                    {GBK("Ketzal开发商介绍"), 0},
                    {GBK("开发商"), 100},
                    {GBK("Ketzal运营商介绍"), 0},
                    {GBK("运营商"), 100},
                    {GBK("Tovana成交量"), 100},
                    {GBK("Tovana游戏ID"), 0},
                    {GBK("交易笔数"), 60}}),
      超级列表框_Tovana游戏列表({{GBK("序号"), 50}, {GBK("游戏名"), 50}, {"ID", 50}}),
      总价_Ketzal({{"1", 50}}),
      超级按钮_获取Ketzal列表(GBK("获取Ketzal新游测试表")),
      超级按钮_向上(GBK("向上翻100条")),
      超级按钮_向下(GBK("向下翻100条")),
      超级按钮_获取Tovana数据(GBK("开始获取Tovana成交量")),
      超级按钮_暂停继续(GBK("暂停")),
      超级按钮_停止(GBK("停止")),
      超级按钮_导出Ketzal(GBK("导出Excel")),
      透明标签_排序(GBK("升")),
      分组框2(GBK("正在导出Excel请稍后......"), false) {}

}  // namespace quvolo
