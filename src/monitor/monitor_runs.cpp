/*
 * Keeps the monitor's run state behind one mutex. start bumps the run id and cancels the previous
 * run's stop source, and stop ends the run. The check and alarm claims test and set flags under
 * the same lock, so a run checks one page at a time and alarms once.
 */
#include "monitor/monitor_runs.h"

namespace quvolo {

MonitorRun MonitorRuns::start() {
    std::lock_guard lock(mutex_);
    // Requesting stop on the old source before replacing it ends the previous run's requests.
    // Tokens already handed out keep watching that old source.
    stop_.request_stop();
    stop_ = std::stop_source();
    ++id_;
    stopped_ = false;
    alarmed_ = false;
    checking_ = false;
    return {id_, stop_.get_token()};
}

void MonitorRuns::stop() {
    std::lock_guard lock(mutex_);
    stopped_ = true;
    stop_.request_stop();
}

MonitorRun MonitorRuns::current() const {
    std::lock_guard lock(mutex_);
    return {id_, stop_.get_token()};
}

bool MonitorRuns::is_current(std::uint64_t id) const {
    std::lock_guard lock(mutex_);
    return id == id_ && !stopped_;
}

bool MonitorRuns::running(std::uint64_t id) const {
    std::lock_guard lock(mutex_);
    return running_locked(id);
}

bool MonitorRuns::running_locked(std::uint64_t id) const {
    return id == id_ && !stopped_ && !alarmed_;
}

bool MonitorRuns::begin_check(std::uint64_t id) {
    std::lock_guard lock(mutex_);
    if (!running_locked(id) || checking_) {
        return false;
    }
    checking_ = true;
    return true;
}

void MonitorRuns::end_check(std::uint64_t id) {
    std::lock_guard lock(mutex_);
    // A late end_check from an older run leaves the new run's flag alone; start already cleared
    // it.
    if (id == id_) {
        checking_ = false;
    }
}

bool MonitorRuns::claim_alarm(std::uint64_t id) {
    std::lock_guard lock(mutex_);
    if (!running_locked(id)) {
        return false;
    }
    // After this, running is false but is_current stays true.
    alarmed_ = true;
    return true;
}

void MonitorRuns::record_alarm(AlarmRecord record) {
    std::lock_guard lock(mutex_);
    last_alarm_ = std::move(record);
}

AlarmRecord MonitorRuns::last_alarm() const {
    std::lock_guard lock(mutex_);
    return last_alarm_;
}

}  // namespace quvolo
