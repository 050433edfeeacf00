#include <gtest/gtest.h>
#include <sqlite3.h>

#include "history/history_store.h"
#include "monitor/offer_page.h"
#include "monitor_rig.h"
#include "temporary_path.h"

namespace quvolo {
namespace {

using testing::FixtureOffer;
using testing::kServerAddress;
using testing::offer_page;

// The offer lists a history file holds, one line a read: target names, read time's date, and
// the offers' titles and unit prices.
std::vector<std::string> kept_reads(const std::filesystem::path& file) {
    sqlite3* db = nullptr;
    EXPECT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    sqlite3_stmt* rows = nullptr;
    sqlite3_prepare_v2(db,
                       "SELECT r.game || '|' || r.area || '|' || r.type_name || '|' || "
                       "r.area_name || '|' || r.server_name || '|' || "
                       "group_concat(o.title || '=' || ifnull(o.unit_price, 'none'), ',') "
                       "FROM offer_reads r JOIN offers o ON o.read_id = r.id "
                       "GROUP BY r.id ORDER BY r.id",
                       -1, &rows, nullptr);
    std::vector<std::string> reads;
    while (sqlite3_step(rows) == SQLITE_ROW) {
        reads.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(rows, 0)));
    }
    sqlite3_finalize(rows);
    sqlite3_close(db);
    return reads;
}

TEST(OfferHistory, AQueryKeepsEachPageAndAMonitorEachListItReadsByItsIdentifiersAndNames) {
    const std::filesystem::path file = testing::temporary_path("offer-history.sqlite");
    std::filesystem::remove(file);
    {
        history::HistoryStore store(file);
        history::HistoryRecorder recorder(store, nullptr);
        testing::MonitorRig rig(&recorder);
        FixtureOffer gold, account;
        gold.title = "金币";
        account.title = "号";
        account.unit_price = "面议";
        rig.web.answer(kServerAddress, offer_page({gold}, 2));
        rig.web.answer(offer_page_address(kServerAddress, 1), offer_page({gold, account}, 2));
        rig.web.answer(offer_page_address(kServerAddress, 2), offer_page({account}, 2));
        rig.click_query();
        rig.tab.编辑框_单价小于.set_text("0");  // no offer passes: the check only reads
        rig.click_monitor();
        rig.tick();  // the same list again: not kept twice
        rig.web.answer(kServerAddress, offer_page({account}, 2));
        rig.tick();
        rig.click_monitor();
        recorder.flush();
    }
    // The monitor's lists hold addresses: the game's identifier, the area's the chosen server's
    // address names ("-a1"), and the chosen names are kept.
    EXPECT_EQ(kept_reads(file), (std::vector<std::string>{
                                    "g|1|游戏币|一区|一服|金币=0.5,号=none",
                                    "g|1|游戏币|一区|一服|号=none",
                                    "g|1|游戏币|一区|一服|金币=0.5",
                                    "g|1|游戏币|一区|一服|号=none",
                                }));
    for (const char* suffix : {"", "-wal", "-shm"}) {
        std::filesystem::remove(file.string() + suffix);
    }
}

}  // namespace
}  // namespace quvolo
