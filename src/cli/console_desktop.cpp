/*
 * Answers the desktop's requests on a console. Message boxes, browser requests and notifications
 * become lines on the error stream, each written under one mutex so lines from several threads do
 * not mix.
 */
#include "cli/console_desktop.h"

#include "cli/terminal_text.h"
#include "ui/desktop.h"

namespace quvolo::cli {

ui::MessageAnswer ConsoleDesktop::message_box(const ui::MessageBoxRequest& request) {
    const std::string& title = request.title.empty() ? ui::default_box_title() : request.title;
    {
        std::lock_guard lock(mutex_);
        err_ << "[" << terminal_text(title) << "] " << terminal_text(request.text) << "\n";
    }
    // With nobody to ask, a yes/no box is answered yes and any other box ok.
    return request.buttons == ui::MessageButtons::yes_no ? ui::MessageAnswer::yes
                                                         : ui::MessageAnswer::ok;
}

std::optional<std::string> ConsoleDesktop::ask_save_file(const ui::SaveFileRequest&) {
    // There is no save dialog, so no file is ever chosen.
    return std::nullopt;
}

bool ConsoleDesktop::open_in_browser(std::string_view url) {
    // Text that is not a web address is refused with false and nothing printed.
    if (!ui::is_web_address(url)) {
        return false;
    }
    std::lock_guard lock(mutex_);
    err_ << "open: " << terminal_text(url) << "\n";
    return true;
}

void ConsoleDesktop::notify(std::string_view title, std::string_view text) {
    std::lock_guard lock(mutex_);
    err_ << "notify: " << terminal_text(title) << ": " << terminal_text(text) << "\n";
}

}  // namespace quvolo::cli
