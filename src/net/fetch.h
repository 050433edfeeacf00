#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>
#include <utility>

namespace quvolo {

class ConnectionPool;

// The optional parameters of one request; every caller in the program passes none.
struct FetchRequest {
    std::optional<std::string> method;  // "POST" in any case selects POST, anything else GET
    std::optional<std::string> proxy;   // through this HTTP proxy; absent or empty: direct
    std::string extra_headers;          // lines ending in "\r\n", sent before the standard ones
    std::string post_data;
    std::string* raw_headers_out = nullptr;  // the final response's header block, as received
};

// How a request may be interrupted and bounded; handed in by the caller.
struct FetchControl {
    std::stop_token stop;                 // a stop aborts the request in flight: empty result
    std::function<void()> between_reads;  // called before each read (the window's yield)
    // Connecting, and any pause with no byte moving either way, may last this long.
    std::chrono::milliseconds timeout{18000};
    // The whole request may last this long, so a body trickling in, or interim answers without
    // end, cannot hold a read for ever.
    std::chrono::milliseconds deadline{120000};
    std::size_t body_limit = std::size_t{64} << 20;  // a longer body gives an empty result
    // Where the connection is taken from and left open for the next request; null: a
    // connection of its own, closed at the end.
    std::shared_ptr<ConnectionPool> connections;
};

// Any number of threads may call at once. Redirects are not followed. A connection that breaks,
// stalls or passes the deadline after part of the body arrived gives that part. A kept
// connection that the server closed meanwhile is replaced by a fresh one unseen.

// The program's own requests: defaults everywhere, aborted by the token.
inline FetchControl stoppable(std::stop_token stop,
                              std::shared_ptr<ConnectionPool> connections = nullptr) {
    FetchControl control;
    control.stop = std::move(stop);
    control.connections = std::move(connections);
    return control;
}

// The body as text up to its first zero byte; empty on any failure.
std::string fetch_page(std::string_view url, const FetchRequest& request = {},
                       const FetchControl& control = {});
// The body bytes unchanged; empty on any failure.
std::string fetch_bytes(std::string_view url, const FetchRequest& request = {},
                        const FetchControl& control = {});

// A request sent at once, on a kept connection before the constructor returns, whose answer
// is taken later, so the caller can work while the server answers. Dropped untaken, the
// request is abandoned.
class StartedFetch {
  public:
    StartedFetch(std::string_view url, FetchRequest request, FetchControl control);
    ~StartedFetch();
    StartedFetch(const StartedFetch&) = delete;
    StartedFetch& operator=(const StartedFetch&) = delete;

    // The answer as fetch_page or fetch_bytes gives it; one of them, once.
    std::string page();
    std::string bytes();

  private:
    struct Request;
    std::unique_ptr<Request> request_;
};

}  // namespace quvolo
