/*
 * Routes SIGINT and SIGTERM to one waiting thread through sigwait. The constructor blocks them and
 * starts the waiter. The first signal requests stop on the shared stop_source, and a second ends
 * the process. The destructor wakes the waiter with SIGUSR2, joins it, and then restores the mask.
 */
#include "cli/interrupt_stop.h"

#include <pthread.h>

#include <cstdlib>

namespace quvolo::cli {
namespace {

// Wakes the waiting thread when the command is over.
constexpr int kDone = SIGUSR2;

sigset_t handled_signals() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    sigaddset(&signals, kDone);
    return signals;
}

}  // namespace

InterruptStop::InterruptStop() {
    const sigset_t signals = handled_signals();
    pthread_sigmask(SIG_BLOCK, &signals, &previous_mask_);
    waiter_ = std::thread([this] { wait_for_signals(); });
}

InterruptStop::~InterruptStop() {
    pthread_kill(waiter_.native_handle(), kDone);
    waiter_.join();
    pthread_sigmask(SIG_SETMASK, &previous_mask_, nullptr);
}

void InterruptStop::wait_for_signals() {
    const sigset_t signals = handled_signals();
    for (;;) {
        int signal = 0;
        if (sigwait(&signals, &signal) != 0 || signal == kDone) {
            return;
        }
        if (source_.stop_requested()) {
            // _Exit skips destructors and atexit handlers, so a second signal ends the process
            // even while work is in progress.
            std::_Exit(exit_interrupted);
        }
        source_.request_stop();
    }
}

}  // namespace quvolo::cli
