/*
 * Tests the update check from the server's answer to the launched updater. handle_version_answer
 * compares the answer with version 1.101 and asks through the scripted desktop whether to update;
 * it calls the given starter only after an OK. write_updater puts the embedded updater into a
 * folder, and merged_environment builds the variables handed to it. start_updater runs an
 * installed updater where it is instead.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <thread>

#include "app/update_check.h"
#include "app/updater_launch.h"
#include "embedded.h"
#include "temporary_path.h"
#include "text/gbk_literal.h"
#include "ui/scripted_desktop.h"

namespace quvolo {
namespace {

TEST(UpdateCheck, AnswersLeadToTheRightBoxes) {
    struct Case {
        const char* answer;
        bool report_latest;
        ui::MessageAnswer user_choice;
        bool update_starts;
        std::vector<std::string> box_texts;
        int updates_started;
    };
    const std::string question = GBK("系统检测有新的版本程序已发布,是否更新？");
    const std::string latest = GBK("当前版本已是最新版本");
    const std::string failed = GBK("检查更新失败：无法连接更新服务器，请稍后再试。");
    const std::string not_started = GBK("无法写出或启动更新程序，请检查程序所在的文件夹是否可写。");
    // The current version, even with a trailing CRLF, shows a box only when the latest version is
    // to be reported. A newer version asks and starts the update on OK, adding a second box if the
    // start fails. An empty answer is a failed check, shown only when reporting.
    const Case cases[] = {
        {"1.101", false, ui::MessageAnswer::ok, true, {}, 0},
        {"1.101", true, ui::MessageAnswer::ok, true, {latest}, 0},
        {"1.101\r\n", true, ui::MessageAnswer::ok, true, {latest}, 0},
        {"1.102", false, ui::MessageAnswer::ok, true, {question}, 1},
        {"1.102", false, ui::MessageAnswer::ok, false, {question, not_started}, 1},
        {"1.102", true, ui::MessageAnswer::cancel, true, {question}, 0},
        {"", false, ui::MessageAnswer::ok, true, {}, 0},
        {"", true, ui::MessageAnswer::ok, true, {failed}, 0},
    };
    for (const auto& c : cases) {
        ui::ScriptedDesktop desktop;
        desktop.answer_next_box(c.user_choice);
        int started = 0;
        // The starter counts its calls and returns the case's flag, so a failed start can be told
        // apart from a successful one.
        handle_version_answer(c.answer, c.report_latest, desktop, [&] {
            ++started;
            return c.update_starts;
        });
        std::vector<std::string> texts;
        for (const auto& box : desktop.boxes()) {
            texts.push_back(box.text);
            EXPECT_EQ(box.title, GBK("友情提示"));
        }
        EXPECT_EQ(texts, c.box_texts) << "answer '" << c.answer << "'";
        EXPECT_EQ(started, c.updates_started) << "answer '" << c.answer << "'";
    }
}

TEST(UpdateCheck, TheUpdaterIsWrittenWholeAndExecutableReplacingAnOldOne) {
    const auto dir = testing::temporary_path("quvolo_updater_test");
    std::filesystem::create_directories(dir);
    std::ofstream(updater_path(dir)) << "old";
    // Writing twice shows that an existing updater, the stale one first and then its own copy, is
    // replaced whole and left executable.
    for (int write = 0; write < 2; ++write) {
        const auto path = write_updater(dir);
        ASSERT_TRUE(path);
        std::ifstream in(*path, std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        EXPECT_EQ(bytes.str(), updater_program());
        EXPECT_NE(std::filesystem::status(*path).permissions() & std::filesystem::perms::owner_exec,
                  std::filesystem::perms::none);
    }
    std::filesystem::remove_all(dir);
}

TEST(UpdateCheck, HandedOverVariablesReplaceInheritedOnes) {
    // A variable is replaced only on an exact name match: QUVOLO_CONFIG_X stays, and the new
    // QUVOLO_CONFIG goes to the end.
    const char* const inherited[] = {"PATH=/bin", "QUVOLO_CONFIG=/elsewhere.ini",
                                     "QUVOLO_CONFIG_X=kept", nullptr};
    EXPECT_EQ(
        merged_environment(inherited, {{"QUVOLO_CONFIG", "/mine.ini"}}),
        (std::vector<std::string>{"PATH=/bin", "QUVOLO_CONFIG_X=kept", "QUVOLO_CONFIG=/mine.ini"}));
}

// The installed updater is started as it is, told where the version was written; none is
// written out into the files folder.
TEST(UpdateCheck, AnInstalledProgramStartsItsInstalledUpdater) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / "quvolo_installed_updater_test";
    fs::remove_all(dir);
    fs::create_directories(dir / "files");
    const fs::path installed = dir / "installed-updater";
    const fs::path seen = dir / "seen";
    // The script writes both variables to a side file and then renames it, so the test never reads
    // a half-written file.
    std::ofstream(installed) << "#!/bin/sh\necho \"$QUVOLO_CONFIG $QUVOLO_PUBLISHER\" > " << seen
                             << ".part && mv " << seen << ".part " << seen << "\n";
    fs::permissions(installed, fs::perms::owner_all);

    // A files folder inside the user folder, with an installed updater given.
    const ProgramFolders folders{dir / "files", true, installed};
    ASSERT_TRUE(start_updater(folders, hosts_all_at("http://127.0.0.1:8")));
    // Waits at most 200 times 50 ms, ten seconds in all, for the updater to finish.
    for (int waited = 0; waited < 200 && !fs::exists(seen); ++waited) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    std::ifstream in(seen);
    std::string config, publisher;
    in >> config >> publisher;
    EXPECT_EQ(config, (dir / "files" / "config.ini").string());
    EXPECT_EQ(publisher, "http://127.0.0.1:8");
    EXPECT_FALSE(fs::exists(updater_path(dir / "files")));
    fs::remove_all(dir);
}

}  // namespace
}  // namespace quvolo
