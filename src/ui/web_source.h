#pragma once

#include <functional>
#include <stop_token>
#include <string>

namespace quvolo::ui {

// A page asked for earlier; called once, it gives the body as WebSource::page would.
using PendingPage = std::function<std::string()>;

// Where handlers read the network: any thread may call, a stop aborts the request in flight,
// and every failure reads as empty. Handed in, so tests and scripts can answer from anywhere.
class WebSource {
  public:
    virtual ~WebSource() = default;
    // The body as text up to its first zero byte (pages arrive as GBK).
    virtual std::string page(const std::string& address, std::stop_token stop) = 0;
    // The body bytes unchanged (pictures).
    virtual std::string bytes(const std::string& address, std::stop_token stop) = 0;
    // Sends the request for a page at once where the source can, so that a job can work on
    // the page before while the server answers; a source that cannot reads it when it is taken.
    virtual PendingPage start_page(const std::string& address, std::stop_token stop) {
        return [this, address, stop = std::move(stop)] { return page(address, stop); };
    }
};

}  // namespace quvolo::ui
