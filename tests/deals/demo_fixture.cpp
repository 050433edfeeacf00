/*
 * Helpers shared by the demo tests. They provide the demo's hosts, a regex reading of a deal-list
 * page that is independent of the crawl, searches of the catalogue for games with enough deal
 * pages, and HandlerRig's constructor and choose helper.
 */
#include "demo_fixture.h"

#include <regex>

#include "app/catalogue.h"
#include "deals/deal_page.h"
#include "net/fetch.h"
#include "text/gbk_literal.h"

namespace quvolo::testing {

const Hosts& demo_hosts() {
    // Function-local static, so the hosts are built once from the shared demo's base URL and every
    // later call reuses them.
    static const Hosts hosts = hosts_all_at(shared_demo().base_url());
    return hosts;
}

ShownDeals read_deal_page(const std::string& address) {
    const std::string page = utf8(fetch_page(address));
    ShownDeals shown;
    // The non-greedy group stops at the first </a></li>, so each match holds one name. Prices are
    // the text before 元 in an orange item.
    const std::regex name(R"(target="_blank">(.*?)</a></li>)");
    const std::regex price(R"(<li class="orange">([^<]*)元</li>)");
    for (auto it = std::sregex_iterator(page.begin(), page.end(), name);
         it != std::sregex_iterator(); ++it) {
        shown.names.push_back((*it)[1]);
    }
    for (auto it = std::sregex_iterator(page.begin(), page.end(), price);
         it != std::sregex_iterator(); ++it) {
        shown.prices.push_back((*it)[1]);
    }
    std::smatch total;
    // The total stays empty when no "共 N 单" footer is found.
    if (std::regex_search(page, total, std::regex(R"(共 (\d+) 单)"))) {
        shown.total = total[1];
    }
    return shown;
}

int load_catalogue_and_find_game(DealTabRig& rig, int pages) {
    load_catalogue_now(demo_hosts().catalogue, rig.c);
    const auto& ids = rig.c.deal.游戏列表_游戏名_编号;
    for (int i = 0; i < ids.count() && i < 300; ++i) {
        const ShownDeals first =
            read_deal_page(deal_list_address(demo_hosts().trading, {ids.item(i)}, 1));
        // A game qualifies when its total exceeds 80 deals per page for each page but the last.
        // For example, 3 pages needs more than 160 deals.
        if (!first.total.empty() && std::stoi(first.total) > 80 * (pages - 1)) {
            return i;
        }
    }
    return -1;
}

std::string game_of_a_few_pages() {
    HandlerRig loaded;
    load_catalogue_now(demo_hosts().catalogue, loaded.c);
    const auto& ids = loaded.c.deal.游戏列表_游戏名_编号;
    for (int i = 0; i < ids.count(); ++i) {
        const ShownDeals first =
            read_deal_page(deal_list_address(demo_hosts().trading, {ids.item(i)}, 1));
        // Between 81 and 240 deals, which is two or three pages of 80.
        if (!first.total.empty() && std::stoi(first.total) > 80 && std::stoi(first.total) <= 240) {
            return ids.item(i);
        }
    }
    return {};
}

HandlerRig::HandlerRig(ui::Pacer* pacer, ui::WebSource* reader)
    : handlers(c, demo_hosts(),
               {reader ? *reader : web, pacer ? *pacer : no_pauses, clock, desktop, tasks},
               {{desktop, c.分组框2, c.进度条1}, GBK("Lumora网127.0.0.1")}) {}

void HandlerRig::choose(ui::ListBox& list, int index, void (DealTabHandlers::*handler)()) {
    list.select(index);
    (handlers.*handler)();
    // Waiting after the handler means the lists are settled when choose returns.
    tasks.wait_all();
}

}  // namespace quvolo::testing
