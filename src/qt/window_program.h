#pragma once

#include <atomic>
#include <filesystem>

#include "app/hosts.h"
#include "app/main_window_controls.h"
#include "app/main_window_handlers.h"
#include "app/program_folders.h"
#include "app/program_history.h"
#include "net/curl_web_source.h"
#include "qt/main_window.h"
#include "qt/qt_alarm_sound.h"
#include "qt/qt_appearance.h"
#include "qt/qt_desktop.h"
#include "qt/qt_task_runner.h"
#include "qt/qt_window_opener.h"
#include "ui/scaled_pacer.h"

namespace quvolo::qt {

// The whole window program over its hosts: the controls, the services, the handlers, the main
// window and the further windows it opens. The program, the window tests and the benchmarks
// all assemble it here; pace scales every deliberate pause (0 = none).
struct WindowProgram {
    // Without a history source the program keeps no price history (the tests, the benches).
    WindowProgram(const Hosts& hosts, const ProgramFolders& folders, double pace,
                  const std::optional<HistorySource>& history_source = std::nullopt);
    // Workers reach the controls and the handlers: every job ends before they are destroyed.
    ~WindowProgram();

    ProgramFolders folders;
    MainWindowControls controls;
    CurlWebSource web;
    QtDesktop desktop;
    ui::ScaledPacer pacer;
    ui::SystemClock clock;
    QtTaskRunner tasks;
    QtAppearance appearance;
    QtAlarmSound alarm;
    // Whether the last marketplace-wide scan ended or was stopped; outlives its window.
    std::atomic<bool> volume_scan_finished{false};
    QtWindowOpener windows;
    std::unique_ptr<ProgramHistory> history;
    MainWindowServices services;
    MainWindowHandlers handlers;
    MainWindow window;

  private:
    void add_batch_windows();
    void stop_every_job();
};

}  // namespace quvolo::qt
