/*
 * Tests write_program_files, which puts the alarm sound and config.ini into a program folder. The
 * alarm is written only when it is missing. The config gets its version key set to 1.101 while its
 * other keys stay, unless the file is too large to be read as settings, in which case it is left
 * alone. A missing folder is created; a folder that cannot be created is passed over without an
 * exception.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/ini_file.h"
#include "app/program_files.h"
#include "embedded.h"
#include "temporary_path.h"

namespace quvolo {
namespace {

// Reads the whole file in binary mode so that the bytes compare exactly.
std::string read_all(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A folder of each test's own: ctest runs the tests of this fixture side by side.
class ProgramFiles : public ::testing::Test {
  protected:
    void SetUp() override {
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    const std::filesystem::path dir_ = testing::temporary_path("quvolo_program_files_test");
};

TEST_F(ProgramFiles, AMissingAlarmIsWrittenAndAnExistingOneKept) {
    write_program_files(dir_);
    EXPECT_EQ(read_all(dir_ / "alarm.mp3"), alarm_sound());
    // Overwriting the alarm with other bytes shows that the second call keeps an existing alarm.
    std::ofstream(dir_ / "alarm.mp3", std::ios::trunc) << "mine";
    write_program_files(dir_);
    EXPECT_EQ(read_all(dir_ / "alarm.mp3"), "mine");
}

TEST_F(ProgramFiles, TheVersionIsRecordedAndOtherKeysKept) {
    std::ofstream(config_path(dir_)) << "[基本配置]\n版本号=1.000\n[hosts]\ntrading=http://t\n";
    write_program_files(dir_);
    const auto config = IniFile::read(config_path(dir_));
    EXPECT_EQ(config.value("基本配置", "版本号"), "1.101");
    EXPECT_EQ(config.value("hosts", "trading"), "http://t");
}

TEST_F(ProgramFiles, AConfigThatIsNoSettingsFileIsLeftAlone) {
    // A header plus kMostIniBytes semicolons is over the limit, so the file must come back byte
    // for byte.
    const std::string larger = "[hosts]\n" + std::string(kMostIniBytes, ';');
    std::ofstream(config_path(dir_)) << larger;
    write_program_files(dir_);
    EXPECT_EQ(read_all(config_path(dir_)), larger);
}

TEST_F(ProgramFiles, AMissingFolderIsCreatedWithBothFiles) {
    const auto folder = dir_ / ".config" / "Lumora" / "Quvolo";
    write_program_files(folder);
    EXPECT_EQ(read_all(folder / "alarm.mp3"), alarm_sound());
    EXPECT_EQ(IniFile::read(config_path(folder)).value("基本配置", "版本号"), "1.101");
}

// Tests run as root, whom a read-only mode does not stop: nobody can write "inside" a file.
TEST_F(ProgramFiles, AFolderThatCannotBeWrittenIsNotAnError) {
    std::ofstream(dir_ / "plain-file") << "x";
    // No exception is thrown, and the file that blocks the path is left untouched.
    EXPECT_NO_THROW(write_program_files(dir_ / "plain-file" / "folder"));
    EXPECT_EQ(read_all(dir_ / "plain-file"), "x");
}

}  // namespace
}  // namespace quvolo
