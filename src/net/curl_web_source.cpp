/*
 * Serves page, byte and started reads through the fetch functions with default parameters; each
 * can be stopped by its token and draws its connection from the one pool made at construction.
 */
#include "net/curl_web_source.h"

#include <memory>

#include "net/connection_pool.h"
#include "net/fetch.h"

namespace quvolo {

CurlWebSource::CurlWebSource() : connections_(ConnectionPool::create()) {}

std::string CurlWebSource::page(const std::string& address, std::stop_token stop) {
    return fetch_page(address, {}, stoppable(std::move(stop), connections_));
}

std::string CurlWebSource::bytes(const std::string& address, std::stop_token stop) {
    return fetch_bytes(address, {}, stoppable(std::move(stop), connections_));
}

ui::PendingPage CurlWebSource::start_page(const std::string& address, std::stop_token stop) {
    auto started = std::make_shared<StartedFetch>(address, FetchRequest{},
                                                  stoppable(std::move(stop), connections_));
    // The lambda shares ownership of the StartedFetch, so the request stays in flight until the
    // pending page is called or dropped.
    return [started] { return started->page(); };
}

}  // namespace quvolo
