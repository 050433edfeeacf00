/*
 * Runs the monitor command. It parses and checks the options, opens a session and loads its
 * catalogue, makes the server choices, and fills the limit boxes and drop-down lists. It then
 * clicks the monitor button once, drives the monitor's timer in a loop, and prints what the tab
 * shows. A parse error prints the usage text and exits with exit_usage. A failed choice or setting
 * exits with exit_usage too, but without the usage text. An interrupt ends the loop; the output is
 * still printed and the exit code becomes exit_interrupted.
 */
#include <charconv>
#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "cli/cli_session.h"
#include "cli/command_options.h"
#include "cli/commands.h"
#include "cli/interrupt_stop.h"
#include "cli/monitor_choices.h"
#include "cli/offer_report.h"
#include "text/codepage.h"
#include "text/gbk_literal.h"

namespace quvolo::cli {
namespace {

// Printed only after a parse error. Errors found later in run_monitor print their message alone.
constexpr std::string_view monitor_usage =
    "usage: quvolo-cli [--config FILE] [--pace F] monitor --game NAME|id:ID --type NAME\n"
    "                  [--operator NAME] --area NAME --server NAME [--unit-below X]\n"
    "                  [--unit-above X] [--price-below X] [--price-above X]\n"
    "                  [--below-median PERCENT]\n"
    "                  [--interval ITEM] [--mode 弹窗报警|音乐报警] --max-ticks N [--json]\n\n"
    "Chooses the server as a user of the monitor tab would, fills the limits, clicks\n"
    "\"开始监控\" once and lets the monitor's timer fire up to N times, ending early when the\n"
    "monitor stops; each timer event waits the interval first (scaled by --pace, so --pace 0\n"
    "runs the ticks one after another). Prints what the monitor shows at the end.\n\n"
    "  --unit-below X     单价小于 (left out: empty, so no offer can pass)\n"
    "  --unit-above X     单价大于 (left out: 0)\n"
    "  --price-below X    价格小于 (left out: 10000)\n"
    "  --price-above X    价格大于 (left out: 0)\n"
    "  --below-median P   单价低于近7日中位数的 P% (left out: empty, the four limits alone);\n"
    "                     with --unit-below left out it is the upper unit-price limit, and\n"
    "                     without a 7-day median in the price history nothing passes\n"
    "  --interval ITEM    an item of the interval list, such as \"间隔 5 秒监控\" (the first)\n"
    "  --mode MODE        弹窗报警 or 音乐报警 (left out: 音乐报警)\n"
    "  --max-ticks N      timer events at most, the alarming one included\n"
    "  --json             one JSON object: alarmed, unit_price, row, label, box, state,\n"
    "                     button, status, rows, figures, ticks, highlight\n\n"
    "An unknown name exits with 2 and names the choices there are.\n";

// Each limit stays an optional string, so an option left out leaves its box's current text
// untouched instead of writing some default.
struct MonitorOptions {
    MonitorChoiceNames choices;
    std::optional<std::string> unit_below, unit_above, price_below, price_above, below_median,
        interval, mode, max_ticks;
    bool json = false;
};

// Accepts only when the whole text is a non-negative int: "5" gives 5, while "5x", "", "-1" and
// numbers beyond int's range give nullopt, because from_chars reports an error or a short end.
std::optional<int> tick_count(const std::string& text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < 0) {
        return std::nullopt;
    }
    return value;
}

// The required checks run only after every option has parsed: --max-ticks first, then the choice
// names. A run missing both therefore reports only --max-ticks.
std::optional<std::string> parse(const std::vector<std::string>& args, MonitorOptions& options) {
    std::vector<CommandOption> known = monitor_choice_options(options.choices);
    known.insert(known.end(), {{"--unit-below", option_into(options.unit_below)},
                               {"--unit-above", option_into(options.unit_above)},
                               {"--price-below", option_into(options.price_below)},
                               {"--price-above", option_into(options.price_above)},
                               {"--below-median", option_into(options.below_median)},
                               {"--interval", option_into(options.interval)},
                               {"--mode", option_into(options.mode)},
                               {"--max-ticks", option_into(options.max_ticks)},
                               {"--json", {}, &options.json}});
    if (auto error = parse_command_options(args, known)) {
        return error;
    }
    if (!options.max_ticks) {
        return std::string("--max-ticks is needed");
    }
    // The count is checked here so that run_monitor can read tick_count's result without testing
    // it again.
    if (!tick_count(*options.max_ticks)) {
        return "--max-ticks needs a whole number of 0 or more, got " + *options.max_ticks;
    }
    return missing_monitor_choice(options.choices);
}

// The limits and the two drop-down lists, as a user sets them before the click.
std::optional<std::string> set_up_monitor(const MonitorOptions& options, MonitorTabControls& tab) {
    // Pairs each optional UTF-8 text with its edit box by reference. A given text is stored
    // converted to GBK.
    const std::pair<const std::optional<std::string>&, ui::EditBox&> fields[] = {
        {options.unit_below, tab.编辑框_单价小于},
        {options.unit_above, tab.编辑框_单价大于},
        {options.price_below, tab.编辑框_价格小于},
        {options.price_above, tab.编辑框_价格大于},
        {options.below_median, tab.编辑框_低于中位数}};
    for (const auto& [text, field] : fields) {
        if (text) {
            field.set_text(utf8_to_gbk(*text));
        }
    }
    // The interval is chosen before the mode. A bad interval returns without touching the mode
    // list.
    if (options.interval) {
        if (auto error = choose_item(tab.组合框_监控时间, tab.组合框_监控时间, *options.interval,
                                     "interval")) {
            return error;
        }
    }
    if (options.mode) {
        return choose_item(tab.组合框_报警模式, tab.组合框_报警模式, *options.mode, "alarm mode");
    }
    return std::nullopt;
}

int run_monitor(const CommandContext& context) {
    MonitorOptions options;
    if (std::optional<std::string> error = parse(context.args, options)) {
        context.err << "quvolo-cli monitor: " << *error << "\n" << monitor_usage;
        return exit_usage;
    }
    CliSession session(context);
    MainWindowControls& controls = session.controls;
    MonitorTabControls& tab = controls.monitor;
    session.load_catalogue();
    MonitorTabHandlers& handlers = session.handlers.monitor;
    std::optional<std::string> error = make_monitor_choices(options.choices, tab, handlers);
    // set_up_monitor runs only when every choice succeeded, so the limits are never typed into a
    // tab whose chain failed.
    if (!error) {
        error = set_up_monitor(options, tab);
    }
    if (error) {
        context.err << "quvolo-cli monitor: " << *error << "\n";
        return exit_usage;
    }

    // The only click on the monitor button; the loop below fires the timer and never clicks again.
    handlers.monitor_clicked();
    // parse already rejected any max_ticks that tick_count cannot read, so the optional holds a
    // value here.
    const int most = *tick_count(*options.max_ticks);
    const std::stop_token& stop = context.global.stop;
    // Counts only the timer events that actually fired; this number is what gets printed.
    int ticks = 0;
    // Ctrl+C ends the wait for the next tick at once, as closing the window stops its timer.
    while (ticks < most && tab.透明标签1.caption() == GBK("开始监控") &&
           tab.监控刷新时间.period() > 0 &&
           session.pacer.pause(std::chrono::milliseconds(tab.监控刷新时间.period()), stop)) {
        // The loop stops at the first condition that fails: N ticks reached, the state label no
        // longer showing 开始监控, a period of 0 or less, or pause returning false. For example,
        // --max-ticks 0 never fires, and with --max-ticks 3, a monitor that stops on the second
        // tick ends with ticks equal to 2.
        handlers.timer_fired();
        ++ticks;
    }
    if (options.json) {
        print_monitor_json(context.out, controls, handlers.last_alarm(), ticks);
    } else {
        print_monitor_text(context.out, controls, handlers.last_alarm(), ticks);
    }
    // Output is printed even after a stop request; only the exit code reports the stop.
    return stop.stop_requested() ? exit_interrupted : exit_ok;
}

}  // namespace

// Registers the command under "monitor" with its one-line summary, its usage text and run_monitor
// as its entry point.
const Command monitor_command{"monitor",
                              "the price monitor of one server: one click on 开始监控, then its "
                              "timer until it alarms or N ticks have run",
                              monitor_usage, run_monitor};

}  // namespace quvolo::cli
