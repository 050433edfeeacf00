#pragma once

#include <functional>
#include <mutex>
#include <utility>
#include <vector>

namespace quvolo {

// Work that needs the whole catalogue waits here until it is in, so that it never reads a part
// of it.
class CatalogueGate {
  public:
    // Runs `work` at once when the catalogue is in, else when it arrives, on that thread.
    void when_loaded(std::function<void()> work) {
        {
            std::lock_guard lock(mutex_);
            if (!loaded_) {
                waiting_.push_back(std::move(work));
                return;
            }
        }
        work();
    }

    void loaded() {
        std::vector<std::function<void()>> waiting;
        {
            std::lock_guard lock(mutex_);
            loaded_ = true;
            waiting.swap(waiting_);
        }
        for (auto& work : waiting) {
            work();
        }
    }

  private:
    std::mutex mutex_;
    bool loaded_ = false;
    std::vector<std::function<void()>> waiting_;
};

}  // namespace quvolo
