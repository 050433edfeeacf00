/*
 * Works out whether and where the price history is kept from config.ini, and opens the store and
 * its recorder. A failed write is reported to a label as GBK text.
 */
#include "app/program_history.h"

#include <cstdlib>
#include <filesystem>

#include "text/codepage.h"
#include "text/gbk_literal.h"

namespace quvolo {

std::optional<std::filesystem::path> history_file(const IniFile& config,
                                                  const std::filesystem::path& user_data_dir) {
    // Only the exact value "0" turns the history off; any other value, or no key, keeps it on.
    if (config.value(kHistorySection, "enabled") == "0") {
        return std::nullopt;
    }
    const std::optional<std::string> path = config.value(kHistorySection, "path");
    // An empty path falls back to history.sqlite in the user's data folder.
    if (path && !path->empty()) {
        return std::filesystem::path(*path);
    }
    return user_data_dir / "history.sqlite";
}

std::filesystem::path user_data_dir_without_toolkit() {
    const char* configured = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    // XDG_DATA_HOME counts only when it is absolute; with HOME unset, the base becomes the
    // relative path .local/share.
    const std::filesystem::path base =
        configured && *configured == '/'
            ? std::filesystem::path(configured)
            : std::filesystem::path(home ? home : "") / ".local" / "share";
    return base / "Lumora" / "Quvolo";
}

std::string history_failure_text(const std::string& message) {
    return message.empty() ? std::string() : GBK("价格历史写入失败：") + utf8_to_gbk(message);
}

ProgramHistory::ProgramHistory(const std::filesystem::path& file,
                               history::HistoryRecorder::FailureReport report)
    : store(file), recorder(store, std::move(report)) {}

std::unique_ptr<ProgramHistory> open_program_history(const HistorySource& source,
                                                     ui::Label& notice) {
    const std::optional<std::filesystem::path> file =
        history_file(IniFile::read(source.config_file), source.user_data_dir);
    if (!file) {
        return nullptr;
    }
    // notice is captured by reference, so the label must outlive the returned ProgramHistory.
    return std::make_unique<ProgramHistory>(*file, [&notice](const std::string& message) {
        notice.set_caption(history_failure_text(message));
    });
}

}  // namespace quvolo
