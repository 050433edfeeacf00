#include <gtest/gtest.h>

#include <fstream>

#include "app/program_folders.h"

namespace quvolo {
namespace {

namespace fs = std::filesystem;

class ProgramFoldersTest : public ::testing::Test {
  protected:
    void SetUp() override {
        fs::remove_all(root_);
        fs::create_directories(root_ / "bin");
        std::ofstream(root_ / "plain-file") << "x";
    }
    void TearDown() override { fs::remove_all(root_); }

    // A folder of each test's own: ctest runs them side by side.
    const fs::path root_ = fs::temp_directory_path() /
                           (std::string("quvolo_program_folders_test_") +
                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    const fs::path user_ = root_ / "home" / ".config" / "Lumora" / "Quvolo";
};

// Tests run as root, whom a read-only mode does not stop: a folder "inside" a regular file is
// one that nobody can write in.
TEST_F(ProgramFoldersTest, WritableFoldersAreTold) {
    EXPECT_TRUE(can_write_in(root_ / "bin"));
    EXPECT_FALSE(can_write_in(root_ / "plain-file" / "bin"));
    EXPECT_FALSE(can_write_in(root_ / "missing"));
    EXPECT_FALSE(can_write_in(root_ / "plain-file"));
}

TEST_F(ProgramFoldersTest, FilesStayBesideAProgramOfItsOwnUnlessItMayNotWriteThere) {
    const ProgramFolders own = locate_program_folders(root_ / "bin", user_);
    EXPECT_EQ(own.files, root_ / "bin");
    EXPECT_FALSE(own.in_user_folder);
    EXPECT_FALSE(own.installed_updater);
    EXPECT_EQ(program_folders_note(own), "");

    const ProgramFolders read_only = locate_program_folders(root_ / "plain-file" / "bin", user_);
    EXPECT_EQ(read_only.files, user_);
    EXPECT_TRUE(read_only.in_user_folder);
    EXPECT_FALSE(read_only.installed_updater);
    EXPECT_NE(program_folders_note(read_only).find(user_.string()), std::string::npos);

    const ProgramFolders refused =
        locate_program_folders(root_ / "bin", user_, [](const fs::path&) { return false; });
    EXPECT_EQ(refused.files, user_);
}

TEST_F(ProgramFoldersTest, AnInstalledProgramUsesTheUserFolderAndTheInstalledUpdater) {
    const fs::path updater = installed_updater_path(root_ / "bin");
    fs::create_directories(updater.parent_path());
    std::ofstream(updater) << "#!/bin/sh\n";

    // Writable for root, yet an installed binary's folder is shared by every user.
    const ProgramFolders installed = locate_program_folders(root_ / "bin", user_);
    EXPECT_EQ(installed.files, user_);
    EXPECT_TRUE(installed.in_user_folder);
    ASSERT_TRUE(installed.installed_updater);
    EXPECT_TRUE(fs::equivalent(*installed.installed_updater, updater));
    EXPECT_EQ(*installed.installed_updater, installed.installed_updater->lexically_normal());
}

}  // namespace
}  // namespace quvolo
