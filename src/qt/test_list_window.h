#pragma once

#include "qt/batch_window_supplies.h"
#include "qt/secondary_window.h"
#include "windows/test_list_handlers.h"

namespace quvolo::qt {

// "Ketzal新游戏交易行情" (800 × 530): a page of the portal's new games in test with each game's
// recent deal volume on the marketplace.
class TestListWindow : public SecondaryWindow {
    Q_OBJECT
  public:
    explicit TestListWindow(const BatchWindowSupplies& supplies);
    ~TestListWindow() override;

    TestListControls& controls() { return controls_; }

  protected:
    void showEvent(QShowEvent* event) override;
    bool may_close() override;

  private:
    void build();
    void build_buttons();

    TestListControls controls_;
    BatchWindowServices services_;
    TestListHandlers handlers_;
    bool created_ = false;
};

}  // namespace quvolo::qt
