/*
 * Runs the offers command. It parses the choice options plus --xls and --json, opens a session,
 * loads the catalogue, makes the monitor tab's choices, clicks the query button once, and prints
 * the offer list as JSON or as a table. The Excel export happens only after printing, only when
 * --xls was given, and only when no stop was requested. Its result then becomes the exit code.
 */
#include <optional>
#include <string>
#include <vector>

#include "cli/cli_session.h"
#include "cli/command_options.h"
#include "cli/commands.h"
#include "cli/file_export.h"
#include "cli/interrupt_stop.h"
#include "cli/monitor_choices.h"
#include "cli/offer_report.h"
#include "export/export_menu.h"

namespace quvolo::cli {
namespace {

constexpr std::string_view offers_usage =
    "usage: quvolo-cli [--config FILE] [--pace F] offers --game NAME|id:ID --type NAME\n"
    "                  [--operator NAME] --area NAME --server NAME [--json] [--xls FILE]\n\n"
    "Chooses the game, goods type, operator, area and server as a user of the monitor tab\n"
    "would, reads every open offer of the server and prints the offer list and its five\n"
    "figures as the window shows them. Names are the shown texts (UTF-8).\n\n"
    "  --game NAME|id:ID  the game by its shown name, or by its identifier\n"
    "  --type NAME        the goods type\n"
    "  --operator NAME    the operator, for a goods type that offers a choice of them\n"
    "  --area NAME        the area\n"
    "  --server NAME      the server of that area\n"
    "  --json             one JSON object: target, columns, rows, figures, status\n"
    "  --xls FILE         also export the offer list to FILE as an Excel 97-2003 workbook,\n"
    "                     as the offer list's menu item does; exits 1 when it cannot\n\n"
    "An unknown name exits with 2 and names the choices there are.\n";

struct OffersOptions {
    MonitorChoiceNames choices;
    std::optional<std::string> xls;
    bool json = false;
};

std::optional<std::string> parse(const std::vector<std::string>& args, OffersOptions& options) {
    std::vector<CommandOption> known = monitor_choice_options(options.choices);
    // --xls gets its own lambda because xls is an optional. --json passes no setter, only a
    // pointer to the bool it sets.
    known.push_back({"--xls", [&options](const std::string& value) { options.xls = value; }});
    known.push_back({"--json", {}, &options.json});
    if (auto error = parse_command_options(args, known)) {
        return error;
    }
    // The required names are checked only after parsing succeeds, so an unknown option is reported
    // before a missing name.
    return missing_monitor_choice(options.choices);
}

int run_offers(const CommandContext& context) {
    OffersOptions options;
    if (std::optional<std::string> error = parse(context.args, options)) {
        context.err << "quvolo-cli offers: " << *error << "\n" << offers_usage;
        return exit_usage;
    }
    CliSession session(context);
    MainWindowControls& controls = session.controls;
    session.load_catalogue();
    MonitorTabHandlers& handlers = session.handlers.monitor;
    // A failed choice exits with exit_usage and without the usage text; the error names the items
    // there are.
    if (auto error = make_monitor_choices(options.choices, controls.monitor, handlers)) {
        context.err << "quvolo-cli offers: " << *error << "\n";
        return exit_usage;
    }
    // The query runs once, and everything printed afterwards is read from the controls.
    handlers.query_clicked();
    if (options.json) {
        print_offer_json(context.out, controls);
    } else {
        print_offer_table(context.out, controls);
    }
    // The stop check comes after printing, so whatever was read is still shown, and a stop skips
    // the export.
    if (context.global.stop.stop_requested()) {
        return exit_interrupted;
    }
    if (!options.xls) {
        return exit_ok;
    }
    const MonitorTabControls& tab = controls.monitor;
    // The export gets the list, its target, a sheet name derived from the configured hosts, and
    // the session clock's current time. export_list_file's result is returned as the exit code as
    // it is.
    return export_list_file(
        open_offer_list_export(tab.成交信息1, tab.查询目标1, export_sheet_name(session.setup.hosts),
                               session.clock.now()),
        *options.xls, controls.进度条1, "offers", context.err);
}

}  // namespace

const Command offers_command{"offers",
                             "every open offer of a game, goods type, area and server, with "
                             "its figures",
                             offers_usage, run_offers};

}  // namespace quvolo::cli
