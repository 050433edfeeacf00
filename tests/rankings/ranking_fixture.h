#pragma once

#include <string>
#include <utility>
#include <vector>

#include "app/ranking_tab_handlers.h"
#include "fixture_web.h"
#include "test_services.h"
#include "ui/scaled_pacer.h"
#include "ui/scripted_desktop.h"

namespace quvolo::testing {

// A small ranking page, laid out as the portal lays it out. Texts are UTF-8; entries are the
// texts between two "</li>", header item not included.
struct FixtureWeek {
    std::string label = " (2025.01.06-01.12)";
    std::vector<std::string> total, currency, items;
    std::vector<std::pair<std::string, std::string>> past;  // label, address
    std::string chart_title = "2024.12.02-01.12 ";
    std::string chart_address;
};

// An entry of each ranking as the portal writes it.
std::string total_entry(int place, const std::string& name);
std::string currency_entry(int place, const std::string& name, const std::string& price);
std::string item_entry(int place, const std::string& name, const std::string& price,
                       const std::string& game);

// A week with `places` entries in each ranking, names numbered from `first`.
FixtureWeek numbered_week(int places, int first = 1);

// The page's GBK text.
std::string fixture_page(const FixtureWeek& week);

inline const std::string kFixtureHost = "http://rank.test";
inline const std::string kFixtureCurrent = kFixtureHost + "/ntgame/Tovana/index.htm";
// The first bytes of a PNG file, enough for a picture box to take it for one.
std::string png_bytes(const std::string& tag);

// The rankings tab's handlers over in-memory controls, with workers on threads.
struct RankingRig {
    RankingRig(ui::WebSource& web, const std::string& host);

    // The click on 超级按钮2, run to its end.
    void click_current_week();
    // A choice of the shown past week at `index`, run to its end.
    void choose_past_week(int index);

    // A list's cells of columns 1 and up, row by row (UTF-8).
    std::vector<std::vector<std::string>> texts(const ui::ReportList& list) const;
    std::vector<std::string> utf8_items(const ui::ListBox& list) const;

    std::string host;
    RankingTabControls c;
    ui::ScriptedDesktop desktop;
    ui::ScaledPacer no_pauses{0};
    ui::SystemClock clock;
    ThreadTasks tasks;
    ui::RecordingWindowOpener windows;
    RankingTabHandlers handlers;
};

}  // namespace quvolo::testing
