/*
 * Parses a command's arguments against a list of CommandOptions: a flag sets its bool, and a
 * valued option hands the next argument to its callback. choose_item selects a list entry by its
 * text, as a click would, and on a miss returns an error naming every choice.
 */
#include "cli/command_options.h"

#include "cli/terminal_text.h"

#include "text/codepage.h"

namespace quvolo::cli {

std::function<void(const std::string& value)> option_into(std::optional<std::string>& field) {
    // Captures `field` by reference, so the field must outlive the returned function.
    return [&field](const std::string& value) { field = value; };
}

std::vector<CommandOption> deal_target_options(DealTargetNames& names) {
    // --game writes a plain string, so an empty game means it was not given.
    return {{"--game", [&names](const std::string& value) { names.game = value; }},
            {"--area", option_into(names.area)},
            {"--server", option_into(names.server)},
            {"--type", option_into(names.type)}};
}

std::optional<std::string> parse_command_options(const std::vector<std::string>& args,
                                                 const std::vector<CommandOption>& options) {
    for (std::size_t at = 0; at < args.size(); ++at) {
        const CommandOption* found = nullptr;
        // The loop does not stop at a match, so of two options with one name the later one wins.
        for (const CommandOption& option : options) {
            if (args[at] == option.name) {
                found = &option;
            }
        }
        if (found == nullptr) {
            return "unknown option " + args[at];
        }
        // A flag never takes the following argument as its value.
        if (found->flag != nullptr) {
            *found->flag = true;
            continue;
        }
        // For example, "--area" as the last argument gives "--area needs a value"; a repeated
        // option overwrites its earlier value.
        if (at + 1 == args.size()) {
            return args[at] + " needs a value";
        }
        found->take_value(args[++at]);
    }
    return std::nullopt;
}

std::optional<std::string> choose_item(ui::ListBox& shown, const ui::ListBox& searched,
                                       const std::string& wanted_utf8, std::string_view what) {
    // Lists hold GBK text, so the wanted UTF-8 text is converted first. The matching position in
    // `searched` is selected in `shown`, so both lists must line up.
    const std::string wanted = utf8_to_gbk(wanted_utf8);
    for (int i = 0; i < searched.count(); ++i) {
        if (searched.item(i) == wanted) {
            shown.select(i);
            return std::nullopt;
        }
    }
    std::string message = "no " + std::string(what) + " \"" + escape_controls(wanted_utf8) + "\"; ";
    if (searched.count() == 0) {
        return message + "there is none to choose from";
    }
    message += "the choices are:";
    for (int i = 0; i < searched.count(); ++i) {
        message += "\n  " + terminal_text(searched.item(i));
    }
    return message;
}

}  // namespace quvolo::cli
