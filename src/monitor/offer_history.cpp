/*
 * Converts one page of cut offers into a history snapshot stamped with its read time and passes it
 * to the recorder. It skips the page when there is no recorder or no chosen game.
 */
#include "monitor/offer_history.h"

#include "monitor/monitor_history_target.h"

#include <cstdio>

#include "text/codepage.h"
#include "text/numbers.h"

namespace quvolo {

std::string history_time_text(const DateTime& when) {
    char text[64];
    // Each field is zero-padded to a fixed width, giving 19 characters; 64 bytes leaves room for
    // wider numbers.
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", when.year, when.month,
                  when.day, when.hour, when.minute, when.second);
    return text;
}

void record_offer_page(history::HistoryRecorder* recorder, const MonitorChoiceLists& choices,
                       const std::vector<OfferCut>& offers, const DateTime& read_at) {
    if (recorder == nullptr) {
        return;
    }
    const std::optional<history::Target> target = monitor_history_target(choices);
    if (!target) {
        return;
    }
    history::OfferSnapshot snapshot{*target, history_time_text(read_at), {}};
    snapshot.offers.reserve(offers.size());
    for (const OfferCut& offer : offers) {
        history::OfferRecord record;
        record.address = gbk_to_utf8(offer.cells[kOfferAddressColumn]);
        record.title = gbk_to_utf8(offer.cells[kOfferTitleColumn]);
        record.price = text_to_number(offer.price_value);
        // An offer without a unit price number text keeps the record's default unit price.
        if (!offer.unit_value.empty()) {
            record.unit_price = text_to_number(offer.unit_value);
        }
        snapshot.offers.push_back(std::move(record));
    }
    recorder->record_offers(std::move(snapshot));
}

}  // namespace quvolo
