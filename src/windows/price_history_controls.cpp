/*
 * Sets up the price-history window's controls with GBK captions: the eight table columns and their
 * widths, the three day-window choices in kHistoryWindowDays's order, and the export button with
 * its notice box.
 */
#include "windows/price_history_controls.h"

#include "text/gbk_literal.h"

namespace quvolo {

PriceHistoryControls::PriceHistoryControls()
    : 超级列表框_价格走势({{GBK("日期"), 80},
                           {GBK("成交笔数"), 60},
                           {GBK("成交总额"), 80},
                           {GBK("最低单价"), 64},
                           {"10%", 60},
                           {GBK("中位数"), 64},
                           {"90%", 60},
                           {GBK("最高单价"), 64}}),
      组合框_天数({GBK("近7日"), GBK("近30日"), GBK("近90日")}),
      超级按钮_导出(GBK("导出Excel")),
      分组框2(GBK("正在导出Excel请稍后......"), false) {}

}  // namespace quvolo
