#include "cli/deal_report.h"

#include <vector>

#include "cli/json_text.h"
#include "cli/list_report.h"
#include "deals/deal_controls.h"
#include "text/codepage.h"

namespace quvolo::cli {
namespace {

std::vector<NamedFigure> deal_figures(const DealTabControls& tab) {
    std::vector<NamedFigure> figures;
    for_each_deal_figure(
        tab, tab, [&](const DealFigureNames& names, const ui::Label& label, const ui::Label&) {
            figures.push_back({names.label, names.caption, label});
        });
    return figures;
}

}  // namespace

void print_deal_json(std::ostream& out, const MainWindowControls& controls) {
    const DealTabControls& tab = controls.deal;
    out << "{\"target\": " << json_string(tab.查询目标.caption()) << ",\n \"columns\": ";
    print_json_columns(out, tab.成交信息);
    out << ",\n \"rows\": ";
    print_json_rows(out, tab.成交信息);
    out << ",\n \"figures\": ";
    print_json_figures(out, deal_figures(tab));
    out << ",\n \"status\": ";
    print_json_status(out, controls.状态条1);
    out << "}\n";
}

void print_deal_table(std::ostream& out, const MainWindowControls& controls) {
    const DealTabControls& tab = controls.deal;
    out << "查询目标: " << gbk_to_utf8(tab.查询目标.caption()) << "\n\n";
    print_list_table(out, tab.成交信息);
    out << "\n";
    print_figure_lines(out, deal_figures(tab));
    out << "\n";
    print_status_lines(out, controls.状态条1);
}

}  // namespace quvolo::cli
