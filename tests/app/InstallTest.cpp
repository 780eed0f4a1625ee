#include "FurrowProcess.h"

#include <cstdint>
#include <filesystem>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace furrow::test {
namespace {

namespace fs = std::filesystem;

// Every file under `root`, as paths relative to it.
std::set<std::string> FilesUnder(const fs::path& root) {
    std::set<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(root))
        if (entry.is_regular_file()) files.insert(fs::relative(entry.path(), root).string());
    return files;
}

// Width and height from a PNG's header chunk; zeros when it is not a PNG.
std::pair<std::uint32_t, std::uint32_t> PngSize(const fs::path& file) {
    const std::string bytes = ReadWholeFile(file);
    if (bytes.size() < 24 || bytes.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0 || bytes.compare(12, 4, "IHDR") != 0)
        return {0, 0};
    auto word = [&bytes](std::size_t at) {
        std::uint32_t value = 0;
        for (std::size_t i = 0; i < 4; ++i) value = value << 8 | std::uint8_t(bytes[at + i]);
        return value;
    };
    return {word(16), word(20)};
}

// This build tree installed with --prefix /usr into a scratch DESTDIR, as a
// package build does.
class InstalledFurrow : public ::testing::Test {
protected:
    void SetUp() override {
        scratch_ = fs::temp_directory_path() / ("furrow-install-" + std::to_string(::getpid()));
        fs::remove_all(scratch_);
        fs::create_directories(scratch_);
        const Outcome installed = Run({FURROW_CMAKE_COMMAND, "--install", FURROW_BINARY_DIR, "--prefix", "/usr"},
                                      {{"DESTDIR", (scratch_ / "stage").string()}});
        ASSERT_EQ(installed.exitCode, 0) << installed.out << installed.err;
        usr_ = scratch_ / "stage" / "usr";
    }
    void TearDown() override { fs::remove_all(scratch_); }

    // A program with its arguments, in the scratch folder (no data/ there).
    Outcome Run(std::vector<std::string> words, const std::map<std::string, std::string>& environment = {}) const {
        const std::string program = words.front();
        words.erase(words.begin());
        return FurrowProcess(words, scratch_, environment, program, scratch_).Wait();
    }

    fs::path scratch_, usr_;
};

const std::string kId = FURROW_APP_ID;

TEST_F(InstalledFurrow, PutsTheGameItsDataAndItsDesktopFilesInTheStandardPlaces) {
    for (const std::string& file : std::vector<std::string>{"bin/furrow", "share/applications/" + kId + ".desktop",
                                                            "share/icons/hicolor/scalable/apps/" + kId + ".svg",
                                                            "share/icons/hicolor/256x256/apps/" + kId + ".png",
                                                            "share/metainfo/" + kId + ".metainfo.xml"})
        EXPECT_TRUE(fs::is_regular_file(usr_ / file)) << file;
    EXPECT_NE(fs::status(usr_ / "bin/furrow").permissions() & fs::perms::owner_exec, fs::perms::none);
#ifdef FURROW_WINDOW_MODULE
    EXPECT_TRUE(fs::is_regular_file(usr_ / "lib/furrow" / FURROW_WINDOW_MODULE));
#endif
    EXPECT_EQ(FilesUnder(usr_ / "share/furrow/data"), FilesUnder(FURROW_SOURCE_DIR "/data"));
    // The menus find the icon by the name the desktop entry gives.
    EXPECT_NE(ReadWholeFile(usr_ / "share/applications" / (kId + ".desktop")).find("\nIcon=" + kId + "\n"),
              std::string::npos);
    EXPECT_EQ(PngSize(usr_ / ("share/icons/hicolor/256x256/apps/" + kId + ".png")),
              (std::pair<std::uint32_t, std::uint32_t>{256, 256}));
}

