#pragma once

#include <cstdint>
#include <mutex>
#include <stop_token>
#include <string>

namespace quvolo {

// One start of the monitor, until it is stopped or has alarmed.
struct MonitorRun {
    std::uint64_t id = 0;
    std::stop_token stop;
};

// What the last alarm showed: the row of the offer at the time of the check, its unit price
// as shown and the text of the box.
struct AlarmRecord {
    bool alarmed = false;
    int row = -1;
    std::string unit_price;
    std::string box_text;
};

// The monitor's runs, shared by the window's thread and the ticks' workers. A run alarms at
// most once, checks its page with one check at a time, and ends for good when it is stopped;
// a stop also stops the requests of its ticks and checks.
class MonitorRuns {
  public:
    // A new run; the run before it is stopped.
    MonitorRun start();
    void stop();
    MonitorRun current() const;

    // The run is the newest and was not stopped (it may have alarmed).
    bool is_current(std::uint64_t id) const;
    // The run is current and has not alarmed: it may still tick and check.
    bool running(std::uint64_t id) const;

    // Begins a check while the run is running and no other check of it is under way.
    bool begin_check(std::uint64_t id);
    void end_check(std::uint64_t id);

    // Takes the run's one alarm while it is running.
    bool claim_alarm(std::uint64_t id);
    // What the alarm showed, kept for whoever asks.
    void record_alarm(AlarmRecord record);
    AlarmRecord last_alarm() const;

  private:
    bool running_locked(std::uint64_t id) const;

    mutable std::mutex mutex_;
    std::uint64_t id_ = 0;
    bool stopped_ = true;
    bool alarmed_ = false;
    bool checking_ = false;
    std::stop_source stop_;
    AlarmRecord last_alarm_;
};

}  // namespace quvolo
