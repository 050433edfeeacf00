#include "deals/deal_history.h"

#include "deals/day_filter.h"
#include "history/day_number.h"
#include "text/codepage.h"
#include "text/numbers.h"
#include "text/split.h"

namespace quvolo {
namespace {

constexpr int kDealTitleColumn = 1;
constexpr int kDealPlaceColumn = 2;
constexpr int kDealTypeColumn = 3;

// The page prints the time without the year's leading "20" after the cut; the history keeps
// the whole year.
std::string full_time(const std::string& cell) {
    const std::string utf8 = gbk_to_utf8(cell);
    const bool short_year = utf8.size() > 2 && utf8[2] == '-';
    return short_year ? "20" + utf8 : utf8;
}

// The deal page's address without its scheme and host: the same deal read through another
// host name (or the demo marketplace on another port) is still one deal.
std::string deal_key(const std::string& address) {
    const std::size_t scheme = address.find("://");
    if (scheme == std::string::npos) {
        return address;
    }
    const std::size_t path = address.find('/', scheme + 3);
    return path == std::string::npos ? std::string() : address.substr(path);
}

}  // namespace

DealRowCells deal_row_cells(const DealCells& cut) {
    DealRowCells row(kDealRowColumns);
    const std::vector<DealField>& fields = deal_field_passes();
    for (std::size_t pass = 0; pass < fields.size() && pass < cut.size(); ++pass) {
        row[static_cast<std::size_t>(fields[pass].column)] = cut[pass];
    }
    return row;
}

std::optional<history::DealRecord> deal_record(const DealRowCells& row, const DealQueryIds& ids) {
    if (row.size() < kDealRowColumns) {
        return std::nullopt;
    }
    const std::optional<DateTime> day = deal_day(row[kDealTimeColumn]);
    if (!day) {
        return std::nullopt;
    }
    history::DealRecord deal;
    deal.address = deal_key(gbk_to_utf8(row[kDealAddressColumn]));
    deal.title = gbk_to_utf8(row[kDealTitleColumn]);
    deal.price = text_to_number(price_value(row[kDealPriceColumn]));
    const std::string unit = unit_price_value(row[kDealUnitPriceColumn]);
    if (!unit.empty()) {
        deal.unit_price = text_to_number(unit);
    }
    deal.time = full_time(row[kDealTimeColumn]);
    deal.day = history::day_number(day->year, day->month, day->day);

    history::Target& target = deal.target;
    target.game = ids.game;
    target.area = ids.area;
    target.server = ids.server;
    target.type = ids.type;
    // "游戏/区/服/阵营": the camp, when there is one, is not a level of a query.
    const std::vector<std::string> place = split_text_leading(row[kDealPlaceColumn], "/", 3);
    std::string* names[] = {&target.game_name, &target.area_name, &target.server_name};
    for (std::size_t i = 0; i < place.size(); ++i) {
        *names[i] = gbk_to_utf8(place[i]);
    }
    target.type_name = gbk_to_utf8(row[kDealTypeColumn]);
    return deal;
}

std::vector<history::DealRecord> deal_records(const std::vector<DealCells>& deals,
                                              const DealQueryIds& ids) {
    std::vector<history::DealRecord> records;
    records.reserve(deals.size());
    for (const DealCells& cut : deals) {
        if (std::optional<history::DealRecord> record = deal_record(deal_row_cells(cut), ids)) {
            records.push_back(std::move(*record));
        }
    }
    return records;
}

}  // namespace quvolo
