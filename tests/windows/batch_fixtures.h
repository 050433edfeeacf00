#pragma once

#include <atomic>
#include <string>
#include <utility>
#include <vector>

#include "deal_fixtures.h"
#include "fixture_web.h"
#include "test_services.h"
#include "ui/scaled_pacer.h"
#include "ui/scripted_desktop.h"
#include "windows/batch_window_services.h"
#include "windows/test_list_handlers.h"
#include "windows/volume_window_handlers.h"

namespace quvolo::testing {

// A catalogue answer of the games (id, UTF-8 name), in one group and the empty last group.
std::string catalogue_answer(const std::vector<std::pair<std::string, std::string>>& games);

inline constexpr const char* kCatalogueHost = "http://catalogue.test";
inline constexpr const char* kPortalHost = "http://portal.test";
inline constexpr const char* kGiftHost = "http://gift.test";

// The services of a batch window over fixture pages, with workers on threads and no pauses
// unless another pacer is given.
struct BatchRig {
    explicit BatchRig(ui::Pacer* pacer = nullptr);

    FixtureWeb web;
    ui::ScaledPacer no_pauses{0};
    ui::SystemClock clock;
    ui::ScriptedDesktop desktop;
    ThreadTasks tasks;
    BatchWindowServices services;
};

struct VolumeWindowRig : BatchRig {
    explicit VolumeWindowRig(ui::Pacer* pacer = nullptr)
        : BatchRig(pacer), handlers(c, services, volume_scan_finished) {}

    // The catalogue of the games as the window loads it at opening.
    void open_with(const std::vector<std::pair<std::string, std::string>>& games);
    // One deal page of prices for the game, read by the first-page address.
    void add_one_page(const std::string& id, const std::vector<std::string>& prices);
    std::vector<std::string> row(int index) const;  // UTF-8

    VolumeWindowControls c;
    std::atomic<bool> volume_scan_finished{false};
    VolumeWindowHandlers handlers;
};

struct TestListRig : BatchRig {
    explicit TestListRig(ui::Pacer* pacer = nullptr) : BatchRig(pacer), handlers(c, services) {}

    TestListControls c;
    TestListHandlers handlers;
};

// A test-list page (GBK in, UTF-8 out as the portal sends it) with rows of the given names.
std::string portal_list_page(const std::vector<std::string>& names_utf8);

// Polls until `done` holds, for at most two seconds; whether it did.
bool eventually(const std::function<bool()>& done);

}  // namespace quvolo::testing
