#pragma once

#include <string>

#include "ui/clock.h"
#include "ui/desktop.h"
#include "ui/pacer.h"
#include "ui/web_source.h"
#include "windows/batch_window_services.h"

namespace quvolo::qt {

// What the program hands each batch window it opens; the window adds its own task runner.
struct BatchWindowSupplies {
    ui::WebSource& web;
    ui::Pacer& pacer;
    ui::Clock& clock;
    ui::Desktop& desktop;
    BatchWindowHosts hosts;
    std::string sheet_name;  // GBK
    history::HistoryRecorder* history = nullptr;

    BatchWindowServices services(ui::TaskRunner& tasks) const {
        return {{web, pacer, clock, desktop, tasks}, hosts, sheet_name, history};
    }
};

}  // namespace quvolo::qt
