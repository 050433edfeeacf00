#include "cli/deal_report.h"

#include <string>

#include "cli/json_text.h"
#include "cli/report_list_text.h"
#include "deals/deal_controls.h"
#include "text/codepage.h"

namespace quvolo::cli {

void print_deal_json(std::ostream& out, const MainWindowControls& controls) {
    const DealTabControls& tab = controls.deal;
    const ui::ReportList& deals = tab.成交信息;
    out << "{\"target\": " << json_string(tab.查询目标.caption()) << ",\n \"columns\": ";
    print_json_titles(out, deals);
    out << ",\n \"rows\": ";
    print_json_rows(out, deals);
    out << ",\n \"figures\": {";
    bool first = true;
    for_each_deal_figure(
        tab, tab, [&](const DealFigureNames& names, const ui::Label& label, const ui::Label&) {
            out << (first ? "" : ", ") << "\"" << names.label
                << "\": " << json_string(label.caption());
            first = false;
        });
    out << "},\n \"status\": [";
    for (int part = 0; part < ui::MemoryStatusBar::kParts; ++part) {
        out << (part ? ", " : "") << json_string(controls.状态条1.part(part));
    }
    out << "]}\n";
}

void print_deal_table(std::ostream& out, const MainWindowControls& controls) {
    const DealTabControls& tab = controls.deal;
    const ui::ReportList& deals = tab.成交信息;
    out << "查询目标: " << gbk_to_utf8(tab.查询目标.caption()) << "\n\n";
    print_list_table(out, deals);
    out << "\n";
    for_each_deal_figure(
        tab, tab, [&](const DealFigureNames& names, const ui::Label& label, const ui::Label&) {
            out << padded(utf8_to_gbk(names.caption), 10) << gbk_to_utf8(label.caption()) << "\n";
        });
    out << "\n";
    for (int part = 0; part < ui::MemoryStatusBar::kParts; ++part) {
        out << gbk_to_utf8(controls.状态条1.part(part)) << "\n";
    }
}

}  // namespace quvolo::cli
