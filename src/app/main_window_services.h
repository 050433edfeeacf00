#pragma once

#include <filesystem>
#include <functional>

#include "app/hosts.h"
#include "export/export_menu.h"
#include "history/history.h"
#include "history/history_recorder.h"
#include "ui/alarm_sound.h"
#include "ui/appearance.h"
#include "ui/job_services.h"
#include "ui/window_opener.h"

namespace quvolo {

// The sheet name of every export of the program: the marketplace beside the publisher's host.
inline std::string export_sheet_name(const Hosts& hosts) {
    return export_sheet_name(host_name_of(hosts.publisher));
}

// Everything the main window's handlers are handed, assembled once by the program (or the
// command line, or a test). Each handler takes only the pieces it uses.
struct MainWindowServices {
    Hosts hosts;
    // Where config.ini and alarm.mp3 are kept (ProgramFolders::files).
    std::filesystem::path files_dir;
    ui::JobServices jobs;
    ui::Appearance& appearance;
    ui::AlarmSound& alarm;
    ui::WindowOpener& windows;
    // Writes out and starts the updater; false when it could not. Only a window build carries
    // an updater, so it is handed in.
    std::function<bool()> start_updater;
    // The price history: what the crawls, scans and offer reads keep, and how it is read; both
    // none when it is turned off.
    history::HistoryRecorder* history_recorder = nullptr;
    history::HistoryQueries* history = nullptr;
};

}  // namespace quvolo
