/*
 * Runs the history command. It parses the options, finds the history file from the config, then
 * either imports an exported deal list into the store or prints per-day and window figures for a
 * target. Both paths resolve the game first through find_game, which takes an id:ID form as it
 * stands or a name that must match exactly one game. print_figures then resolves any area, server
 * and type names through name_level. Every error goes through fail with exit_failure for read or
 * write trouble, or exit_usage for bad options and unknown or ambiguous names.
 */
#include <optional>
#include <string>
#include <vector>

#include "app/program_history.h"
#include "cli/batch_cli.h"
#include "cli/cli_session.h"
#include "cli/command_options.h"
#include "cli/commands.h"
#include "cli/history_report.h"
#include "deals/deal_list_import.h"
#include "export/xls_sheet_reader.h"
#include "files/read_small_file.h"
#include "history/day_number.h"
#include "history/history_store.h"
#include "text/date_time.h"

namespace quvolo::cli {
namespace {

constexpr std::string_view history_usage =
    "usage: quvolo-cli [--config FILE] history --game NAME|id:ID [--area NAME]\n"
    "                  [--server NAME] [--type NAME] [--days N] [--json]\n"
    "       quvolo-cli [--config FILE] history --import FILE.xls [--game NAME|id:ID]\n\n"
    "Prints what the price history keeps of a target, read from the history file alone (no\n"
    "marketplace is asked): for each day with deals the number of deals, the traded sum and\n"
    "the unit price's lowest, 10th percentile, median, 90th percentile and highest, then the\n"
    "same over the whole window. Percentiles interpolate between the closest ranks, so the\n"
    "median of an even count is the mean of the middle two. Names are those of the deals'\n"
    "own cells (UTF-8); a choice left out means all.\n\n"
    "  --game NAME|id:ID  the game by its name as the history knows it, or by its identifier\n"
    "  --area NAME        the area\n"
    "  --server NAME      the server\n"
    "  --type NAME        the goods type\n"
    "  --days N           the window: the N days that end today (default 30)\n"
    "  --json             one JSON object: target, rows {day, deals, sum, min, p10, median,\n"
    "                     p90, max}, window\n"
    "  --import FILE.xls  keep the deals of a deal list exported earlier; the game is the\n"
    "                     one --game names, else the one the history knows by the name in\n"
    "                     the list's game column\n\n"
    "Exits 1 when the history is turned off ([history] enabled=0) or cannot be read, 2 for a\n"
    "name the history does not know.\n";

// Used when --days is not given.
constexpr int kDefaultDays = 30;
// Largest --days accepted. Anything above it is refused with exit_usage, which also keeps the
// later cast to int in range.
constexpr int kMostDays = 3660;
// 256 << 20 bytes, so import files above 256 MiB are refused by read_small_file before any
// parsing.
constexpr std::size_t kMostImportBytes = std::size_t{256} << 20;

// The game, area, server and type fields come from DealTargetNames and are bound by
// deal_target_options. days and import stay text until used, so --days is checked in print_figures
// rather than here.
struct HistoryOptions : DealTargetNames {
    std::optional<std::string> days, import;
    bool json = false;
};

// Binds each known option to a field of options; --json is a flag with no value. Returns the parse
// error text, or nullopt when --game or --import was given.
std::optional<std::string> parse(const std::vector<std::string>& args, HistoryOptions& options) {
    std::vector<CommandOption> known = deal_target_options(options);
    known.insert(known.end(), {{"--days", option_into(options.days)},
                               {"--import", option_into(options.import)},
                               {"--json", {}, &options.json}});
    if (auto error = parse_command_options(args, known)) {
        return error;
    }
    // An import may leave out --game, because the game can be taken from the list's own game
    // column.
    if (options.game.empty() && !options.import) {
        return std::string("--game or --import is needed");
    }
    return std::nullopt;
}

// The game of `--game`: an identifier as it stands, a name through the deals that carry it;
// else the exit code and why.
struct GameLookup {
    // Set only on success; exit_code and error then stay exit_ok and empty.
    std::optional<history::NamedId> game;
    int exit_code = exit_ok;
    std::string error;
};

GameLookup find_game(history::HistoryStore& store, const std::string& game) {
    // The id form never touches the store. For example, "id:42" yields id "42" with an empty name,
    // without checking that the history knows it.
    if (game.starts_with("id:")) {
        return {history::NamedId{game.substr(3), ""}, exit_ok, ""};
    }
    GameLookup lookup;
    // A nullopt result means the store could not be read, and error then holds why.
    const auto games = store.games_named(game, lookup.error);
    if (!games) {
        lookup.exit_code = exit_failure;
        lookup.error = "the price history could not be read: " + lookup.error;
    } else if (games->size() != 1) {
        lookup.exit_code = exit_usage;
        lookup.error = games->empty() ? "the price history has no deals of a game named " + game
                                      : "more than one game is named " + game + ": give id:ID";
    } else {
        lookup.game = games->front();
    }
    return lookup;
}

// A level of the target by name: the identifier deals read for it carry, else "", which
// matches the deals of queries that covered all by their name alone.
void name_level(history::HistoryStore& store, history::HistoryStore::Level level,
                const std::string& game, const std::string& name, std::string& id,
                std::string& id_name) {
    // A failed lookup is not reported; the level then gets an empty id, the same as a name with no
    // deals.
    std::string ignored;
    const auto ids = store.ids_named(game, level, name, ignored);
    // When one name has several ids, the first one returned is used.
    id = ids && !ids->empty() ? ids->front().id : "";
    id_name = name;
}

int fail(const CommandContext& context, int code, const std::string& error) {
    context.err << "quvolo-cli history: " << error << "\n";
    return code;
}

// Reads the file up to kMostImportBytes, parses it as an xls sheet, turns the sheet into deal
// rows, resolves the game, and writes every row that yields a deal record in a single write_deals
// call.
int import_deals(const CommandContext& context, history::HistoryStore& store,
                 const HistoryOptions& options) {
    std::string error;
    const std::optional<std::string> bytes =
        read_small_file(*options.import, kMostImportBytes, error);
    if (!bytes) {
        return fail(context, exit_failure, *options.import + ": " + error);
    }
    // The sheet and row steps share one error string; rows stays nullopt if either step fails.
    const std::optional<SheetTexts> sheet = read_xls_sheet(*bytes, error);
    const std::optional<std::vector<DealRowCells>> rows =
        sheet ? deal_rows_of_sheet(*sheet, error) : std::nullopt;
    if (!rows) {
        return fail(context, exit_failure, *options.import + ": " + error);
    }
    std::string game = options.game;
    if (game.empty()) {
        // The game name comes from the first row only, built with empty ids. An empty list or an
        // unnamed first row therefore needs --game.
        const auto first = rows->empty() ? std::nullopt : deal_record(rows->front(), {});
        if (!first || first->target.game_name.empty()) {
            return fail(context, exit_usage, "the list names no game: give --game");
        }
        game = first->target.game_name;
    }
    const GameLookup found = find_game(store, game);
    if (!found.game) {
        // The id:ID hint is added only when the name came from the list, since that name may match
        // no game or several.
        return fail(context, found.exit_code,
                    found.error + (options.game.empty() ? " (name it with --game id:ID)" : ""));
    }
    DealQueryIds ids;
    ids.game = found.game->id;
    std::vector<history::DealRecord> deals;
    for (const DealRowCells& row : *rows) {
        // Rows for which deal_record gives no record are skipped here and counted in the report
        // below.
        if (std::optional<history::DealRecord> deal = deal_record(row, ids)) {
            deals.push_back(std::move(*deal));
        }
    }
    if (!store.write_deals(deals, error)) {
        return fail(context, exit_failure, "the price history could not be written: " + error);
    }
    context.out << "imported " << deals.size() << " deals of game " << ids.game;
    // For example, 10 rows and 8 records prints "(2 rows ... left out)".
    if (deals.size() < rows->size()) {
        context.out << " (" << rows->size() - deals.size() << " rows without a deal time left out)";
    }
    context.out << "\n";
    return exit_ok;
}

int print_figures(const CommandContext& context, history::HistoryStore& store,
                  const HistoryOptions& options) {
    int days = kDefaultDays;
    if (options.days) {
        // A value positive_number does not accept, or one above kMostDays such as 5000, fails with
        // exit_usage.
        const std::optional<long long> number = positive_number(*options.days);
        if (!number || *number > kMostDays) {
            return fail(context, exit_usage,
                        "--days needs a whole number from 1 to " + std::to_string(kMostDays));
        }
        days = static_cast<int>(*number);
    }
    // options.game is not empty here, because parse demands --game whenever --import is absent.
    const GameLookup game = find_game(store, options.game);
    if (!game.game) {
        return fail(context, game.exit_code, game.error);
    }
    history::Target target;
    target.game = game.game->id;
    target.game_name = game.game->name;
    using Level = history::HistoryStore::Level;
    // A level that is not named keeps the Target's own value for it.
    if (options.area) {
        name_level(store, Level::area, target.game, *options.area, target.area, target.area_name);
    }
    if (options.server) {
        name_level(store, Level::server, target.game, *options.server, target.server,
                   target.server_name);
    }
    if (options.type) {
        name_level(store, Level::type, target.game, *options.type, target.type, target.type_name);
    }
    std::string error;
    const DateTime now = local_now();
    // Today is the local calendar day, and store.figures takes the window as the given number of
    // days ending with it.
    const history::DayNumber today = history::day_number(now.year, now.month, now.day);
    const std::optional<history::HistoryFigures> figures =
        store.figures(target, days, today, error);
    if (!figures) {
        return fail(context, exit_failure, "the price history could not be read: " + error);
    }
    if (options.json) {
        print_history_json(context.out, target, today, *figures);
    } else {
        print_history_table(context.out, target, today, *figures);
    }
    return exit_ok;
}

int run_history(const CommandContext& context) {
    HistoryOptions options;
    if (std::optional<std::string> error = parse(context.args, options)) {
        context.err << "quvolo-cli history: " << *error << "\n" << history_usage;
        return exit_usage;
    }
    // A missing path means the config turns the history off. The config is read from the file
    // cli_config_file picks for this context.
    const std::optional<std::filesystem::path> file =
        history_file(IniFile::read(cli_config_file(context)), user_data_dir_without_toolkit());
    if (!file) {
        return fail(context, exit_failure, "the price history is turned off ([history] enabled=0)");
    }
    history::HistoryStore store(*file);
    // --import takes precedence: with both --import and --game given, --game only chooses the
    // import's game and no figures are printed.
    return options.import ? import_deals(context, store, options)
                          : print_figures(context, store, options);
}

}  // namespace

// Listed in main's command table; its usage text is also what --help prints for it.
const Command history_command{"history",
                              "the price history kept of a game, area, server and goods type: "
                              "figures per day; or import an exported deal list",
                              history_usage, run_history};

}  // namespace quvolo::cli
