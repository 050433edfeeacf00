#pragma once

#include <cstdint>
#include <stop_token>

#include "selection/write_turns.h"

namespace quvolo {

// Stops the load begun before and gives the one beginning now a stop of its own.
inline std::stop_source replace_load(std::stop_source& newest) {
    newest.request_stop();
    newest = std::stop_source();
    return newest;
}

struct RequestStop {
    std::stop_source load;
    void operator()() noexcept { load.request_stop(); }
};

// What ends a load early: its own stop, which a newer choice requests and the worker's stop
// reaches through a link, or a newer load taking the turn of the list it guards.
class LoadEnd {
  public:
    LoadEnd(const std::stop_source& own, std::stop_token worker, const WriteTurns& guarded,
            std::uint64_t held)
        : own_(own),
          worker_link_(std::move(worker), RequestStop{own}),
          guarded_(guarded),
          held_(held) {}

    std::stop_token stop() const { return own_.get_token(); }
    bool superseded() const { return own_.stop_requested() || !guarded_.is_newest(held_); }

  private:
    std::stop_source own_;
    std::stop_callback<RequestStop> worker_link_;
    const WriteTurns& guarded_;
    std::uint64_t held_;
};

}  // namespace quvolo
