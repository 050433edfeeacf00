/*
 * Builds GBK offer pages in the marketplace's layout and a scripted web source that answers by
 * address. ScriptedWeb keeps one fixed answer per address and a per-address queue consumed one
 * answer per request. A queued answer with a ticket blocks the reading worker until it is released
 * or its stop token fires. Every request is recorded under one mutex and wakes the waiters, so a
 * test can wait until a worker has reached a given address.
 */
#include "offer_fixtures.h"

#include <algorithm>

#include "text/codepage.h"

namespace quvolo::testing {

// Each offer's UTF-8 fields are spliced into the layout, and the pager form carrying the page
// count is added only when pages > 0. The whole page is converted to GBK at the end.
std::string offer_page(const std::vector<FixtureOffer>& offers, int pages) {
    std::string page = "<html><body><div class=\"crumbs\">G</div>\r\n<div class=\"pdl_list\">\r\n";
    for (const FixtureOffer& offer : offers) {
        page +=
            "<div class=\"sin_pdlbox\" >\r\n<ul class=\"pdl_tit\">\r\n<li class=\"tt\"><span "
            "class=\"" +
            offer.icon + "\" title=\"x\"></span><a href=\"" + offer.address +
            "\" target=\"_blank\">" + offer.title +
            "</a></li>\r\n<li class=\"qf\">G/A/S</li>\r\n</ul>\r\n<ul "
            "class=\"pdl_info\">\r\n<li class=\"lx\"><a href=\"http://t.test/search/g/t1.shtml\" "
            "title=\"所有商品\">" +
            offer.type + "</a></li>\r\n<li class=\"jg\"><strong>" + offer.price +
            "</strong>元</li><li>" + offer.unit_price +
            "</li>\r\n</ul>\r\n<div class=\"pdl_btn\"></div>\r\n</div>\r\n";
    }
    page += "</div>\r\n";
    if (pages > 0) {
        page +=
            "<form method=\"get\" action=\"x\"><input type=\"button\" "
            "onclick=\"javascript:goPage(&#39;pagerBottom_input&#39;," +
            std::to_string(pages) + ");\" /></form>\r\n";
    }
    return utf8_to_gbk(page + "</body></html>");
}

void ScriptedWeb::answer(const std::string& address, std::string body) {
    std::lock_guard lock(mutex_);
    answers_[address] = std::move(body);
}

int ScriptedWeb::queue(const std::string& address, std::string body, bool held) {
    std::lock_guard lock(mutex_);
    // Tickets start at 1, so 0 can mean not held; an unheld answer returns 0.
    const int ticket = held ? ++tickets_ : 0;
    queued_[address].push_back({std::move(body), ticket});
    return ticket;
}

void ScriptedWeb::release(int ticket) {
    std::lock_guard lock(mutex_);
    // A release that comes before the request still counts, because page checks the set when the
    // request arrives.
    released_.insert(ticket);
    changed_.notify_all();
}

void ScriptedWeb::wait_for_requests(const std::string& address, int count) {
    std::unique_lock lock(mutex_);
    // Counts every recorded request of the address, including ones made before this call.
    changed_.wait(lock, [&] { return std::ranges::count(requests_, address) >= count; });
}

std::vector<std::string> ScriptedWeb::requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

int ScriptedWeb::stopped_requests() const {
    std::lock_guard lock(mutex_);
    return stopped_;
}

std::string ScriptedWeb::page(const std::string& address, std::stop_token stop) {
    std::unique_lock lock(mutex_);
    // The request is recorded and waiters are notified before answering, so wait_for_requests
    // wakes even for a request that then blocks on its ticket.
    requests_.push_back(address);
    changed_.notify_all();
    auto queue = queued_.find(address);
    // Queued answers come before the fixed one. Once the queue is empty, the fixed answer is used,
    // or an empty body when there is none.
    if (queue != queued_.end() && !queue->second.empty()) {
        const Queued next = queue->second.front();
        queue->second.pop_front();
        // The stop-token wait returns false when a stop is requested before the release; the
        // request is then counted as stopped and gives an empty body.
        if (next.ticket != 0 &&
            !changed_.wait(lock, stop, [&] { return released_.contains(next.ticket); })) {
            ++stopped_;
            return {};
        }
        return next.body;
    }
    const auto found = answers_.find(address);
    return found == answers_.end() ? std::string() : found->second;
}

std::string ScriptedWeb::bytes(const std::string& address, std::stop_token stop) {
    // Bytes are answered exactly as pages are, from the same answers and queues.
    return page(address, std::move(stop));
}

std::vector<std::string> utf8_column(const ui::ReportList& list, int column) {
    std::vector<std::string> texts;
    for (const std::string& text : list.column_cells(column)) {
        texts.push_back(gbk_to_utf8(text));
    }
    return texts;
}

}  // namespace quvolo::testing
