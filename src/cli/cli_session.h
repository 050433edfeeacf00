#pragma once

#include <stop_token>

#include "app/main_window_controls.h"
#include "app/main_window_handlers.h"
#include "app/program_history.h"
#include "app/start_up.h"
#include "cli/command.h"
#include "cli/console_desktop.h"
#include "net/curl_web_source.h"
#include "ui/scaled_pacer.h"
#include "ui/window_opener.h"

namespace quvolo::cli {

// The command line runs each handler to its end before the next: a worker's work runs at once
// on the calling thread.
class SequentialTasks : public ui::TaskRunner {
  public:
    explicit SequentialTasks(std::stop_token stop) : stop_(std::move(stop)) {}
    void run_on_worker(std::function<void(std::stop_token)> work) override { work(stop_); }
    void run_on_window(std::function<void()> work) override { work(); }

  private:
    std::stop_token stop_;
};

class NoAppearance : public ui::Appearance {
  public:
    void adjust_hue(int, int) override {}
};

// The config.ini a command reads: --config, else $QUVOLO_CONFIG, else the program's own.
std::filesystem::path cli_config_file(const CommandContext& context);

// The main window's controls without a window, driven by the window's own handlers.
struct CliSession {
    explicit CliSession(const CommandContext& context);
    // Writes what the history still has queued and tells `err` when it could not.
    ~CliSession();

    // The catalogue as the window loads it; the number of games.
    int load_catalogue();

    HostSetup setup;
    MainWindowControls controls;
    CurlWebSource web;
    ConsoleDesktop desktop;
    ui::ScaledPacer pacer;
    ui::SystemClock clock;
    SequentialTasks tasks;
    NoAppearance appearance;
    ui::CountingAlarmSound alarm;
    ui::RecordingWindowOpener windows;
    std::unique_ptr<ProgramHistory> history;
    MainWindowServices services;
    MainWindowHandlers handlers;

  private:
    std::ostream& err_;
};

}  // namespace quvolo::cli
