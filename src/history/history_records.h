#pragma once

#include <optional>
#include <string>
#include <vector>

#include "history/history.h"

namespace quvolo::history {

// One completed deal as the history keeps it. `target` holds the identifiers of the query that
// read it ("-1" where that query covered all) and the names of the deal's own cells. Texts are
// UTF-8.
struct DealRecord {
    // The deal page's address without scheme and host: one deal, however often and through
    // whichever host it is read.
    std::string address;
    Target target;
    std::string title;
    double price = 0;
    std::optional<double> unit_price;
    std::string time;  // as the page prints it
    DayNumber day = 0;
};

// One open offer of a list as it was read.
struct OfferRecord {
    std::string address;
    std::string title;
    double price = 0;
    std::optional<double> unit_price;

    bool operator==(const OfferRecord&) const = default;
};

// An open-offer list read at one moment, for one target.
struct OfferSnapshot {
    Target target;
    std::string read_at;  // "YYYY-MM-DD HH:MM:SS"
    std::vector<OfferRecord> offers;
};

}  // namespace quvolo::history
