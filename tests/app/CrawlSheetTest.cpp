/*
 * Checks the two places where a crawl depends on exact text: the names by which it recognises its
 * own pictures, and the lines of the known-faults list, which is written to a temporary file and
 * read back.
 */
#include "app/CrawlSheet.h"
#include "app/ScreenCrawler.h"
#include "platform/text/Expected.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

namespace furrow::test {
namespace {

namespace fs = std::filesystem;

// A crawl clears only the pictures an earlier crawl left in its folder.
TEST(CrawlPictures, OnlyTheCrawlsOwnNamesAreItsPictures) {
    // Numbers are padded to three digits but may grow beyond them: 1234 is still recognised, while
    // "01" is too short.
    EXPECT_EQ(CrawlPictureName(7), "screen-007.png");
    EXPECT_TRUE(IsCrawlPicture(CrawlPictureName(1234)));
    for (const char* other : {"holiday.png", "screen-.png", "screen-01.png", "screen-00a.png", "screen-001.png.bak",
                              "my-screen-001.png", "screen-001.jpg"})
        EXPECT_FALSE(IsCrawlPicture(other)) << other;
}

TEST(KnownFaults, AreReadWithTheirIssueAndABadLineIsNamed) {
    const fs::path file = fs::temp_directory_path() / ("furrow-known-" + std::to_string(::getpid()) + ".txt");
    const auto read = [&](const std::string& text) {
        // The stream is a temporary, so the file is closed, and its text written out, before the
        // next line reads it. Opening it again replaces the earlier text.
        std::ofstream(file) << text;
        return ReadKnownFaults(file.string());
    };
    const Expected<std::map<std::string, int>> known = read("# comment\n25 | MyMenu | blank | -\n");
    ASSERT_TRUE(known) << known.error();
    // The number before the first bar becomes the value, and the rest of the line is the key.
    EXPECT_EQ(known->at("MyMenu | blank | -"), 25);
    // The number is missing, is not a number, or is too large for an int.
    for (const char* bad :
         {"MyMenu | blank | -\n", "x | MyMenu | blank | -\n", "99999999999999999999 | MyMenu | blank | -\n"}) {
        const Expected<std::map<std::string, int>> refused = read(bad);
        ASSERT_FALSE(refused) << bad;
        EXPECT_NE(refused.error().find(":1: expected \"ISSUE | screen | kind | element\""), std::string::npos)
            << refused.error();
    }
    fs::remove(file);
    // A missing file is an error, not an empty list.
    EXPECT_FALSE(ReadKnownFaults(file.string()));
}

}  // namespace
}  // namespace furrow::test
