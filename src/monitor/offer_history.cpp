#include "monitor/offer_history.h"

#include <cstdio>

#include "text/codepage.h"
#include "text/numbers.h"

namespace quvolo {

history::Target monitor_history_target(const MonitorChoiceLists& choices) {
    history::Target target;
    const int game = choices.games.hidden.selected();
    target.game = game < 0 ? std::string() : choices.games.hidden.item(game);
    target.game_name = gbk_to_utf8(choices.games.shown_choice());
    target.type_name = gbk_to_utf8(choices.types.shown_choice());
    target.area_name = gbk_to_utf8(choices.areas.shown_choice());
    target.server_name = gbk_to_utf8(choices.servers.shown_choice());
    // Known by name only: "" is no identifier a deal carries, where "-1" would mean "all".
    target.type = target.type_name.empty() ? "-1" : "";
    target.area = target.area_name.empty() ? "-1" : "";
    target.server = target.server_name.empty() ? "-1" : "";
    return target;
}

std::string history_time_text(const DateTime& when) {
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", when.year, when.month,
                  when.day, when.hour, when.minute, when.second);
    return text;
}

void record_offer_page(history::HistoryRecorder* recorder, const MonitorChoiceLists& choices,
                       const std::vector<OfferCut>& offers, const DateTime& read_at) {
    if (!recorder) {
        return;
    }
    history::OfferSnapshot snapshot{
        monitor_history_target(choices), history_time_text(read_at), {}};
    snapshot.offers.reserve(offers.size());
    for (const OfferCut& offer : offers) {
        history::OfferRecord record;
        record.address = gbk_to_utf8(offer.cells[kOfferAddressColumn]);
        record.title = gbk_to_utf8(offer.cells[kOfferTitleColumn]);
        record.price = text_to_number(offer.price_value);
        if (!offer.unit_value.empty()) {
            record.unit_price = text_to_number(offer.unit_value);
        }
        snapshot.offers.push_back(std::move(record));
    }
    recorder->record_offers(std::move(snapshot));
}

}  // namespace quvolo
