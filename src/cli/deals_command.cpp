/*
 * Implements the deals command. It parses and checks the options, loads the catalogue, and makes
 * the game, goods type, area and server choices through the deal tab's handlers in that order. It
 * then runs the crawl, optionally narrows the list to one day, prints the list, and optionally
 * exports it to an xls file. Usage errors and unknown names exit with 2, and a Ctrl+C stop exits
 * as interrupted. A failed export sets the exit code.
 */
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "app/catalogue.h"
#include "app/deal_tab_handlers.h"
#include "cli/cli_session.h"
#include "cli/command_options.h"
#include "cli/commands.h"
#include "cli/deal_report.h"
#include "cli/file_export.h"
#include "cli/interrupt_stop.h"
#include "export/export_menu.h"

namespace quvolo::cli {
namespace {

constexpr std::string_view deals_usage =
    "usage: quvolo-cli [--config FILE] [--pace F] deals --game NAME|id:ID [--area NAME]\n"
    "                  [--server NAME] [--type NAME] [--day YYYY-MM-DD] [--json]\n"
    "                  [--xls FILE]\n\n"
    "Chooses the game, goods type, area and server as a user of the deal tab would, reads\n"
    "every recent completed deal and prints the deal list and its seven figures as the window\n"
    "shows them. Names are the shown texts (UTF-8); a choice left out means all.\n\n"
    "  --game NAME|id:ID  the game by its shown name, or by its identifier\n"
    "  --area NAME        the area\n"
    "  --server NAME      the server of that area\n"
    "  --type NAME        the goods type\n"
    "  --day YYYY-MM-DD   then narrow the list to the deals of that day\n"
    "  --json             one JSON object: target, columns, rows, figures, status\n"
    "  --xls FILE         also export the deal list to FILE as an Excel 97-2003 workbook,\n"
    "                     as the deal list's menu item does; exits 1 when it cannot\n\n"
    "An unknown name exits with 2 and names the choices there are.\n";

struct DealsOptions : DealTargetNames {
    std::optional<std::string> day, xls;
    bool json = false;
};

std::optional<std::string> parse(const std::vector<std::string>& args, DealsOptions& options) {
    std::vector<CommandOption> known = deal_target_options(options);
    // The command's own options follow the four target options; --json is a flag and takes no
    // value.
    known.insert(known.end(), {{"--day", option_into(options.day)},
                               {"--xls", option_into(options.xls)},
                               {"--json", {}, &options.json}});
    if (auto error = parse_command_options(args, known)) {
        return error;
    }
    // --game is the only required option; a left-out area, server or type means all.
    if (options.game.empty()) {
        return std::string("--game is needed");
    }
    return std::nullopt;
}

std::optional<DateTime> parse_day(const std::string& text) {
    DateTime day;
    char rest = 0;
    // A character after the day makes sscanf return 4, so trailing text fails. Month must be 1 to
    // 12 and day 1 to 31, and one-digit fields are also accepted.
    if (std::sscanf(text.c_str(), "%4d-%2d-%2d%c", &day.year, &day.month, &day.day, &rest) != 3 ||
        day.month < 1 || day.month > 12 || day.day < 1 || day.day > 31) {
        return std::nullopt;
    }
    return day;
}

// Makes the choices of the options through the deal tab's handlers, as clicks would.
std::optional<std::string> make_choices(const DealsOptions& options, DealTabControls& tab,
                                        DealTabHandlers& handlers) {
    std::optional<std::string> error;
    // With "id:", the identifier is searched among the ids and its position is selected in the
    // shown names; "id:123" looks for "123".
    if (options.game.starts_with("id:")) {
        error = choose_item(tab.游戏列表_游戏名_显, tab.游戏列表_游戏名_编号,
                            options.game.substr(3), "game with the identifier");
    } else {
        error = choose_item(tab.游戏列表_游戏名_显, tab.游戏列表_游戏名_显, options.game, "game");
    }
    if (error) {
        return error;
    }
    // Each choice runs its handler before the next list is searched, as a click would, so later
    // lists are searched as that handler leaves them.
    handlers.game_chosen();
    if (options.type) {
        if ((error = choose_item(tab.商品类型_类型_显, tab.商品类型_类型_显, *options.type,
                                 "goods type"))) {
            return error;
        }
        handlers.type_chosen();
    }
    // The area is chosen before the server, as the usage's "server of that area" requires.
    if (options.area) {
        if ((error =
                 choose_item(tab.游戏分区_大区_显, tab.游戏分区_大区_显, *options.area, "area"))) {
            return error;
        }
        handlers.area_chosen();
    }
    if (options.server) {
        if ((error = choose_item(tab.游戏伺服_服务器_显, tab.游戏伺服_服务器_显, *options.server,
                                 "server"))) {
            return error;
        }
        handlers.server_chosen();
    }
    return std::nullopt;
}

int run_deals(const CommandContext& context) {
    DealsOptions options;
    if (std::optional<std::string> error = parse(context.args, options)) {
        context.err << "quvolo-cli deals: " << *error << "\n" << deals_usage;
        return exit_usage;
    }
    std::optional<DateTime> day;
    // A malformed --day is rejected before the session starts or anything is fetched.
    if (options.day && !(day = parse_day(*options.day))) {
        context.err << "quvolo-cli deals: --day needs YYYY-MM-DD, got " << *options.day << "\n";
        return exit_usage;
    }
    CliSession session(context);
    MainWindowControls& controls = session.controls;
    session.load_catalogue();
    // A Ctrl+C during the catalogue load ends the command before any choice is made.
    if (context.global.stop.stop_requested()) {
        context.err << "quvolo-cli deals: stopped while the catalogue was read\n";
        return exit_interrupted;
    }
    DealTabHandlers& handlers = session.handlers.deals;
    if (std::optional<std::string> error = make_choices(options, controls.deal, handlers)) {
        context.err << "quvolo-cli deals: " << *error << "\n";
        return exit_usage;
    }
    // SequentialTasks runs the worker's work on this thread, so the crawl has finished when this
    // returns and its failed pages can be read.
    handlers.crawl_clicked();
    const QueryOutcome outcome{handlers.crawl_state().failed_pages,
                               context.global.stop.stop_requested()};
    // Narrowing runs only after a crawl that was not stopped: the date is set, then the
    // date-change and find-day handlers run as the date box and button would.
    if (day && !outcome.stopped) {
        controls.deal.日期框1.set_date(*day);
        handlers.day_changed();
        handlers.find_day_clicked();
    }
    if (options.json) {
        print_deal_json(context.out, controls, outcome);
    } else {
        print_deal_table(context.out, controls, outcome);
    }
    // A stopped crawl still prints what was read but exits as interrupted and skips the export.
    if (outcome.stopped) {
        return exit_interrupted;
    }
    if (!options.xls) {
        return exit_ok;
    }
    const DealTabControls& tab = controls.deal;
    // The export's result becomes the exit code, with the progress bar passed to the export.
    return export_list_file(
        deal_list_export(tab.成交信息, tab.查询目标, export_sheet_name(session.setup.hosts),
                         session.clock.now()),
        *options.xls, controls.进度条1, "deals", context.err);
}

}  // namespace

// Registers the command under "deals" with its summary line and usage.
const Command deals_command{"deals",
                            "every recent completed deal of a game, area, server and goods "
                            "type, with its figures",
                            deals_usage, run_deals};

}  // namespace quvolo::cli
