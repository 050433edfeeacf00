/*
 * Prints the deal tab's list as JSON or as a table through the shared query printers. It gathers
 * the tab's figures as label-and-caption entries and passes the query outcome along, so failed
 * pages and a stop are reported.
 */
#include "cli/deal_report.h"

#include <vector>

#include "cli/list_report.h"
#include "deals/deal_controls.h"

namespace quvolo::cli {
namespace {

std::vector<NamedFigure> deal_figures(const DealTabControls& tab) {
    std::vector<NamedFigure> figures;
    // The tab serves as both arguments, and only the first label of each pair is kept.
    for_each_deal_figure(
        tab, tab, [&](const DealFigureNames& names, const ui::Label& label, const ui::Label&) {
            figures.push_back({names.label, names.caption, label});
        });
    return figures;
}

}  // namespace

void print_deal_json(std::ostream& out, const MainWindowControls& controls,
                     const QueryOutcome& outcome) {
    const DealTabControls& tab = controls.deal;
    // Passing the outcome adds failed_pages and stopped to the output.
    print_query_json(out, tab.查询目标, tab.成交信息, deal_figures(tab), controls.状态条1,
                     &outcome);
}

void print_deal_table(std::ostream& out, const MainWindowControls& controls,
                      const QueryOutcome& outcome) {
    const DealTabControls& tab = controls.deal;
    print_query_table(out, tab.查询目标, tab.成交信息, deal_figures(tab), controls.状态条1,
                      &outcome);
}

}  // namespace quvolo::cli
