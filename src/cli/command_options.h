#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/list_box.h"

namespace quvolo::cli {

// An option of a command: a flag sets its bool, a valued option hands its value on.
struct CommandOption {
    std::string_view name;
    std::function<void(const std::string& value)> take_value;  // empty for a flag
    bool* flag = nullptr;
};

// A valued option that keeps its value in `field`.
std::function<void(const std::string& value)> option_into(std::optional<std::string>& field);

// A target of the deal list as deals and history take it: the game by its name or "id:ID",
// the area, server and goods type by name, each left out for all.
struct DealTargetNames {
    std::string game;
    std::optional<std::string> area, server, type;
};

// --game, --area, --server and --type into `names`.
std::vector<CommandOption> deal_target_options(DealTargetNames& names);

// Reads a command's arguments; an error message for an unknown option or a missing value.
std::optional<std::string> parse_command_options(const std::vector<std::string>& args,
                                                 const std::vector<CommandOption>& options);

// Selects in `shown` the position of the item of `searched` whose text is wanted (UTF-8); an
// error naming the items there are otherwise.
std::optional<std::string> choose_item(ui::ListBox& shown, const ui::ListBox& searched,
                                       const std::string& wanted_utf8, std::string_view what);

}  // namespace quvolo::cli
