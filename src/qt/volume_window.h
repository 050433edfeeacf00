#pragma once

#include <atomic>

#include "qt/batch_window_supplies.h"
#include "qt/secondary_window.h"
#include "windows/volume_window_handlers.h"

namespace quvolo::qt {

// "Tovana游戏总交易量查询" (475 × 490): every game of the marketplace with its recent deal
// volume. volume_scan_finished belongs to the program and outlives the window.
class VolumeWindow : public SecondaryWindow {
    Q_OBJECT
  public:
    VolumeWindow(const BatchWindowSupplies& supplies, std::atomic<bool>& volume_scan_finished);
    ~VolumeWindow() override;

    VolumeWindowControls& controls() { return controls_; }

  protected:
    void showEvent(QShowEvent* event) override;
    bool may_close() override;

  private:
    void build();

    VolumeWindowControls controls_;
    BatchWindowServices services_;
    VolumeWindowHandlers handlers_;
    bool created_ = false;
};

}  // namespace quvolo::qt
