#pragma once

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "ui/report_list.h"
#include "ui/web_source.h"

namespace quvolo::testing {

// One open offer as a page shows it; UTF-8.
struct FixtureOffer {
    std::string unit_price = "0.5元/金";
    std::string price = "10.00";
    std::string icon = "ico_ji";
    std::string title = "金币";
    std::string type = "游戏币";
    std::string address = "http://t.test/buy/1.shtml";
};

// An open-offer page (GBK) laid out as the marketplace writes it, with its pager when pages > 0.
std::string offer_page(const std::vector<FixtureOffer>& offers, int pages = 1);

// Answers pages by address (bodies as given, GBK). An address may also carry a queue of
// answers taken one per request, each held back until released by its ticket or stopped.
// Any other address reads as a failed request. Records every request.
class ScriptedWeb : public ui::WebSource {
  public:
    void answer(const std::string& address, std::string body);
    // Queues the answer of the next request of address; returns its ticket when held.
    int queue(const std::string& address, std::string body, bool held);
    void release(int ticket);
    // Blocks until `count` requests of address have been made.
    void wait_for_requests(const std::string& address, int count);
    std::vector<std::string> requests() const;
    // Requests that ended because they were stopped.
    int stopped_requests() const;

    std::string page(const std::string& address, std::stop_token stop) override;
    std::string bytes(const std::string& address, std::stop_token stop) override;

  private:
    struct Queued {
        std::string body;
        int ticket;  // 0 when not held
    };
    mutable std::mutex mutex_;
    std::condition_variable_any changed_;
    std::map<std::string, std::string> answers_;
    std::map<std::string, std::deque<Queued>> queued_;
    std::set<int> released_;
    std::vector<std::string> requests_;
    int tickets_ = 0;
    int stopped_ = 0;
};

// A report list's column as UTF-8 texts, top to bottom.
std::vector<std::string> utf8_column(const ui::ReportList& list, int column);

}  // namespace quvolo::testing
