/*
 * Checks write_file_replacing. Replacing a file keeps its permission bits, a new file gets 0666
 * less the umask, and a symbolic link is itself replaced by a regular file while its target stays
 * as it was. A write that fails leaves the old content and no extra entry in the folder.
 * FileSizeLimit lowers RLIMIT_FSIZE for one scope so that the write can be made to fail.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include "files/replace_file.h"
#include "temporary_folder.h"

namespace quvolo::testing {
namespace {

mode_t mode_of(const std::string& path) {
    struct stat status {};
    // lstat reads a link's own status rather than its target's.
    EXPECT_EQ(::lstat(path.c_str(), &status), 0) << path;
    // Keeps the permission, setuid, setgid and sticky bits and drops the file-type bits.
    return status.st_mode & 07777;
}

TEST(ReplaceFile, AReplacedFileKeepsItsModeAndANewOneGetsTheUmasks) {
    TemporaryFolder folder;
    std::string reason;
    for (const mode_t mode : {mode_t{0600}, mode_t{0640}, mode_t{0755}}) {
        const std::string path = folder.file("kept.xls");
        write_text(path, "old");
        ASSERT_EQ(::chmod(path.c_str(), mode), 0);
        ASSERT_TRUE(write_file_replacing(path, "new", reason)) << reason;
        EXPECT_EQ(read_text(path), "new");
        EXPECT_EQ(mode_of(path), mode) << std::oct << mode;
    }
    // The umask can only be read by setting it, so it is set and at once put back. With a mask of
    // 022, for example, the new file is expected at 0644.
    const mode_t mask = ::umask(022);
    ::umask(mask);
    const std::string fresh = folder.file("fresh.xls");
    ASSERT_TRUE(write_file_replacing(fresh, "new", reason)) << reason;
    EXPECT_EQ(mode_of(fresh), 0666 & ~mask);
}

TEST(ReplaceFile, ASymbolicLinkIsReplacedAndItsTargetLeftAlone) {
    TemporaryFolder folder;
    const std::string target = folder.file("target");
    const std::string link = folder.file("link.xls");
    write_text(target, "target");
    ASSERT_EQ(::chmod(target.c_str(), 0600), 0);
    ASSERT_EQ(::symlink(target.c_str(), link.c_str()), 0);
    std::string reason;
    ASSERT_TRUE(write_file_replacing(link, "new", reason)) << reason;
    EXPECT_EQ(read_text(target), "target");
    EXPECT_EQ(read_text(link), "new");
    // The path now names a regular file, so reading the link above read the new file itself.
    EXPECT_FALSE(std::filesystem::is_symlink(link));
}

// Sets the process's file-size limit for one scope.
class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        rlimit limited = saved_;
        // Only the soft limit is lowered; the hard limit stays, so the destructor may raise the
        // soft limit back.
        limited.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit() { ::setrlimit(RLIMIT_FSIZE, &saved_); }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

  private:
    rlimit saved_{};
};

TEST(ReplaceFile, AWriteOverTheFileSizeLimitFailsAndLeavesTheOldFileAndNoTemporary) {
    TemporaryFolder folder;
    const std::string path = folder.file("big.xls");
    write_text(path, "old");
    std::string reason;
    {
        const FileSizeLimit limit(4096);
        // 100000 bytes against a 4096-byte limit.
        EXPECT_FALSE(write_file_replacing(path, std::string(100000, 'x'), reason));
    }
    EXPECT_FALSE(reason.empty());
    EXPECT_EQ(read_text(path), "old");
    // Only big.xls is left; a temporary written beside it would count as a second entry.
    EXPECT_EQ(folder.entries(), 1u);
}

}  // namespace
}  // namespace quvolo::testing
