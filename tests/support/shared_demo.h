#pragma once

#include <memory>

#include "demo/demo_marketplace.h"

namespace quvolo::testing {

// One demo marketplace with a fixed date, shared by the tests of a program; a test that sets
// faults on it clears them before it ends.
inline demo::DemoMarketplace& shared_demo() {
    static const std::unique_ptr<demo::DemoMarketplace> demo = [] {
        demo::DemoOptions options;
        options.today = demo::CalendarDate{2025, 5, 14};
        return demo::DemoMarketplace::start(options);
    }();
    return *demo;
}

}  // namespace quvolo::testing
