#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "demo/demo_marketplace.h"
#include "demo/faults.h"
#include "net/fetch.h"
#include "ui/web_source.h"

namespace quvolo::testing {

// The program's reads with short time-outs, so that a stalled answer ends a read in half a
// second instead of 18.
class QuickWebSource : public ui::WebSource {
  public:
    std::string page(const std::string& address, std::stop_token stop) override {
        return fetch_page(address, {}, control(std::move(stop)));
    }
    std::string bytes(const std::string& address, std::stop_token stop) override {
        return fetch_bytes(address, {}, control(std::move(stop)));
    }

  private:
    static FetchControl control(std::stop_token stop) {
        using namespace std::chrono_literals;
        FetchControl control = stoppable(std::move(stop));
        control.timeout = 500ms;
        control.deadline = 3s;
        return control;
    }
};

// Sets one fault on a demo marketplace and clears its faults again, whatever the test's end.
class DemoFaults {
  public:
    DemoFaults(demo::DemoMarketplace& demo, const std::string& rule) : demo_(demo) {
        const auto parsed = demo::parse_fault_rule(rule);
        EXPECT_TRUE(parsed) << rule;
        if (parsed) {
            demo_.set_faults({*parsed});
        }
    }
    ~DemoFaults() { demo_.set_faults({}); }
    DemoFaults(const DemoFaults&) = delete;
    DemoFaults& operator=(const DemoFaults&) = delete;

  private:
    demo::DemoMarketplace& demo_;
};

struct Fault {
    std::string kind;      // as the demo's --fault takes it, after the pattern
    bool fails;            // whether the answer can no longer be read whole
    bool garbles = false;  // read whole, but a marker of Chinese text may be broken in it
};

// Every misbehaviour the demo can show, once each.
inline const std::vector<Fault>& every_fault() {
    static const std::vector<Fault> faults = {
        {"delay:300", false},   {"stall:200", true},      {"truncate:200", true},
        {"reset:200", true},    {"status:404", true},     {"status:500", true},
        {"garbage:3000", true}, {"bad-gbk", false, true}, {"huge:2", false},
    };
    return faults;
}

}  // namespace quvolo::testing
