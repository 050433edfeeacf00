/*
 * An in-memory web source that tests can steer: serve stores a body per address, and page records
 * each read, wakes any waiter, then blocks while the address is held. One mutex guards all the
 * tables, and the single condition variable changed_ is notified both when a read begins, which
 * wakes wait_for_read, and on release, which wakes held reads. A stoppable hold also ends when the
 * reader's stop token fires.
 */
#include "fixture_web.h"

#include <algorithm>

namespace quvolo::testing {

void FixtureWeb::serve(const std::string& address, std::string body) {
    std::lock_guard lock(mutex_);
    bodies_[address] = std::move(body);
}

void FixtureWeb::hold(const std::string& address, bool stoppable) {
    std::lock_guard lock(mutex_);
    holds_[address] = {true, stoppable};
}

void FixtureWeb::release(const std::string& address) {
    std::lock_guard lock(mutex_);
    holds_[address].held = false;
    changed_.notify_all();
}

void FixtureWeb::wait_for_read(const std::string& address) {
    std::unique_lock lock(mutex_);
    changed_.wait(lock,
                  [&] { return std::find(reads_.begin(), reads_.end(), address) != reads_.end(); });
}

std::string FixtureWeb::page(const std::string& address, std::stop_token stop) {
    std::unique_lock lock(mutex_);
    reads_.push_back(address);
    changed_.notify_all();
    // For an address never held, operator[] adds a default Hold with held false, so the wait below
    // passes at once.
    const bool stoppable = holds_[address].stoppable;
    // An unstoppable hold waits on a default stop token, which can never be stopped, so only
    // release ends it.
    changed_.wait(lock, stoppable ? stop : std::stop_token(),
                  [&] { return !holds_[address].held; });
    // A stop wins: a read that is both released and stopped by now still returns empty and counts
    // as stopped.
    if (stoppable && stop.stop_requested()) {
        ++stopped_reads_;
        return {};
    }
    const auto found = bodies_.find(address);
    return found == bodies_.end() ? std::string() : found->second;
}

std::string FixtureWeb::bytes(const std::string& address, std::stop_token stop) {
    return page(address, std::move(stop));
}

std::vector<std::string> FixtureWeb::reads() const {
    std::lock_guard lock(mutex_);
    return reads_;
}

int FixtureWeb::stopped_reads() const {
    std::lock_guard lock(mutex_);
    return stopped_reads_;
}

}  // namespace quvolo::testing
