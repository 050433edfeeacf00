/*
 * Runs the rankings command. It parses its own two options, opens a session, and clicks the
 * current-week button. If a week was asked for, it selects that past week by label and runs its
 * handler. It then prints the tab as JSON or as tables. The exit codes are: exit_usage for a bad
 * option or an unknown label; exit_failure for a refused past week (nothing printed) or a page
 * with no rankings (after printing); exit_interrupted on a stop request; otherwise exit_ok.
 */
#include <optional>
#include <string>

#include "cli/cli_session.h"
#include "cli/commands.h"
#include "cli/interrupt_stop.h"
#include "cli/ranking_report.h"
#include "cli/terminal_text.h"
#include "rankings/ranking_loads.h"
#include "text/codepage.h"

namespace quvolo::cli {
namespace {

constexpr std::string_view rankings_usage =
    "usage: quvolo-cli [--config FILE] rankings [--week LABEL] [--json]\n\n"
    "Reads this week's rankings as the button of the rankings tab does and prints the tab:\n"
    "the week, the three rankings, the past weeks and the rank-change chart.\n\n"
    "  --week LABEL  then chooses that week among the past weeks (its label as listed,\n"
    "                e.g. 2025.04.28-05.04) and prints that week instead\n"
    "  --json        one JSON object: week, total, currency, items (ten rows each, every\n"
    "                row its cell texts), past_weeks ([label, address] pairs), past_label,\n"
    "                chart_title, chart_address, chart_bytes\n\n"
    "A week of 2013 that cannot be read exits with 1 and reads nothing; an unknown label\n"
    "exits with 2 and names the labels there are. A page that gives no rankings is printed\n"
    "as it shows and exits with 1. Ctrl+C stops the reading at once; what was read is\n"
    "printed and the exit code is 130.\n";

struct RankingsOptions {
    std::optional<std::string> week;
    bool json = false;
};

// Parsed by hand: any argument other than --json and --week is an error. --week takes the next
// argument whatever it is, even "--json", and a repeated --week keeps the last value.
std::optional<std::string> parse(const std::vector<std::string>& args, RankingsOptions& options) {
    for (std::size_t at = 0; at < args.size(); ++at) {
        if (args[at] == "--json") {
            options.json = true;
        } else if (args[at] == "--week") {
            if (at + 1 == args.size()) {
                return std::string("--week needs a label");
            }
            options.week = args[++at];
        } else {
            return "unknown option " + args[at];
        }
    }
    return std::nullopt;
}

// The position of the past week labelled `wanted` (UTF-8), or an error naming the labels.
std::optional<int> find_week(const ui::ListBox& labels, const std::string& wanted,
                             std::string& error) {
    // The list items are GBK, so the wanted UTF-8 label is converted before comparing. The first
    // equal item wins.
    const std::string gbk = utf8_to_gbk(wanted);
    for (int i = 0; i < labels.count(); ++i) {
        if (labels.item(i) == gbk) {
            return i;
        }
    }
    error = "no past week \"" + wanted + "\"; ";
    if (labels.count() == 0) {
        error += "the page lists none";
        return std::nullopt;
    }
    // Each label goes on its own indented line, converted and escaped for the terminal.
    error += "the weeks are:";
    for (int i = 0; i < labels.count(); ++i) {
        error += "\n  " + terminal_text(labels.item(i));
    }
    return std::nullopt;
}

int run_rankings(const CommandContext& context) {
    RankingsOptions options;
    if (std::optional<std::string> error = parse(context.args, options)) {
        context.err << "quvolo-cli rankings: " << *error << "\n" << rankings_usage;
        return exit_usage;
    }
    CliSession session(context);
    RankingTabControls& tab = session.controls.rankings;
    RankingTabHandlers& handlers = session.handlers.rankings;
    // The current week is always read first. The past-week list is searched only after this click.
    handlers.current_week_clicked();
    const std::stop_token& stop = context.global.stop;
    // A stop requested during the first read skips the past-week choice entirely and goes straight
    // to printing.
    if (options.week && !stop.stop_requested()) {
        std::string error;
        const std::optional<int> week = find_week(tab.列表框_历史排行_显, *options.week, error);
        if (!week) {
            context.err << "quvolo-cli rankings: " << error << "\n";
            return exit_usage;
        }
        // Refusal is decided before selecting, from the hidden list's item at the same position
        // and the configured ranking host. The handler still runs for a refused week, and the
        // command then exits without printing.
        const bool refused =
            is_refused_week(tab.列表框_历史排行_隐.item(*week), session.setup.hosts.ranking);
        tab.列表框_历史排行_显.select(*week);
        handlers.past_week_chosen();
        if (refused) {
            return exit_failure;
        }
    }
    if (options.json) {
        print_rankings_json(context.out, tab, handlers.chart_address());
    } else {
        print_rankings_tables(context.out, tab, handlers.chart_address());
    }
    // The stop is checked before the emptiness test, so an interrupted read exits with
    // exit_interrupted even if nothing was filled.
    if (stop.stop_requested()) {
        return exit_interrupted;
    }
    // The page counts as giving no rankings only when the week caption is empty and so is cell (0,
    // 1) of the total list. Either one filled means success.
    if (tab.标签_本周排行.caption().empty() && tab.超级列表框_总交易额排行榜.cell(0, 1).empty()) {
        context.err << "quvolo-cli rankings: the ranking page gave no rankings (host "
                    << session.setup.hosts.ranking << ")\n";
        return exit_failure;
    }
    return exit_ok;
}

}  // namespace

const Command rankings_command{"rankings",
                               "this week's or a past week's rankings, with the rank-change chart",
                               rankings_usage, run_rankings};

}  // namespace quvolo::cli
