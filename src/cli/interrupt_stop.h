#pragma once

#include <csignal>
#include <stop_token>
#include <thread>

namespace quvolo::cli {

// Ctrl+C (SIGINT) and SIGTERM ask the running job to stop through its stop token, as closing
// the window does, so that the command still prints what was read. A second one ends the
// process at once. Made first in main(): only threads started after it leave the signals to it.
class InterruptStop {
  public:
    InterruptStop();
    ~InterruptStop();
    InterruptStop(const InterruptStop&) = delete;
    InterruptStop& operator=(const InterruptStop&) = delete;

    std::stop_token token() const { return source_.get_token(); }
    bool stopped() const { return source_.stop_requested(); }

  private:
    void wait_for_signals();

    std::stop_source source_;
    sigset_t previous_mask_{};
    std::thread waiter_;
};

// The exit code of a command that a signal stopped, as shells report it.
inline constexpr int exit_interrupted = 130;

}  // namespace quvolo::cli
