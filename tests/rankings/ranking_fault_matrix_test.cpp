#include <gtest/gtest.h>

#include "fault_matrix.h"
#include "ranking_fixture.h"
#include "shared_demo.h"

namespace quvolo::testing {
namespace {

TEST(RankingFaultMatrix, AWeekIsShownWholeOrNotAtAllAndThePastWeeksStayPaired) {
    for (const Fault& fault : every_fault()) {
        SCOPED_TRACE(fault.kind);
        QuickWebSource quick;
        RankingRig rig(quick, shared_demo().base_url());
        {
            const DemoFaults faults(shared_demo(), "/ntgame/*:" + fault.kind);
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
