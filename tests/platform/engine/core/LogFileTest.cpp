/*
 * Checks the log file by writing through Log or LogFile and reading the result back from disk. The
 * fixture gives each test an empty directory of its own, so line counts and file sizes can be
 * compared exactly. Log is used where levels and error messages matter, LogFile where sharing a
 * path or turning over a full file does. A full file moves to the same path with ".1" added, and
 * writing goes on in a new file at the old path.
 */
#include "platform/engine/core/Log.h"
#include "platform/engine/core/LogFile.h"
#include "platform/text/Expected.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <regex>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace furrow {
namespace {

namespace fs = std::filesystem;

class LogFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Process id and test name together keep runs at the same time apart; remove_all clears
        // what an earlier process with the same id may have left.
        dir = fs::temp_directory_path() / ("furrow-logfile-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        path = (dir / "furrow.log").string();
    }
    void TearDown() override { fs::remove_all(dir); }

    // A file that cannot be opened gives an empty list, so callers check the size before they
    // index.
    std::vector<std::string> Lines(const std::string& file) const {
        std::ifstream in(file);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }

    fs::path dir;
    std::string path;
};

const std::regex kLine(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z (start|info|warning|error) [^\n]*)");

TEST_F(LogFileTest, EachEventIsOneLineWithTimeAndLevel) {
    Log log;
    log.SetEcho(false);
    ASSERT_TRUE(log.OpenFile(path));
    log.Mark("furrow 0.1.0 play headless");
    log.Info("Scene \"Boot\" loaded");
    log.Warning("Settings: bad\nvalue");
    // From here a Warning is dropped but a Mark is still written, so five calls leave four lines.
    log.SetLevel(LogLevel::Error);
    log.Warning("below the level");
    log.Mark("marked whatever the level");
    const std::vector<std::string> lines = Lines(path);
    ASSERT_EQ(lines.size(), 4u);
    for (const std::string& line : lines) EXPECT_TRUE(std::regex_match(line, kLine)) << line;
    EXPECT_TRUE(lines[0].ends_with(" start furrow 0.1.0 play headless"));
    EXPECT_TRUE(lines[1].ends_with(" info Scene \"Boot\" loaded"));
    EXPECT_TRUE(lines[2].ends_with(" warning Settings: bad value"));
    EXPECT_TRUE(lines[3].ends_with(" start marked whatever the level"));
}

TEST_F(LogFileTest, TwoCopiesWritingAtOnceNeverMixWithinALine) {
    const std::string text(300, 'x');
    // Each thread opens its own LogFile on the shared path, so no lock inside one object can keep
    // the lines apart. All 4000 lines, about 338 bytes each, must fit below kRotateBytes, or some
    // would move to the ".1" file and the count would fall short.
    auto writer = [&](const std::string& who) {
        LogFile file;
        ASSERT_TRUE(file.Open(path));
        for (int i = 0; i < 2000; ++i) file.Append("info", who + " " + std::to_string(i) + " " + text);
    };
    std::thread a(writer, "a"), b(writer, "b");
    a.join();
    b.join();
    const std::vector<std::string> lines = Lines(path);
    EXPECT_EQ(lines.size(), 4000u);
    const std::regex whole(R"(\S+ info [ab] \d+ x{300})");
    for (const std::string& line : lines) ASSERT_TRUE(std::regex_match(line, whole)) << line.substr(0, 80);
}

TEST_F(LogFileTest, AFullFileMovesAsideAndANewOneStarts) {
    LogFile file;
    ASSERT_TRUE(file.Open(path));
    const std::string text(1000, 'y');
    for (int lines = 0; !fs::exists(path + ".1"); ++lines) {
        // Ends the loop with a failure if the file never turns over, instead of filling the disk.
        ASSERT_LT(std::size_t(lines) * text.size(), 2 * LogFile::kRotateBytes);
        file.Append("info", text);
    }
    file.Append("info", "after the turn");
    EXPECT_GE(fs::file_size(path + ".1"), LogFile::kRotateBytes);
    EXPECT_LE(fs::file_size(path + ".1"), LogFile::kRotateBytes + 2 * text.size());
    ASSERT_EQ(Lines(path).size(), 2u);  // the line that found the file full, then this one
    EXPECT_TRUE(Lines(path).back().ends_with(" info after the turn"));
    // A copy that opens a full file turns it over before writing.
    fs::resize_file(path, LogFile::kRotateBytes);
    LogFile late;
    ASSERT_TRUE(late.Open(path));
    late.Append("info", "fresh");
    // The file resized to exactly kRotateBytes has taken the place of the earlier ".1".
    EXPECT_EQ(fs::file_size(path + ".1"), LogFile::kRotateBytes);
    EXPECT_EQ(Lines(path).size(), 1u);
}

TEST_F(LogFileTest, AFileThatCannotBeWrittenIsRefused) {
    Log log;
    // The test directory exists but "missing" does not, and OpenFile does not create it; the
    // system's own error text comes back.
    const Expected<> opened = log.OpenFile((dir / "missing" / "furrow.log").string());
    EXPECT_FALSE(opened);
    EXPECT_EQ(opened.error(), "No such file or directory");
}

}  // namespace
}  // namespace furrow
