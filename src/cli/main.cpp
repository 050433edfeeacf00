/*
 * Entry point of the command-line program. main sets up signal handling first, then run strips the
 * global options, handles help and version, looks the first remaining argument up in the fixed
 * command table, and hands the rest to that command in a context holding the output streams and
 * global options. Usage errors go to standard error with exit_usage, while help and version go to
 * standard output with exit_ok.
 */
#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/version_answer.h"
#include "cli/commands.h"
#include "cli/interrupt_stop.h"

namespace quvolo::cli {
namespace {

// A larger scale would only overflow the pauses' durations.
constexpr double kMostPace = 1000;

// Every command, one a line, in the order of the command list; a command's own usage text is
// its --help.
constexpr const Command* commands[] = {
    &fetch_command,   &catalogue_command, &deals_command,    &rankings_command, &offers_command,
    &monitor_command, &volume_command,    &testlist_command, &history_command,
};

bool asks_for_help(std::string_view arg) {
    return arg == "--help" || arg == "-h";
}

void print_usage(std::ostream& stream) {
    stream << "usage: quvolo-cli [--help] [--version] [--config FILE] [--pace F] COMMAND "
              "[ARGS...]\n\n"
              "  -h, --help     show this help and exit\n"
              "  --version      show the program's version and exit\n"
              "  --config FILE  read the hosts from FILE (or $QUVOLO_CONFIG) instead of the\n"
              "                 window's config.ini: beside the program, or in\n"
              "                 ~/.config/Lumora/Quvolo when installed; without a [hosts]\n"
              "                 section the demo marketplace is started in this process\n"
              "  --pace F       scale every pause of the program by F, from 0 (none) to 1000\n"
              "                 (1 = its own pauses)\n\n"
              "commands:\n";
    // Names are padded to the longest name plus two spaces so the summaries line up. For example,
    // with "catalogue" (9 characters) the longest, "fetch" gets 6 spaces.
    std::size_t widest = 0;
    for (const Command* command : commands) {
        widest = std::max(widest, command->name.size());
    }
    for (const Command* command : commands) {
        stream << "  " << command->name << std::string(widest + 2 - command->name.size(), ' ')
               << command->summary << "\n";
    }
    stream << "\n'quvolo-cli COMMAND --help' shows a command's options.\n";
}

const Command* find_command(std::string_view name) {
    for (const Command* command : commands) {
        if (command->name == name) {
            return command;
        }
    }
    return nullptr;
}

// Reads the options in front of the command name; an error message when one is wrong.
std::optional<std::string> take_global_options(std::vector<std::string>& args,
                                               GlobalOptions& options) {
    // Only --config and --pace are taken here, in any order and repeatable with the last one
    // winning, up to the first other argument; anything after that belongs to the command.
    while (!args.empty() && (args[0] == "--config" || args[0] == "--pace")) {
        if (args.size() < 2) {
            return args[0] + " needs a value";
        }
        if (args[0] == "--config") {
            options.config = args[1];
        } else {
            char* end = nullptr;
            // The whole value must parse: end left at the start means no number was read, and
            // anything after the number, as in "2x", is refused.
            options.pace = std::strtod(args[1].c_str(), &end);
            // !(pace >= 0) also rejects NaN, which fails every comparison.
            if (end == args[1].c_str() || *end != '\0' || !(options.pace >= 0) ||
                options.pace > kMostPace) {
                return "--pace needs a number from 0 to 1000, got " + args[1];
            }
        }
        args.erase(args.begin(), args.begin() + 2);
    }
    return std::nullopt;
}

int run(std::vector<std::string> args, std::stop_token stop) {
    GlobalOptions global{.stop = std::move(stop)};
    if (const auto error = take_global_options(args, global)) {
        std::cerr << "quvolo-cli: " << *error << "\n";
        return exit_usage;
    }
    if (args.empty()) {
        print_usage(std::cerr);
        return exit_usage;
    }
    if (asks_for_help(args[0])) {
        print_usage(std::cout);
        return exit_ok;
    }
    if (args[0] == "--version") {
        std::cout << "quvolo-cli " << kInstalledVersion << "\n";
        return exit_ok;
    }
    // Global options were consumed above, so any other leading dash here is an option this level
    // does not know.
    if (args[0].starts_with("-")) {
        std::cerr << "quvolo-cli: unknown option " << args[0] << "\n";
        print_usage(std::cerr);
        return exit_usage;
    }
    const Command* command = find_command(args[0]);
    if (command == nullptr) {
        std::cerr << "quvolo-cli: unknown command " << args[0] << "\n";
        print_usage(std::cerr);
        return exit_usage;
    }
    std::vector<std::string> command_args(args.begin() + 1, args.end());
    // --help or -h anywhere among the command's arguments prints its usage instead of running it,
    // even when it sits where another option's value would go.
    if (std::ranges::any_of(command_args, asks_for_help)) {
        std::cout << command->usage;
        return exit_ok;
    }
    // The command's arguments are moved into the context; the streams and global options are
    // passed by reference.
    CommandContext context{std::move(command_args), std::cout, std::cerr, global};
    return command->run(context);
}

}  // namespace
}  // namespace quvolo::cli

int main(int argc, char** argv) {
    // Unsyncs the C++ streams from C stdio, so output mixed between the two may come out of order.
    std::ios::sync_with_stdio(false);
    // Built before anything else so that every thread started later inherits the blocked signals.
    // It is destroyed only after run returns.
    const quvolo::cli::InterruptStop interrupt;
    // argv[0] is dropped, so run sees only the arguments.
    return quvolo::cli::run(std::vector<std::string>(argv + 1, argv + argc), interrupt.token());
}
