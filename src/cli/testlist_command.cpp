#include <algorithm>

#include "cli/batch_cli.h"
#include "cli/commands.h"
#include "cli/json_text.h"
#include "cli/list_export.h"
#include "cli/report_list_text.h"
#include "text/codepage.h"
#include "windows/test_list_handlers.h"

namespace quvolo::cli {
namespace {

constexpr std::string_view testlist_usage =
    "usage: quvolo-cli [--config FILE] [--pace F] testlist [--page N] [--volume] [--json]\n"
    "                  [--xls FILE]\n\n"
    "Reads a page of the game portal's list of new games in test as the window\n"
    "\"Ketzal新游戏交易行情\" does and matches each game to the marketplace's catalogue.\n\n"
    "  --page N    page N, reached as the window's paging buttons reach it (default 1)\n"
    "  --volume    then measure each listed game's recent deal volume on the marketplace;\n"
    "              progress goes to stderr, a line per game (one live line on a terminal)\n"
    "  --json      one JSON object: page, columns (the 13 titles), rows, status (2 parts)\n"
    "  --xls FILE  also export the list to FILE as the window's export button does;\n"
    "              exits 1 when it cannot\n";

void print_test_list(std::ostream& out, const TestListControls& c, bool json) {
    const ui::ReportList& list = c.新游测试行情;
    if (!json) {
        out << "page " << c.test_list_page << "\n\n";
        print_list_table(out, list);
        out << "\n"
            << gbk_to_utf8(c.状态条1.part(0)) << "\n"
            << gbk_to_utf8(c.状态条1.part(1)) << "\n";
        return;
    }
    out << "{\"page\": " << c.test_list_page << ",\n \"columns\": ";
    print_json_titles(out, list);
    out << ",\n \"rows\": ";
    print_json_rows(out, list);
    out << ",\n \"status\": [" << json_string(c.状态条1.part(0)) << ", "
        << json_string(c.状态条1.part(1)) << "]}\n";
}

int run_testlist(const CommandContext& context) {
    BatchOptions options;
    if (const auto error = parse_batch_options(context.args, {"--volume"}, {"--page"}, options)) {
        context.err << "quvolo-cli testlist: " << *error << "\n" << testlist_usage;
        return exit_usage;
    }
    long long page = 1;
    for (const auto& [name, number] : options.numbers) {
        page = number;
    }
    BatchCliSession batch(context);
    TestListControls c;
    TestListHandlers handlers(c, batch.services);
    handlers.window_created();
    handlers.get_list_clicked();
    for (long long shown = 1; shown < page; ++shown) {
        handlers.down_clicked();
    }
    if (!options.flags.empty()) {
        const ScanProgressLines progress(c.查询进度标签, context.err);
        handlers.start_clicked();
    }
    print_test_list(context.out, c, options.json);
    return export_list_if_asked(options.xls, handlers.list_export(batch.session.clock.now()),
                                c.进度条1, context.err, "testlist");
}

}  // namespace

const Command testlist_command{"testlist",
                               "the game portal's new games in test with their deal volume",
                               testlist_usage, run_testlist};

}  // namespace quvolo::cli
