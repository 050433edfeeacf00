/*
 * Checks read_small_file: a regular file within the byte limit comes back whole and a missing file
 * reads as an empty string. A file over the limit, a FIFO, a device or a directory gives no value
 * and a problem message that names the path.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "files/read_small_file.h"
#include "temporary_folder.h"

namespace quvolo::testing {
namespace {

TEST(ReadSmallFile, ReadsARegularFileUpToTheLimitAndAMissingOneAsEmpty) {
    TemporaryFolder folder;
    const std::string path = folder.file("config.ini");
    std::string problem;
    // The file does not exist yet, and that counts as empty content rather than as a failure.
    EXPECT_EQ(read_small_file(path, 10, problem), "");
    write_text(path, "0123456789");
    EXPECT_EQ(read_small_file(path, 10, problem), "0123456789");
    EXPECT_EQ(problem, "");
}

TEST(ReadSmallFile, RefusesWhatIsNoSmallRegularFileWithoutBlocking) {
    TemporaryFolder folder;
    const std::string larger = folder.file("larger.ini");
    // Eleven bytes, one past the limit of 10.
    write_text(larger, "01234567890");
    const std::string fifo = folder.file("fifo.ini");
    // A FIFO with no writer would block an ordinary open for reading, so the case only finishes if
    // the function refuses it without waiting.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    struct Case {
        std::string path;
        std::string problem_part;
    };
    const Case cases[] = {
        {larger, "大于 10 字节"},
        {fifo, "不是普通文件"},
        {"/dev/zero", "不是普通文件"},
        {folder.file(""), "不是普通文件"},
    };
    for (const Case& c : cases) {
        std::string problem;
        EXPECT_EQ(read_small_file(c.path, 10, problem), std::nullopt) << c.path;
        EXPECT_NE(problem.find(c.problem_part), std::string::npos) << problem;
        EXPECT_NE(problem.find(c.path), std::string::npos) << problem;
    }
}

}  // namespace
}  // namespace quvolo::testing
