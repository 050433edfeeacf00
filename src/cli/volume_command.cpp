#include <algorithm>
#include <atomic>

#include "cli/batch_cli.h"
#include "cli/commands.h"
#include "cli/json_text.h"
#include "cli/list_export.h"
#include "cli/report_list_text.h"
#include "text/codepage.h"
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
    "Exits 1 when the catalogue service answers with no games.\n";

void print_volume(std::ostream& out, const VolumeWindowControls& c, bool json) {
    const ui::ReportList& list = c.超级列表框_Tovana游戏列表;
    if (!json) {
        print_list_table(out, list);
        out << "\n" << gbk_to_utf8(c.标签1.caption()) << "\n";
        return;
    }
    out << "{\"columns\": ";
    print_json_titles(out, list);
    out << ",\n \"rows\": ";
    print_json_rows(out, list);
    out << ",\n \"label\": " << json_string(c.标签1.caption()) << "}\n";
}

int run_volume(const CommandContext& context) {
    BatchOptions options;
    if (const auto error = parse_batch_options(context.args, {}, {"--limit"}, options)) {
        context.err << "quvolo-cli volume: " << *error << "\n" << volume_usage;
        return exit_usage;
    }
    BatchCliSession batch(context);
    VolumeWindowControls c;
    std::atomic<bool> volume_scan_finished{false};
    VolumeWindowHandlers handlers(c, batch.services, volume_scan_finished);
    handlers.window_created();
    ui::ReportList& list = c.超级列表框_Tovana游戏列表;
    if (list.row_count() == 0) {
        context.err << "quvolo-cli volume: the catalogue service at "
                    << batch.services.hosts.catalogue << " answered with no games\n";
        return exit_failure;
    }
    for (const auto& [name, limit] : options.numbers) {
        std::vector<ui::ReportRow> rows = list.rows();
        rows.resize(std::min<std::size_t>(rows.size(), static_cast<std::size_t>(limit)));
        list.replace_rows(std::move(rows));
    }
    {
        const ScanProgressLines progress(c.查询进度标签, context.err);
        handlers.start_clicked();
    }
    print_volume(context.out, c, options.json);
    return export_list_if_asked(options.xls, handlers.list_export(batch.session.clock.now()),
                                c.进度条1, context.err, "volume");
}

}  // namespace

const Command volume_command{"volume", "the recent deal volume of every game of the marketplace",
                             volume_usage, run_volume};

}  // namespace quvolo::cli
