/*
 * Runs the testlist command by driving TestListHandlers on a fresh TestListControls with the
 * clicks the window would get: creation, fetching the list, one down click per page, and the start
 * button when --volume is given. It then prints what the controls hold, either as a table or as
 * JSON. The global stop token is checked between these steps. A stop prints the partial list and
 * returns exit_interrupted, and it skips the export. A file is exported only after an
 * uninterrupted run with --xls.
 */
#include "cli/batch_cli.h"
#include "cli/command_options.h"
#include "cli/commands.h"
#include "cli/file_export.h"
#include "cli/interrupt_stop.h"
#include "cli/json_text.h"
#include "cli/list_report.h"
#include "cli/terminal_text.h"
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
    "              exits 1 when it cannot\n\n"
    "Ctrl+C stops at once; the list as far as it went is printed (with \"stopped\": true in\n"
    "JSON), nothing is exported and the exit code is 130.\n";

// The page is kept as the raw argument text so the error message can quote what was typed.
struct TestListOptions {
    bool json = false;
    bool volume = false;
    std::optional<std::string> xls;
    std::optional<std::string> page;
};

// Text from the page and the status bar goes through terminal_text in table form and through
// json_string in JSON form, so neither output carries raw network bytes.
void print_test_list(std::ostream& out, const TestListControls& c, bool json, bool stopped) {
    const ui::ReportList& list = c.新游测试行情;
    if (!json) {
        out << "page " << c.test_list_page << "\n\n";
        print_list_table(out, list);
        out << "\n"
            << terminal_text(c.状态条1.part(0)) << "\n"
            << terminal_text(c.状态条1.part(1)) << "\n"
            << (stopped ? "stopped\n" : "");
        return;
    }
    out << "{\"page\": " << c.test_list_page << ",\n \"columns\": ";
    print_json_columns(out, list);
    out << ",\n \"rows\": ";
    print_json_rows(out, list);
    out << ",\n \"status\": [" << json_string(c.状态条1.part(0)) << ", "
        << json_string(c.状态条1.part(1)) << "]" << (stopped ? ", \"stopped\": true" : "") << "}\n";
}

int run_testlist(const CommandContext& context) {
    TestListOptions options;
    std::optional<std::string> error = parse_command_options(
        context.args, {{"--json", {}, &options.json},
                       {"--volume", {}, &options.volume},
                       {"--xls", [&](const std::string& v) { options.xls = v; }},
                       {"--page", [&](const std::string& v) { options.page = v; }}});
    // Without --page the default is page 1. With --page, the result is empty when positive_number
    // rejects the argument, as it would for 0 or a word.
    const std::optional<long long> page = options.page ? positive_number(*options.page) : 1;
    // A parse error takes precedence; the page value is only judged when parsing succeeded.
    if (!error && !page) {
        error = "--page needs a whole number of 1 or more, got " + *options.page;
    }
    if (error) {
        context.err << "quvolo-cli testlist: " << *error << "\n" << testlist_usage;
        return exit_usage;
    }
    BatchCliSession batch(context);
    TestListControls c;
    TestListHandlers handlers(c, batch.services);
    const std::stop_token& stop = context.global.stop;
    handlers.window_created();
    handlers.get_list_clicked();
    // Page N is reached by N-1 down clicks after page 1 is fetched. For example, --page 3 clicks
    // twice (shown 1→2, 2→3). A stop ends the paging early.
    for (long long shown = 1; shown < *page && !stop.stop_requested(); ++shown) {
        handlers.down_clicked();
    }
    if (options.volume && !stop.stop_requested()) {
        // The progress object lives only inside this block, so it covers the volume scan alone.
        const ScanProgressLines progress(c.查询进度标签, context.err);
        handlers.start_clicked();
    }
    // The stop state is read once, so the printed "stopped" marker and the exit code always agree.
    const bool stopped = stop.stop_requested();
    print_test_list(context.out, c, options.json, stopped);
    if (stopped) {
        return exit_interrupted;
    }
    if (!options.xls) {
        return exit_ok;
    }
    // The export's own result becomes the exit code; the export is stamped with the session
    // clock's current time.
    return export_list_file(handlers.list_export(batch.session.clock.now()), *options.xls,
                            c.进度条1, "testlist", context.err);
}

}  // namespace

const Command testlist_command{"testlist",
                               "the game portal's new games in test with their deal volume",
                               testlist_usage, run_testlist};

}  // namespace quvolo::cli
