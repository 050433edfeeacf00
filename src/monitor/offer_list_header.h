#pragma once

#include "ui/captions.h"
#include "ui/desktop.h"
#include "ui/report_list.h"

namespace quvolo {

// A click on a column title of the open-offer list: 序号, 价格 and 单价 as numbers, the texts
// as text, case-sensitive, the address never sorted; 透明标签_排序1 gives and flips the
// direction.
void sort_offer_list_by_header(ui::ReportList& 成交信息1, ui::Label& 透明标签_排序1, int column);

// "查看当前未交易订单": the selected offer's address to the browser, which takes only http(s)
// addresses; without a selection nothing opens.
void open_offer_page(const ui::ReportList& 成交信息1, ui::Desktop& desktop);

}  // namespace quvolo
