/*
 * Runs the volume command. Creating the window loads the whole catalogue into the list. After a
 * stop check and an empty-catalogue check, the list is optionally cut to its first N rows.
 * start_clicked then scans every row still in the list. The result is printed as a table or JSON,
 * and an export follows only after an uninterrupted run with --xls.
 */
#include <algorithm>
#include <atomic>

#include "cli/batch_cli.h"
#include "cli/command_options.h"
#include "cli/commands.h"
#include "cli/file_export.h"
#include "cli/interrupt_stop.h"
#include "cli/json_text.h"
#include "cli/list_report.h"
#include "cli/terminal_text.h"
#include "windows/volume_window_handlers.h"

namespace quvolo::cli {
namespace {

constexpr std::string_view volume_usage =
    "usage: quvolo-cli [--config FILE] [--pace F] volume [--limit N] [--json] [--xls FILE]\n\n"
    "Loads the marketplace's whole catalogue as the window \"Tovana游戏总交易量查询\" does and\n"
    "measures every game's recent deal volume: the traded sum and the number of deals the\n"
    "marketplace prints. At the marketplace's pace this takes hours; --pace 0 runs without\n"
    "waits. Progress goes to stderr, a line per game (one live line on a terminal).\n\n"
    "  --limit N   keep only the first N games of the catalogue and scan those\n"
    "  --json      one JSON object: columns (the 6 titles), rows (top to bottom), label\n"
    "  --xls FILE  also export the list to FILE as the window's export button does (columns\n"
    "              序号, 游戏名, 总交易量, 交易笔数, 状态); exits 1 when it cannot\n\n"
    "Exits 1 when the catalogue service answers with no games. Ctrl+C stops the scan at once;\n"
    "the list as far as it went is printed (with \"stopped\": true in JSON), nothing is\n"
    "exported and the exit code is 130.\n";

struct VolumeOptions {
    bool json = false;
    std::optional<std::string> xls;
    std::optional<std::string> limit;
};

void print_volume(std::ostream& out, const VolumeWindowControls& c, bool json, bool stopped) {
    const ui::ReportList& list = c.超级列表框_Tovana游戏列表;
    if (!json) {
        print_list_table(out, list);
        out << "\n" << terminal_text(c.标签1.caption()) << "\n" << (stopped ? "stopped\n" : "");
        return;
    }
    out << "{\"columns\": ";
    print_json_columns(out, list);
    out << ",\n \"rows\": ";
    print_json_rows(out, list);
    out << ",\n \"label\": " << json_string(c.标签1.caption())
        << (stopped ? ", \"stopped\": true" : "") << "}\n";
}

// Copies the rows, keeps at most count of them, and writes them back in one replace. For example,
// 500 rows with --limit 20 leave 20, while --limit 900 leaves all 500. The count is positive here
// because positive_number has already checked it.
void keep_first_rows(ui::ReportList& list, long long count) {
    std::vector<ui::ReportRow> rows = list.rows();
    rows.resize(std::min<std::size_t>(rows.size(), static_cast<std::size_t>(count)));
    list.replace_rows(std::move(rows));
}

int run_volume(const CommandContext& context) {
    VolumeOptions options;
    std::optional<std::string> error = parse_command_options(
        context.args, {{"--json", {}, &options.json},
                       {"--xls", [&](const std::string& v) { options.xls = v; }},
                       {"--limit", [&](const std::string& v) { options.limit = v; }}});
    // Unlike testlist's page, a missing --limit means no value, so no trimming happens.
    const std::optional<long long> limit =
        options.limit ? positive_number(*options.limit) : std::nullopt;
    if (!error && options.limit && !limit) {
        error = "--limit needs a whole number of 1 or more, got " + *options.limit;
    }
    if (error) {
        context.err << "quvolo-cli volume: " << *error << "\n" << volume_usage;
        return exit_usage;
    }
    BatchCliSession batch(context);
    VolumeWindowControls c;
    // The flag is declared before the handlers that hold it, so it is destroyed after them.
    std::atomic<bool> volume_scan_finished{false};
    VolumeWindowHandlers handlers(c, batch.services, volume_scan_finished);
    handlers.window_created();
    // A stop during the catalogue read prints no list at all, only this message.
    if (context.global.stop.stop_requested()) {
        context.err << "quvolo-cli volume: stopped while the catalogue was read\n";
        return exit_interrupted;
    }
    ui::ReportList& list = c.超级列表框_Tovana游戏列表;
    // An empty list after creation is reported with the catalogue host's address and ends the run
    // before any scan.
    if (list.row_count() == 0) {
        context.err << "quvolo-cli volume: the catalogue service at "
                    << batch.services.hosts.catalogue << " answered with no games\n";
        return exit_failure;
    }
    // The list is trimmed before the scan starts, so only the kept games are measured.
    if (limit) {
        keep_first_rows(list, *limit);
    }
    {
        // The braces end the progress object's life right after the scan, before the list is
        // printed to stdout.
        const ScanProgressLines progress(c.查询进度标签, context.err);
        handlers.start_clicked();
    }
    const bool stopped = context.global.stop.stop_requested();
    print_volume(context.out, c, options.json, stopped);
    if (stopped) {
        return exit_interrupted;
    }
    if (!options.xls) {
        return exit_ok;
    }
    return export_list_file(handlers.list_export(batch.session.clock.now()), *options.xls,
                            c.进度条1, "volume", context.err);
}

}  // namespace

const Command volume_command{"volume", "the recent deal volume of every game of the marketplace",
                             volume_usage, run_volume};

}  // namespace quvolo::cli
