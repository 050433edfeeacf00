/*
 * Runs the whole window in a folder of the test's own. SetUp writes a config through set_up_hosts
 * and may add a history section. It then shows the window, stops the update timer and waits until
 * the game list has loaded. TearDown closes the window before the folder is deleted.
 */
#include "window_on_demo.h"

#include <unistd.h>

#include <fstream>
#include <string>

#include "event_wait.h"
#include "text/gbk_literal.h"

namespace quvolo::qt {

void WindowOnDemo::SetUp() {
    // Naming the folder by process id keeps test processes that run at once out of each other's
    // files.
    program_dir_ = std::filesystem::temp_directory_path() /
                   ("quvolo-window-test-" + std::to_string(::getpid()));
    std::filesystem::create_directories(program_dir_);
    const std::filesystem::path config = program_dir_ / "config.ini";
    setup_ = set_up_hosts(config);
    std::optional<HistorySource> history;
    if (keep_history_) {
        // The history section is appended after set_up_hosts has written the file and before the
        // window reads it.
        std::ofstream(config, std::ios::app)
            << "\n[history]\npath=" << (program_dir_ / "history.sqlite").string() << "\n";
        history = HistorySource{config, program_dir_};
    }
    shown_ = std::make_unique<ShownWindow>(setup_.hosts, program_dir_, history);
    shown_->window.show();

    MainWindowControls& controls = shown_->controls;
    // A non-zero period shows the timer has been started, so setting it to zero afterwards is not
    // undone.
    ASSERT_TRUE(process_events_until([&] { return controls.update.时钟1.period() != 0; }));
    controls.update.时钟1.set_period(0);
    ASSERT_TRUE(process_events_until(
        [&] { return controls.状态条1.part(1) == GBK("游戏名 列表载入完成！"); },
        std::chrono::seconds(60)));
}

void WindowOnDemo::TearDown() {
    // shown_ is null when SetUp stopped before the window was built; the folder is removed only
    // after the window is gone.
    if (shown_) {
        shown_->window.close();
    }
    shown_.reset();
    std::filesystem::remove_all(program_dir_);
}

}  // namespace quvolo::qt
