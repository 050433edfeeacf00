/*
 * Implements the catalogue command. It loads the catalogue through a CliSession with the window's
 * own handler, then prints identifiers and names as tab-separated lines or as a JSON array. Any
 * status caption other than the plain loaded text goes to stderr. The command exits with 2 for any
 * argument but --json, with 1 when no game came back, and with 0 otherwise.
 */
#include "app/catalogue.h"
#include "cli/cli_session.h"
#include "cli/commands.h"
#include "cli/json_text.h"
#include "cli/terminal_text.h"
#include "selection/catalogue_answer.h"
#include "text/codepage.h"

namespace quvolo::cli {
namespace {

constexpr std::string_view catalogue_usage =
    "usage: quvolo-cli [--config FILE] catalogue [--json]\n\n"
    "Loads the marketplace's game catalogue as the window does and prints every game:\n"
    "one line per game, identifier TAB name (UTF-8), or with --json an array of\n"
    "{\"id\": ..., \"name\": ...} objects. Exits 1 when the service answers with no games;\n"
    "a catalogue cut short or too large to keep whole is printed with a note on stderr.\n";

void print_games(const CommandContext& context, const GameLists& games, bool json) {
    // The count comes from the name list, and identifiers are read at the same positions, so both
    // lists must hold the games in the same order.
    const int count = games.all_names.count();
    if (json) {
        context.out << "[";
        for (int i = 0; i < count; ++i) {
            // The first object is preceded by "\n " and each later one by ",\n ", giving one
            // object per line with "]" on a line of its own.
            context.out << (i ? ",\n " : "\n ") << "{\"id\": " << json_string(games.all_ids.item(i))
                        << ", \"name\": " << json_string(games.all_names.item(i)) << "}";
        }
        context.out << "\n]\n";
        return;
    }
    for (int i = 0; i < count; ++i) {
        context.out << terminal_text(games.all_ids.item(i)) << '\t'
                    << terminal_text(games.all_names.item(i)) << '\n';
    }
}

int run_catalogue(const CommandContext& context) {
    bool json = false;
    // --json may be repeated; any other argument ends the command with its usage and exit code 2.
    for (const auto& arg : context.args) {
        if (arg != "--json") {
            context.err << "quvolo-cli catalogue: unknown option " << arg << "\n"
                        << catalogue_usage;
            return exit_usage;
        }
        json = true;
    }
    CliSession session(context);
    // An empty catalogue exits with 1 before anything is written to stdout.
    if (session.load_catalogue() == 0) {
        context.err << "quvolo-cli catalogue: the catalogue service at "
                    << session.setup.hosts.catalogue << " answered with no games\n";
        return exit_failure;
    }
    print_games(context, session.controls.deal.game_lists(), json);
    // The window tells a catalogue it could not take whole in its status; so does this command.
    const std::string status = session.controls.状态.caption();
    // Compares the status with the caption catalogue_loaded_text gives for a default Catalogue;
    // any other caption goes to stderr, while stdout still holds the games.
    if (status != catalogue_loaded_text(Catalogue{})) {
        context.err << "quvolo-cli catalogue: " << terminal_text(status) << "\n";
    }
    return exit_ok;
}

}  // namespace

const Command catalogue_command{"catalogue", "list every game of the catalogue", catalogue_usage,
                                run_catalogue};

}  // namespace quvolo::cli
