#pragma once

#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "ui/web_source.h"

namespace quvolo::testing {

// Answers from a table of addresses; anything else reads as empty, as a failed read does.
// An address may be held: its read waits until released, or until stopped when the hold is
// stoppable, and a stopped read returns empty.
class FixtureWeb : public ui::WebSource {
  public:
    void serve(const std::string& address, std::string body);
    void hold(const std::string& address, bool stoppable = true);
    void release(const std::string& address);
    // Blocks until a read of the address has begun.
    void wait_for_read(const std::string& address);

    std::string page(const std::string& address, std::stop_token stop) override;
    std::string bytes(const std::string& address, std::stop_token stop) override;

    // Every address read, in order.
    std::vector<std::string> reads() const;
    // The held reads that ended by their stop.
    int stopped_reads() const;

  private:
    mutable std::mutex mutex_;
    std::condition_variable_any changed_;
    std::map<std::string, std::string> bodies_;
    struct Hold {
        bool held = false;
        bool stoppable = true;
    };
    std::map<std::string, Hold> holds_;
    std::vector<std::string> reads_;
    int stopped_reads_ = 0;
};

}  // namespace quvolo::testing
