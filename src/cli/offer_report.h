#pragma once

#include <ostream>

#include "app/main_window_controls.h"
#include "monitor/monitor_runs.h"

namespace quvolo::cli {

// The open-offer list as the monitor tab shows it, with its target, its five figures and the
// status bar, in UTF-8: one JSON object (target, columns, rows, figures, status), or a table
// aligned for a terminal.
void print_offer_json(std::ostream& out, const MainWindowControls& controls);
void print_offer_table(std::ostream& out, const MainWindowControls& controls);

// What the monitor ended with after `ticks` timer events: one JSON object (alarmed, unit_price,
// row, label, box, state, button, status, rows, figures, ticks, highlight), or lines of text.
void print_monitor_json(std::ostream& out, const MainWindowControls& controls,
                        const AlarmRecord& alarm, int ticks);
void print_monitor_text(std::ostream& out, const MainWindowControls& controls,
                        const AlarmRecord& alarm, int ticks);

}  // namespace quvolo::cli
