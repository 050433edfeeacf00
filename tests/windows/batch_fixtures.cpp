/*
 * Builds the fixture data and rigs that the batch-window tests share: a catalogue answer and a
 * portal test-list page made from game names, rigs that wire a fixture web, a pacer, a clock, a
 * desktop and thread tasks into batch-window services, and a polling helper.
 * VolumeWindowRig::open_with serves the catalogue and then fires the window-created handler.
 * add_one_page serves a single deal page at a game's first-page address. row reads one list row
 * back as UTF-8.
 */
#include "batch_fixtures.h"

#include <chrono>
#include <thread>

#include "text/codepage.h"
#include "windows/game_volume.h"

namespace quvolo::testing {

// Entries are joined with commas only between them, so games {("1","A"),("2","B")} give
// "{id:'1',name:'A'},{id:'2',name:'B'}", and an empty vector leaves the first group's list empty.
// The whole callback text is then converted to GBK, so callers pass UTF-8.
std::string catalogue_answer(const std::vector<std::pair<std::string, std::string>>& games) {
    std::string list;
    for (const auto& [id, name] : games) {
        list += (list.empty() ? "" : ",") + std::string("{id:'") + id + "',name:'" + name + "'}";
    }
    return utf8_to_gbk("callgame([{name:'A',list:[" + list + "]},{name:'WEBG',list:[]}])");
}

// A null pacer selects the rig's own zero-scale no_pauses. services is declared after web,
// no_pauses, clock, desktop and tasks, so those members already exist when their references are
// bound here.
BatchRig::BatchRig(ui::Pacer* pacer)
    : services{{web, pacer ? *pacer : no_pauses, clock, desktop, tasks},
               {kCatalogueHost, kHost, kPortalHost, kGiftHost},
               utf8_to_gbk("Lumora网demo")} {}

void VolumeWindowRig::open_with(const std::vector<std::pair<std::string, std::string>>& games) {
    web.serve(std::string(kCatalogueHost) +
                  "/ajax.axd?methodName=GETALLGAMESDATAv31&cache=20&IsGameID=false"
                  "&jsoncallback=callgame",
              catalogue_answer(games));
    // The catalogue is served before window_created so the requests it starts find the page.
    // wait_all then blocks until those tasks end, so the list is filled when this returns.
    handlers.window_created();
    tasks.wait_all();
}

void VolumeWindowRig::add_one_page(const std::string& id, const std::vector<std::string>& prices) {
    std::vector<FixtureDeal> deals;
    for (const std::string& price : prices) {
        deals.push_back(deal("D", price, "1元/金"));
    }
    // One page whose footer total equals the number of prices, so the page holds every deal it
    // announces.
    web.serve(all_volumes_addresses(kHost, id).first_page,
              deal_page(deals, 1, static_cast<int>(prices.size())));
}

std::vector<std::string> VolumeWindowRig::row(int index) const {
    std::vector<std::string> cells;
    // Takes as many cells as the list has columns, converting each cell from GBK to UTF-8.
    for (int column = 0; column < c.超级列表框_Tovana游戏列表.column_count(); ++column) {
        cells.push_back(utf8(c.超级列表框_Tovana游戏列表.cell(index, column)));
    }
    return cells;
}

// Row n gets id 20000 + n, so the second name gets 20002. The exact CRLF, tab and spaces between
// cells is the markup the row parser requires.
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

// done is checked before each 1 ms sleep, so a condition that already holds returns true at once.
// Only a check that fails after the steady-clock deadline returns false.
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
