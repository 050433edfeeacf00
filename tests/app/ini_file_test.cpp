/*
 * Tests IniFile's parsing, editing, loading and writing, and how hosts are read from it. Parsing
 * keeps every line, so set_value can change or add one key while text gives the rest back with
 * CRLF endings. value looks only in the named section and trims spaces around keys and values.
 * load refuses anything but a regular file of at most kMostIniBytes and names the path in its
 * problem; read then finds no hosts section, and set_up_hosts falls back to the demo marketplace
 * with a note.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>

#include "app/host_config.h"
#include "app/ini_file.h"
#include "app/start_up.h"
#include "temporary_path.h"

namespace quvolo {
namespace {

TEST(IniFile, SettingAKeyKeepsEveryOtherLine) {
    struct Case {
        const char* before;
        const char* after;
    };
    // An empty file gains the section. An existing key is replaced in place, even with spaces
    // around "=". A missing section is appended after a trailing blank line. A missing key goes
    // after the section's last key, ahead of its blank line.
    const Case cases[] = {
        {"", "[基本配置]\r\n版本号=1.101\r\n"},
        {"[基本配置]\r\n版本号=1.000\r\n", "[基本配置]\r\n版本号=1.101\r\n"},
        {"[基本配置]\n皮肤=3\n版本号 = 0.9\n; note\n[hosts]\ntrading=http://a\n",
         "[基本配置]\r\n皮肤=3\r\n版本号=1.101\r\n; note\r\n[hosts]\r\ntrading=http://a\r\n"},
        {"[hosts]\r\ncatalogue=http://b\r\n\r\n",
         "[hosts]\r\ncatalogue=http://b\r\n\r\n[基本配置]\r\n版本号=1.101\r\n"},
        {"[基本配置]\r\n其他=1\r\n\r\n[x]\r\n",
         "[基本配置]\r\n其他=1\r\n版本号=1.101\r\n\r\n[x]\r\n"},
    };
    for (const auto& c : cases) {
        auto file = IniFile::parse(c.before);
        file.set_value("基本配置", "版本号", "1.101");
        EXPECT_EQ(file.text(), c.after) << c.before;
        EXPECT_EQ(IniFile::parse(file.text()).value("基本配置", "版本号"), "1.101");
    }
}

TEST(IniFile, ValuesAreReadFromTheirOwnSectionOnly) {
    const auto file = IniFile::parse("[a]\nkey=1\n[b]\nkey = 2 \n");
    EXPECT_EQ(file.value("a", "key"), "1");
    EXPECT_EQ(file.value("b", "key"), "2");
    EXPECT_EQ(file.value("c", "key"), std::nullopt);
    EXPECT_EQ(file.value("a", "other"), std::nullopt);
}

TEST(IniFile, KeysAreFoundInLargeSectionsAndBesideOddLines) {
    std::string text = "[hosts]\n";
    // Twenty thousand keys make a large section, and the lookup must still find the last one.
    for (int i = 0; i < 20000; ++i) {
        text += "key" + std::to_string(i) + "=" + std::to_string(i) + "\n";
    }
    // A commented-out key is not a key, a line starting with "=" gives the empty key, and a line
    // without "=" is skipped. Spaces inside the brackets are trimmed from the section name.
    text += "; trading=http://comment\n=nameless\nno equals sign\n[ hosts2 ]\ntrading=2\n";
    const auto file = IniFile::parse(text);
    EXPECT_EQ(file.value("hosts", "key19999"), "19999");
    EXPECT_EQ(file.value("hosts", "trading"), std::nullopt);
    EXPECT_EQ(file.value("hosts", ""), "nameless");
    EXPECT_EQ(file.value("hosts2", "trading"), "2");
}

class IniFileOnDisk : public ::testing::Test {
  protected:
    void SetUp() override {
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    const std::filesystem::path dir_ = testing::temporary_path("quvolo_ini_on_disk_test");
};

TEST_F(IniFileOnDisk, OnlyARegularFileOfAtMostOneMebibyteIsRead) {
    const auto larger = dir_ / "larger.ini";
    // The header plus kMostIniBytes semicolons push the file just past the limit.
    std::ofstream(larger) << "[hosts]\n" << std::string(kMostIniBytes, ';') << "\n";
    const auto fifo = dir_ / "fifo.ini";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    for (const std::filesystem::path& refused :
         {larger, fifo, std::filesystem::path("/dev/zero")}) {
        std::string problem;
        EXPECT_EQ(IniFile::load(refused, problem), std::nullopt) << refused;
        EXPECT_NE(problem.find(refused.string()), std::string::npos) << problem;
        EXPECT_FALSE(IniFile::read(refused).has_section("hosts"));

        const HostSetup setup = set_up_hosts(refused);
        EXPECT_NE(setup.note.find("配置文件未读取"), std::string::npos) << setup.note;
        EXPECT_NE(setup.note.find(refused.string()), std::string::npos) << setup.note;
        EXPECT_TRUE(setup.demo);
    }
    const auto exact = dir_ / "exact.ini";
    // The eight-byte header plus kMostIniBytes - 8 semicolons make exactly the limit, which is
    // still accepted.
    std::ofstream(exact) << "[s]\nk=v\n" << std::string(kMostIniBytes - 8, ';');
    std::string problem;
    ASSERT_TRUE(IniFile::load(exact, problem)) << problem;
    EXPECT_EQ(IniFile::load(exact, problem)->value("s", "k"), "v");
}

TEST(HostConfig, NoHostsSectionMeansTheDemoMarketplace) {
    EXPECT_FALSE(configured_hosts(IniFile::parse("[基本配置]\n版本号=1.101\n")));
    const auto hosts = configured_hosts(
        IniFile::parse("[hosts]\ncatalogue=http://127.0.0.1:8901/\npublisher=http://p\n"));
    ASSERT_TRUE(hosts);
    EXPECT_EQ(hosts->catalogue, "http://127.0.0.1:8901");
    EXPECT_EQ(hosts->publisher, "http://p");
    EXPECT_EQ(hosts->trading, "");
}

TEST(IniFile, WriteReplacesTheFileWhole) {
    const auto path = testing::temporary_path("quvolo_ini_test.ini");
    auto file = IniFile::parse("[s]\nk=v\n");
    // write must report success before the file is read back.
    ASSERT_TRUE(file.write(path));
    EXPECT_EQ(IniFile::read(path).value("s", "k"), "v");
    // A regular file where the folder should be: no folder can be made there, even by root.
    EXPECT_FALSE(file.write(path / "config.ini"));
    std::filesystem::remove(path);
}

}  // namespace
}  // namespace quvolo
