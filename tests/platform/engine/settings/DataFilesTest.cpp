/*
 * Covers two helpers for data files: replacing a file in one step, and reading a whole number from
 * JSON. The write tests use a scratch folder and look at contents, permissions and the number of
 * entries, so a leftover temporary file would show up. The number test goes through values at and
 * just beyond the edges of a range.
 */
#include "platform/engine/settings/DataFiles.h"
#include "platform/text/Expected.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace furrow {
namespace {

namespace fs = std::filesystem;

class AtomicWrite : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() / ("furrow-atomic-" + std::to_string(::getpid()));
        // Process ids are reused, so an earlier run that was cut short may have left a folder of
        // this name.
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    std::string Read(const fs::path& path) const {
        std::ifstream in(path);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // Counts the folder's direct entries, files and folders alike; the empty braces make the end
    // iterator.
    std::size_t Entries() const { return std::size_t(std::distance(fs::directory_iterator(folder_), {})); }
    fs::path folder_;
};

TEST_F(AtomicWrite, ReplacesTheFileWholeKeepingItsPermissionsAndNoTemporaryFile) {
    const fs::path path = folder_ / "settings.json";
    ASSERT_TRUE(WriteFileAtomically(path.string(), "first"));
    EXPECT_EQ(Read(path), "first");
    EXPECT_EQ(fs::status(path).permissions(), fs::perms(0644));

    // Differs from the 0644 a new file gets, so a replacement that did not carry the old
    // permissions over would be noticed.
    fs::permissions(path, fs::perms(0600));
    ASSERT_TRUE(WriteFileAtomically(path.string(), "second, longer"));
    EXPECT_EQ(Read(path), "second, longer");
    EXPECT_EQ(fs::status(path).permissions(), fs::perms(0600));
    EXPECT_EQ(Entries(), 1u);

    // What cannot be replaced stays as it was, and so does the folder around it.
    fs::create_directories(folder_ / "taken.json");
    // The target exists but is a folder, so the write is refused and the message says that the old
    // entry is kept.
    const Expected<> refused = WriteFileAtomically((folder_ / "taken.json").string(), "x");
    EXPECT_EQ(refused.error(), std::string("\"") + (folder_ / "taken.json").string() +
                                   "\" cannot be written: is a folder, not a file; the old file is kept");
    // The parent folder does not exist and is not created for the caller.
    const Expected<> nowhere = WriteFileAtomically((folder_ / "none/a.json").string(), "x");
    EXPECT_EQ(nowhere.error(), std::string("\"") + (folder_ / "none/a.json").string() +
                                   "\" cannot be written: No such file or directory; no file was made");
    // The two entries are settings.json and taken.json: neither failed write left a temporary file
    // or a new folder behind.
    EXPECT_EQ(Entries(), 2u);
}

// A number read from a file is taken whole and in range, or not at all:
// never cut to fit.
TEST(WholeNumberIn, TakesOnlyWholeNumbersInTheRange) {
    // Both ends of the range, 0 and 2147483647, are accepted, while -1 and 2147483648 are the
    // nearest whole numbers outside it. Fractions, quoted digits and null are refused without
    // conversion.
    const struct {
        const char* json;
        std::optional<std::int64_t> read;
    } cases[] = {
        {"0", 0},
        {"2147483647", 2147483647},
        {"-1", std::nullopt},
        {"2147483648", std::nullopt},
        {"857.9", std::nullopt},
        {"\"12\"", std::nullopt},
        {"null", std::nullopt},
        {"18446744073709551615", std::nullopt},  // past int64: it must not read back as -1
    };
    for (const auto& c : cases)
        EXPECT_EQ(WholeNumberIn(nlohmann::json::parse(c.json), 0, 2147483647), c.read) << c.json;
}

}  // namespace
}  // namespace furrow
