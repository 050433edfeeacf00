#include <gtest/gtest.h>

#include <memory>

#include "demo/demo_marketplace.h"
#include "fault_matrix.h"
#include "ranking_fixture.h"

namespace quvolo::testing {
namespace {

// A demo of its own: its faults must not reach the other tests' reads.
demo::DemoMarketplace& faulty_demo() {
    static const std::unique_ptr<demo::DemoMarketplace> demo = demo::DemoMarketplace::start({});
    return *demo;
}

TEST(RankingFaultMatrix, AWeekIsShownWholeOrNotAtAllAndThePastWeeksStayPaired) {
    for (const Fault& fault : every_fault()) {
        SCOPED_TRACE(fault.kind);
        QuickWebSource quick;
        RankingRig rig(quick, faulty_demo().base_url());
        {
            const DemoFaults faults(faulty_demo(), "/ntgame/*:" + fault.kind);
            rig.click_current_week();
        }
        EXPECT_EQ(rig.c.列表框_历史排行_显.count(), rig.c.列表框_历史排行_隐.count());
        const auto total = rig.texts(rig.c.超级列表框_总交易额排行榜);
        int named = 0;
        for (const auto& row : total) {
            named += row.empty() || row[0].empty() ? 0 : 1;
        }
        // A page that could not be read shows no week at all, never a part of one.
        if (!fault.garbles) {
            EXPECT_EQ(named, fault.fails ? 0 : 10);
        }
    }
}

}  // namespace
}  // namespace quvolo::testing