TEST_F(InstalledFurrow, DesktopEntryAndMetadataPassDebiansValidators) {
    // The validators come with ./furrow deps (desktop-file-utils, appstream).
    const Outcome desktop = Run({"desktop-file-validate", (usr_ / "share/applications" / (kId + ".desktop")).string()});
    EXPECT_EQ(desktop.exitCode, 0) << desktop.err;
    EXPECT_EQ(desktop.out + desktop.err, "") << "warnings count too";
    const Outcome metainfo = Run({"appstreamcli", "validate", "--no-net", "--strict", "--pedantic",
                                  (usr_ / "share/metainfo" / (kId + ".metainfo.xml")).string()});
    EXPECT_EQ(metainfo.exitCode, 0) << metainfo.out << metainfo.err;
    // The tree as a whole: the metadata's desktop entry and icon are where it says.
    const Outcome tree = Run({"appstreamcli", "validate-tree", "--no-net", "--strict", "--pedantic", usr_.string()});
    EXPECT_EQ(tree.exitCode, 0) << tree.out << tree.err;
}

TEST_F(InstalledFurrow, AMovedInstallPlaysOnItsOwnDataAndSaysWhereItLookedWithout) {
    // Moved away from the prefix it was installed for, with no data/ in the
    // working folder: only the install's own data is within reach.
    const fs::path moved = scratch_ / "elsewhere" / "game";
    fs::create_directories(moved.parent_path());
    fs::rename(usr_, moved);
    const std::string furrow = (moved / "bin/furrow").string();
    const fs::path data = moved / "share/furrow/data";

    const Outcome fromSource = FurrowProcess({"scenes"}, scratch_ / "elsewhere").Wait();
    const Outcome installed = Run({furrow, "scenes"});
    EXPECT_EQ(installed.exitCode, 0) << installed.err;
    EXPECT_EQ(installed.out, fromSource.out);
    ASSERT_NE(installed.out.find("GamePlay_City"), std::string::npos) << installed.out;
    // A level played through: its settings, prefabs and clips come from the install too.
    const Outcome level = Run({furrow, "demo", "--level", "1"});
    EXPECT_EQ(level.exitCode, 0) << level.err;
    EXPECT_NE(level.out.find("demo: 1 of 1 levels won, 0 error lines\n"), std::string::npos) << level.out;

    // A scene taken from the install shows that the listing read the install.
    fs::remove(data / "scenes" / "GamePlay_City.json");
    const Outcome damaged = Run({furrow, "scenes"});
    EXPECT_EQ(damaged.exitCode, 1);
    EXPECT_NE(damaged.out.find("[cannot load: " + (data / "scenes" / "GamePlay_City.json").string()), std::string::npos)
        << damaged.out;

    fs::remove_all(data);
    const Outcome without = Run({furrow, "scenes"});
    EXPECT_EQ(without.exitCode, 1);
    EXPECT_EQ(without.err,
              "furrow: no game data found (a data folder with scenes/ in it); looked in data (the "
              "working folder), " +
                  data.string() + " (the install beside the executable)\n");
}

TEST_F(InstalledFurrow, TheDebianPackageIsAGameThatNamesTheLibrariesItLinks) {
    const fs::path folder = scratch_ / "package";
    const Outcome packed =
        Run({"cpack", "-G", "DEB", "--config", FURROW_BINARY_DIR "/CPackConfig.cmake", "-B", folder.string()});
    ASSERT_EQ(packed.exitCode, 0) << packed.out << packed.err;
    std::vector<fs::path> debs;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().extension() == ".deb") debs.push_back(entry.path());
    ASSERT_EQ(debs.size(), 1u);
    EXPECT_EQ(debs[0].filename().string().rfind("furrow_" FURROW_VERSION "_", 0), 0u) << debs[0];

    const Outcome fields = Run({"dpkg-deb", "--field", debs[0].string(), "Package", "Section", "Depends"});
    ASSERT_EQ(fields.exitCode, 0) << fields.err;
    EXPECT_EQ(fields.out.rfind("Package: furrow\nSection: games\nDepends: ", 0), 0u) << fields.out;
    for (const char* library : {"libc6", "libstdc++6", "libsqlite3-0"})
        EXPECT_NE(fields.out.find(library), std::string::npos) << library << " in " << fields.out;
}

}  // namespace
}  // namespace furrow::test
