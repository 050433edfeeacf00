#pragma once

#include <atomic>

#include "export/export_menu.h"
#include "windows/batch_window_services.h"
#include "windows/volume_window_controls.h"
#include "windows/window_scan.h"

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
    // Asked before the user closes the window; a running scan needs the user's yes.
    bool close_requested();
    // Ends a running or paused scan at once, as Stop does, without changing a control.
    void closing();

    // A scan has started and neither ended nor been stopped.
    bool scan_running() const { return scan_.running() != nullptr; }
    // What the export button writes: columns 0, 1, 3, 4 and 5 under the suggested name.
    ListExport list_export(const DateTime& now) const;

  private:
    VolumeWindowControls& controls_;
    const BatchWindowServices& services_;
    std::atomic<bool>& volume_scan_finished_;
    WindowScan scan_;
};

}  // namespace quvolo
