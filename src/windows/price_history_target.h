#pragma once

#include <mutex>
#include <string>

#include "history/history.h"
#include "ui/change_listener.h"

namespace quvolo {

// The target the price-history window shows: set by the menu item that opens it, read by the
// window, which follows a newer target while it is open. Replaced whole, so a reader never sees
// half of one.
class PriceHistoryTarget : public ui::ChangeNotifier {
  public:
    history::Target get() const { return ui::read_field(mutex_, target_); }
    void set(history::Target target) { write_field(mutex_, target_, std::move(target)); }

  private:
    mutable std::mutex mutex_;
    history::Target target_;
};

// The target's names, GBK, joined by separator; "全部" for an area, server or type left open.
std::string history_target_text(const history::Target& target, const std::string& separator);

}  // namespace quvolo
