#pragma once

#include <atomic>
#include <memory>

#include "export/export_menu.h"
#include "windows/batch_window_services.h"
#include "windows/scan_run.h"
#include "windows/volume_window_controls.h"

namespace quvolo {

// The events of the window "Tovana游戏总交易量查询", on the window's thread. Its jobs run on the
// window's own task runner. volume_scan_finished outlives the window: it says whether sorting
// is allowed, also in the next opening.
class VolumeWindowHandlers {
  public:
    VolumeWindowHandlers(VolumeWindowControls& controls, const BatchWindowServices& services,
                         std::atomic<bool>& volume_scan_finished);

    // Loads the catalogue into the list; the start button is enabled once it is in.
    void window_created();
    // One scan per opening.
    void start_clicked();
    void pause_clicked();
    void stop_clicked();
    // Sorting waits until no scan runs.
    void header_clicked(int column);
    void export_clicked();
    // Ends a running or paused scan at once, as Stop does, without changing a control.
    void closing();

    // A scan has started and neither ended nor been stopped.
    bool scan_running() const;
    // What the export button writes: columns 0, 1, 3, 4 and 5 under the suggested name.
    ListExport list_export(const DateTime& now) const;

  private:
    VolumeWindowControls& controls_;
    const BatchWindowServices& services_;
    std::atomic<bool>& volume_scan_finished_;
    std::shared_ptr<ScanRun> run_;
};

}  // namespace quvolo
