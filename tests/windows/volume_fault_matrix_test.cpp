/*
 * For every fault the demo can inject into list pages, this test measures one game's volume using
 * a fresh quick web source, a zero-length pacer and a one-row report. A failing fault must end as
 * unreadable with an empty total, and a fault that neither fails nor garbles must still end as
 * traded with a total. Garbling faults get no check on the outcome.
 */
#include <gtest/gtest.h>

#include "demo_fixture.h"
#include "fault_matrix.h"
#include "ui/memory_report_list.h"
#include "ui/scaled_pacer.h"
#include "windows/game_volume.h"
#include "windows/scan_run.h"

namespace quvolo::testing {
namespace {

TEST(VolumeFaultMatrix, AGameEndsMeasuredOrToldUnreadableNeverAsNoDeals) {
    const std::string game = game_of_a_few_pages();
    ASSERT_FALSE(game.empty());
    for (const Fault& fault : every_fault()) {
        SCOPED_TRACE(fault.kind);
        QuickWebSource quick;
        ui::ScaledPacer no_pauses(0);
        ScanRun run;
        ui::MemoryReportList working({{"1", 50}});
        const DemoFaults faults(shared_demo(), "/list/*:" + fault.kind);
        const GameVolume volume = measure_game_volume(
            all_volumes_addresses(demo_hosts().trading, game), working, {quick, no_pauses, run});
        if (fault.fails) {
            EXPECT_EQ(volume.outcome, GameVolume::Outcome::unreadable);
            EXPECT_EQ(volume.total, "");
        } else if (!fault.garbles) {
            EXPECT_EQ(volume.outcome, GameVolume::Outcome::traded);
            EXPECT_FALSE(volume.total.empty());
        }
    }
}

}  // namespace
}  // namespace quvolo::testing
