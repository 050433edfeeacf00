#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "app/ini_file.h"
#include "history/history_recorder.h"
#include "history/history_store.h"
#include "ui/captions.h"

namespace quvolo {

// config.ini's section for the price history: `enabled=0` turns it off, `path=FILE` keeps it
// in another file.
inline constexpr std::string_view kHistorySection = "history";

// The history file: [history] path when given, else history.sqlite in the user's data folder;
// nothing when the history is turned off.
std::optional<std::filesystem::path> history_file(const IniFile& config,
                                                  const std::filesystem::path& user_data_dir);

// The user's data folder of the program as its toolkit names it ($XDG_DATA_HOME, else
// ~/.local/share, then Lumora/Quvolo), for a program without the toolkit.
std::filesystem::path user_data_dir_without_toolkit();

// The status text of a failed history write (GBK), from the recorder's UTF-8 message; empty
// for an empty one.
std::string history_failure_text(const std::string& message);

// The history a program keeps while it runs: the file, and the recorder that writes to it.
// Destroying it writes what is still queued, within the recorder's short bound.
struct ProgramHistory {
    ProgramHistory(const std::filesystem::path& file,
                   history::HistoryRecorder::FailureReport report);

    history::HistoryStore store;
    history::HistoryRecorder recorder;
};

// Where a program's history is set up from: its config.ini and the user's data folder.
struct HistorySource {
    std::filesystem::path config_file;
    std::filesystem::path user_data_dir;
};

// The program's history as config.ini sets it up, its failures shown in `notice`; nothing when
// turned off.
std::unique_ptr<ProgramHistory> open_program_history(const HistorySource& source,
                                                     ui::Label& notice);

}  // namespace quvolo
