#pragma once

#include <optional>

#include "ui/report_list.h"
#include "windows/game_volume.h"
#include "windows/scan_progress.h"

namespace quvolo {

// What a batch window's scan measures and where it shows each game. The show calls run under
// the run's write lock: the run is neither paused nor stopped while they write.
class VolumeScanRows {
  public:
    virtual ~VolumeScanRows() = default;
    // The number of games, taken once at the start.
    virtual int games() = 0;
    // Where game i (from 0) is read; none when it is not to be read at all.
    virtual std::optional<GameVolumeAddresses> addresses(int game) = 0;
    virtual void show_measuring(int game) = 0;
    virtual void show_result(int game, const GameVolume& volume) = 0;
};

// Measures the games one after the other, with a pause after each, keeping the progress shown.
// False when the run was stopped; the game being measured then keeps its "measuring" text.
bool run_volume_scan(VolumeScanRows& rows, ui::ReportList& working,
                     const VolumeScanContext& context, const ScanProgressControls& progress);

}  // namespace quvolo
