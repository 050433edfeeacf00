/*
 * Gives the batch commands their pieces. A session wires a CliSession's members into
 * BatchWindowServices, a strict parser takes counts of 1 or more, and a listener echoes a progress
 * label to stderr while it lives.
 */
#include "cli/batch_cli.h"

#include <unistd.h>

#include <cstdlib>

#include "app/hosts.h"
#include "cli/terminal_text.h"
#include "export/export_menu.h"

namespace quvolo::cli {

// `services` is built from members of `session`, which is declared before it and so is already
// constructed here.
BatchCliSession::BatchCliSession(const CommandContext& context)
    : session(context),
      services{{session.web, session.pacer, session.clock, session.desktop, session.tasks},
               {session.setup.hosts.catalogue, session.setup.hosts.trading,
                session.setup.hosts.portal, session.setup.hosts.portal_gift},
               export_sheet_name(session.setup.hosts),
               session.services.history_recorder} {}

std::optional<long long> positive_number(const std::string& text) {
    char* end = nullptr;
    const long long value = std::strtoll(text.c_str(), &end, 10);
    // Rejects empty text, trailing characters such as "5x", and anything below 1, so "0" and "-3"
    // give nothing.
    if (end == text.c_str() || *end != '\0' || value < 1) {
        return std::nullopt;
    }
    return value;
}

ScanProgressLines::ScanProgressLines(ui::MemoryLabel& progress, std::ostream& err)
    : progress_(progress), err_(err), live_(::isatty(STDERR_FILENO) == 1) {
    progress_.set_change_listener([this] {
        const std::string text = progress_.caption();
        // An empty caption is not printed, so clearing the label leaves the last line shown.
        if (text.empty()) {
            return;
        }
        err_ << (live_ ? "\r" : "") << terminal_text(text) << (live_ ? "\x1b[K" : "\n")
             << std::flush;
        shown_ = true;
    });
}

ScanProgressLines::~ScanProgressLines() {
    // The listener is removed first so no later change calls into this destroyed object; the
    // closing newline moves past the line rewritten in place.
    progress_.set_change_listener({});
    if (live_ && shown_) {
        err_ << "\n";
    }
}

}  // namespace quvolo::cli
