#include "batch_fixtures.h"

#include <chrono>
#include <thread>

#include "text/codepage.h"
#include "windows/game_volume.h"

namespace quvolo::testing {

void FixtureWeb::add(std::string address, std::string body) {
    std::lock_guard lock(mutex_);
    pages_[std::move(address)] = std::move(body);
}

void FixtureWeb::hold(std::string address) {
    std::lock_guard lock(mutex_);
    held_.insert(std::move(address));
}

void FixtureWeb::release() {
    std::lock_guard lock(mutex_);
    held_.clear();
    changed_.notify_all();
}

std::string FixtureWeb::page(const std::string& address, std::stop_token stop) {
    std::unique_lock lock(mutex_);
    requests_.push_back(address);
    changed_.notify_all();
    if (!changed_.wait(lock, stop, [&] { return !held_.contains(address); })) {
        return {};
    }
    const auto found = pages_.find(address);
    return found == pages_.end() ? std::string() : found->second;
}

std::string FixtureWeb::bytes(const std::string& address, std::stop_token stop) {
    return page(address, std::move(stop));
}

std::vector<std::string> FixtureWeb::requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

void FixtureWeb::wait_for_requests(std::size_t count) {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return requests_.size() >= count; });
}

std::string catalogue_answer(const std::vector<std::pair<std::string, std::string>>& games) {
    std::string list;
    for (const auto& [id, name] : games) {
        list += (list.empty() ? "" : ",") + std::string("{id:'") + id + "',name:'" + name + "'}";
    }
    return utf8_to_gbk("callgame([{name:'A',list:[" + list + "]},{name:'WEBG',list:[]}])");
}

BatchRig::BatchRig(ui::Pacer* pacer)
    : services{{web, pacer ? *pacer : no_pauses, clock, desktop, tasks},
               {kCatalogueHost, kHost, kPortalHost, kGiftHost},
               utf8_to_gbk("Lumora网demo")} {}

void VolumeWindowRig::open_with(const std::vector<std::pair<std::string, std::string>>& games) {
    web.add(std::string(kCatalogueHost) +
                "/ajax.axd?methodName=GETALLGAMESDATAv31&cache=20&IsGameID=false"
                "&jsoncallback=callgame",
            catalogue_answer(games));
    handlers.window_created();
    tasks.wait_all();
}

void VolumeWindowRig::add_one_page(const std::string& id, const std::vector<std::string>& prices) {
    std::vector<FixtureDeal> deals;
    for (const std::string& price : prices) {
        deals.push_back(deal("D", price, "1元/金"));
    }
    web.add(all_volumes_addresses(kHost, id).first_page,
            deal_page(deals, 1, static_cast<int>(prices.size())));
}

std::vector<std::string> VolumeWindowRig::row(int index) const {
    std::vector<std::string> cells;
    for (int column = 0; column < c.超级列表框_Tovana游戏列表.column_count(); ++column) {
        cells.push_back(utf8(c.超级列表框_Tovana游戏列表.cell(index, column)));
    }
    return cells;
}

std::string portal_list_page(const std::vector<std::string>& names_utf8) {
    const std::string indent = "\r\n\t                ";
    std::string page = "<table>\r\n";
    int n = 0;
    for (const std::string& name : names_utf8) {
        ++n;
        const std::string id = std::to_string(20000 + n);
        page += "<tr>" + indent + "<td >2025-05-0" + std::to_string(n % 9 + 1) + "</td>" + indent +
                "<td><a href=\"/game/" + id + "/\" target=\"_blank\" title=\"" + name + "\">" +
                name + "链接</a></td>" + indent + "<td>测试" + std::to_string(n) + "</td>" +
                indent + "<td>是</td>" + indent + "<td><a href=\"http://dev.test/" + id +
                "/\" target=\"_blank\">开发" + std::to_string(n) + "</a></td>" + indent +
                "<td><a href=\"http://op.test/" + id + "/\" target=\"_blank\">运营" +
                std::to_string(n) + "</a></td>\r\n\t            </tr>\r\n";
    }
    return page + "</table>";
}

bool eventually(const std::function<bool()>& done) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (!done()) {
        if (std::chrono::steady_clock::now() > until) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

}  // namespace quvolo::testing
