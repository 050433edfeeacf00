#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

#include "history/history_recorder.h"
#include "ui/pacer.h"
#include "ui/report_list.h"
#include "ui/web_source.h"
#include "windows/scan_run.h"

namespace quvolo {

// Where one game's deal pages are read: the first page, and page j of the later reads.
struct GameVolumeAddresses {
    std::string first_page;
    std::string later_page_head;  // the page number follows
    std::string later_page_tail;
    std::string game;  // the game's identifier

    std::string later_page(std::int64_t page) const;
};

// The marketplace-wide window reads its first page sorted by refresh time and the later ones
// unsorted.
GameVolumeAddresses all_volumes_addresses(std::string_view trading_host, std::string_view game);
// The test-list window reads its first page from the consignment view, unsorted, and the later
// ones sorted by refresh time.
GameVolumeAddresses test_list_addresses(std::string_view trading_host, std::string_view game);

struct GameVolume {
    enum class Outcome {
        traded,      // total and count hold the traded sum and the printed number of deals
        no_deals,    // every page read, no price: "暂无交易"
        unreadable,  // a page could not be read, so no sum can be trusted
        stopped,     // the run was stopped; nothing is to be written
    };
    Outcome outcome = Outcome::no_deals;
    std::string total;
    std::string count;
    // What the game cost, for the estimate of the time left.
    int pages = 0;
    int requests = 0;
    std::chrono::nanoseconds request_time{0};
};

// What a scan measures with.
struct VolumeScanContext {
    ui::WebSource& web;
    ui::Pacer& pacer;
    ScanRun& run;
    // Keeps every page's deals in the price history; none keeps nothing.
    history::HistoryRecorder* history = nullptr;
};

inline constexpr std::chrono::milliseconds kPauseAfterVolumePage{1000};
inline constexpr std::chrono::milliseconds kPauseAfterGame{2000};

// Reads every recent deal page of one game: the page count from the first page, then with more
// than one page every page again by the later address (page 1 included), each price of each
// page into the working list, with a pause after each page. The traded sum is the running sum
// of the working list; the count is the one the page read last prints.
GameVolume measure_game_volume(const GameVolumeAddresses& addresses, ui::ReportList& working,
                               const VolumeScanContext& context);

}  // namespace quvolo
