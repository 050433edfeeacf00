#include "cli/batch_cli.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>

#include "app/hosts.h"
#include "export/export_menu.h"
#include "text/codepage.h"

namespace quvolo::cli {
namespace {

std::optional<long long> positive_number(const std::string& text) {
    char* end = nullptr;
    const long long value = std::strtoll(text.c_str(), &end, 10);
    if (end == text.c_str() || *end != '\0' || value < 1) {
        return std::nullopt;
    }
    return value;
}

bool listed(const std::vector<std::string_view>& names, const std::string& arg) {
    return std::ranges::find(names, arg) != names.end();
}

}  // namespace

BatchCliSession::BatchCliSession(const CommandContext& context)
    : session(context),
      services{{session.web, session.pacer, session.clock, session.desktop, session.tasks},
               {session.setup.hosts.catalogue, session.setup.hosts.trading,
                session.setup.hosts.portal, session.setup.hosts.portal_gift},
               export_sheet_name(host_name_of(session.setup.hosts.publisher))} {}

std::optional<std::string> parse_batch_options(const std::vector<std::string>& args,
                                               const std::vector<std::string_view>& flags,
                                               const std::vector<std::string_view>& numbered,
                                               BatchOptions& options) {
    for (std::size_t at = 0; at < args.size(); ++at) {
        const std::string& arg = args[at];
        if (arg == "--json") {
            options.json = true;
        } else if (listed(flags, arg)) {
            options.flags.push_back(arg);
        } else if (arg == "--xls" || listed(numbered, arg)) {
            if (at + 1 == args.size()) {
                return arg + " needs a value";
            }
            const std::string& value = args[++at];
            if (arg == "--xls") {
                options.xls = value;
                continue;
            }
            const std::optional<long long> number = positive_number(value);
            if (!number) {
                return arg + " needs a whole number of 1 or more, got " + value;
            }
            options.numbers.emplace_back(arg, *number);
        } else {
            return "unknown option " + arg;
        }
    }
    return std::nullopt;
}

ScanProgressLines::ScanProgressLines(ui::MemoryLabel& progress, std::ostream& err)
    : progress_(progress), err_(err), live_(::isatty(STDERR_FILENO) == 1) {
    progress_.set_change_listener([this] {
        const std::string text = progress_.caption();
        if (text.empty()) {
            return;
        }
        err_ << (live_ ? "\r" : "") << gbk_to_utf8(text) << (live_ ? "\x1b[K" : "\n") << std::flush;
        shown_ = true;
    });
}

ScanProgressLines::~ScanProgressLines() {
    progress_.set_change_listener({});
    if (live_ && shown_) {
        err_ << "\n";
    }
}

}  // namespace quvolo::cli
