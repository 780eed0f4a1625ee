#include "FurrowProcess.h"
#include "PrivateDisplay.h"
#include "app/CommandLine.h"

#include <cstdint>
#include <filesystem>
#include <gtest/gtest.h>
#include <regex>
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

// The two layouts of one build: GNU's folder names for `cmake --install`,
// Debian's games layout for the package (its "deb" component).
struct Layout {
    const char* name;
    const char* component;  // empty: a plain install
    const char* bin;
    const char* lib;
    const char* data;
};
const Layout kLayouts[] = {{"gnu", "", "bin", "lib/furrow", "share/furrow/data"},
                           {"games", "deb", "games", "lib/games/furrow", "share/games/furrow/data"}};

// This build tree installed with --prefix /usr into a scratch DESTDIR, as a
// package build does, in one layout or the other.
class InstalledFurrow : public ::testing::Test {
protected:
    void SetUp() override {
        scratch_ = fs::temp_directory_path() / ("furrow-install-" + std::to_string(::getpid()));
        fs::remove_all(scratch_);
        fs::create_directories(scratch_);
    }
    void TearDown() override { fs::remove_all(scratch_); }

    // The usr/ of `layout` installed under its own stage.
    fs::path Install(const Layout& layout) const {
        std::vector<std::string> words{FURROW_CMAKE_COMMAND, "--install", FURROW_BINARY_DIR, "--prefix", "/usr"};
        if (*layout.component) words.insert(words.end(), {"--component", layout.component});
        const fs::path stage = scratch_ / "stage" / layout.name;
        const Outcome installed = Run(words, {{"DESTDIR", stage.string()}});
        EXPECT_EQ(installed.exitCode, 0) << installed.out << installed.err;
        return stage / "usr";
    }

    // A program with its arguments, in the scratch folder (no data/ there).
    Outcome Run(std::vector<std::string> words, const std::map<std::string, std::string>& environment = {}) const {
        const std::string program = words.front();
        words.erase(words.begin());
        return FurrowProcess(words, scratch_, environment, program, scratch_).Wait();
    }

    fs::path scratch_;
};

const std::string kId = FURROW_APP_ID;

TEST_F(InstalledFurrow, PutsTheGameItsDataAndItsDesktopFilesInTheStandardPlaces) {
    for (const Layout& layout : kLayouts) {
        SCOPED_TRACE(layout.name);
        const fs::path usr = Install(layout);
        const std::string bin = std::string(layout.bin) + "/furrow";
        const std::vector<std::string> docs = *layout.component ? std::vector<std::string>{"copyright", "changelog.gz"}
                                                                : std::vector<std::string>{"LICENSE", "CHANGELOG.md"};
        std::vector<std::string> files{bin,
                                       "share/applications/" + kId + ".desktop",
                                       "share/icons/hicolor/scalable/apps/" + kId + ".svg",
                                       "share/icons/hicolor/256x256/apps/" + kId + ".png",
                                       "share/metainfo/" + kId + ".metainfo.xml",
                                       "share/man/man6/furrow.6.gz"};
        for (const std::string& doc : docs) files.push_back("share/doc/furrow/" + doc);
        for (const std::string& file : files) EXPECT_TRUE(fs::is_regular_file(usr / file)) << file;
        EXPECT_NE(fs::status(usr / bin).permissions() & fs::perms::owner_exec, fs::perms::none);
#ifdef FURROW_WINDOW_MODULE
        EXPECT_TRUE(fs::is_regular_file(usr / layout.lib / FURROW_WINDOW_MODULE));
#endif
        EXPECT_EQ(FilesUnder(usr / layout.data), FilesUnder(FURROW_SOURCE_DIR "/data"));
        // The menus find the icon by the name the desktop entry gives, and the
        // package's entry names the game where the package puts it.
        const std::string entry = ReadWholeFile(usr / "share/applications" / (kId + ".desktop"));
        EXPECT_NE(entry.find("\nIcon=" + kId + "\n"), std::string::npos);
        EXPECT_NE(entry.find(*layout.component ? "\nExec=/usr/games/furrow play\n" : "\nExec=furrow play\n"),
                  std::string::npos)
            << entry;
        EXPECT_EQ(PngSize(usr / ("share/icons/hicolor/256x256/apps/" + kId + ".png")),
                  (std::pair<std::uint32_t, std::uint32_t>{256, 256}));
    }
}

TEST_F(InstalledFurrow, TheManPageShowsEveryOptionOfTheHelp) {
    const fs::path usr = Install(kLayouts[0]);
    const Outcome page = Run({"man", "-l", (usr / "share/man/man6/furrow.6.gz").string()}, {{"MANWIDTH", "400"}});
    ASSERT_EQ(page.exitCode, 0) << page.err;
    EXPECT_EQ(page.out.rfind("FURROW(6)", 0), 0u) << page.out.substr(0, 200);
    const std::string help = UsageText();
    const std::regex option("--[a-z][a-z-]*");
    for (auto word = std::sregex_iterator(help.begin(), help.end(), option); word != std::sregex_iterator(); ++word)
        EXPECT_NE(page.out.find(word->str()), std::string::npos) << word->str();
    for (const char* command : {"play", "demo", "replay", "run", "crawl", "scenes", "check-scenes", "bench field"})
        EXPECT_TRUE(std::regex_search(page.out, std::regex(std::string("\n +") + command + "[ \n]"))) << command;
}

TEST_F(InstalledFurrow, DesktopEntryAndMetadataPassDebiansValidators) {
    for (const Layout& layout : kLayouts) {
        SCOPED_TRACE(layout.name);
        const fs::path usr = Install(layout);
        // The validators come with ./furrow deps (desktop-file-utils, appstream).
        const Outcome desktop =
            Run({"desktop-file-validate", (usr / "share/applications" / (kId + ".desktop")).string()});
        EXPECT_EQ(desktop.exitCode, 0) << desktop.err;
        EXPECT_EQ(desktop.out + desktop.err, "") << "warnings count too";
        const Outcome metainfo = Run({"appstreamcli", "validate", "--no-net", "--strict", "--pedantic",
                                      (usr / "share/metainfo" / (kId + ".metainfo.xml")).string()});
        EXPECT_EQ(metainfo.exitCode, 0) << metainfo.out << metainfo.err;
        // The tree as a whole: the metadata's desktop entry and icon are where it says.
        const Outcome tree = Run({"appstreamcli", "validate-tree", "--no-net", "--strict", "--pedantic", usr.string()});
        EXPECT_EQ(tree.exitCode, 0) << tree.out << tree.err;
    }
}

TEST_F(InstalledFurrow, AMovedInstallPlaysOnItsOwnDataAndWindowAndSaysWhereItLookedWithout) {
    const Outcome fromSource = FurrowProcess({"scenes"}, scratch_).Wait();
    for (const Layout& layout : kLayouts) {
        SCOPED_TRACE(layout.name);
        // Moved away from the prefix it was installed for, with no data/ in the
        // working folder: only the install's own data is within reach.
        const fs::path moved = scratch_ / "elsewhere" / layout.name;
        fs::create_directories(moved.parent_path());
        fs::rename(Install(layout), moved);
        const std::string furrow = (moved / layout.bin / "furrow").string();
        const fs::path data = moved / layout.data;

        const Outcome installed = Run({furrow, "scenes"});
        EXPECT_EQ(installed.exitCode, 0) << installed.err;
        EXPECT_EQ(installed.out, fromSource.out);
        ASSERT_NE(installed.out.find("GamePlay_City"), std::string::npos) << installed.out;
        // A level played through: its settings, prefabs and clips come from the install too.
        const Outcome level = Run({furrow, "demo", "--level", "1"});
        EXPECT_EQ(level.exitCode, 0) << level.err;
        EXPECT_NE(level.out.find("demo: 1 of 1 levels won, 0 error lines\n"), std::string::npos) << level.out;
#ifdef FURROW_WINDOW_MODULE
        // The window module is found through the RUNPATH: what stops the window
        // is the display that is not there, not a missing front end.
        int free = 399;
        while (!PrivateDisplay::NumberFree(free)) --free;
        std::string display = ":";  // appended: GCC 12 warns (falsely) of an overflow on ":" + text
        display += std::to_string(free);
        const Outcome play = Run({furrow, "play", "--frames", "1", "--userdir", (scratch_ / "user").string()},
                                 PrivateDisplay::On(display));
        EXPECT_EQ(play.exitCode, 0) << play.err;
        EXPECT_NE(play.err.find("cannot be opened"), std::string::npos) << play.err;
        EXPECT_EQ(play.err.find("front end is missing"), std::string::npos) << play.err;
#endif

        // A scene taken from the install shows that the listing read the install.
        fs::remove(data / "scenes" / "GamePlay_City.json");
        const Outcome damaged = Run({furrow, "scenes"});
        EXPECT_EQ(damaged.exitCode, 1);
        EXPECT_NE(damaged.out.find("[cannot load: " + (data / "scenes" / "GamePlay_City.json").string()),
                  std::string::npos)
            << damaged.out;

        fs::remove_all(data);
        const Outcome without = Run({furrow, "scenes"});
        EXPECT_EQ(without.exitCode, 1);
        const fs::path bin = moved / layout.bin;
        EXPECT_EQ(
            without.err,
            "furrow: no game data found (a data folder with scenes/ in it); looked in data (the "
            "working folder), " +
                (bin / FURROW_DATA_FROM_BIN).lexically_normal().string() + " (the install beside the executable), " +
                (bin / FURROW_GAMES_DATA_FROM_BIN).lexically_normal().string() + " (the games install beside it)\n");
    }
}

TEST_F(InstalledFurrow, TheDebianPackageIsAGameInGamesFoldersWithoutMaintainerScripts) {
    const fs::path folder = scratch_ / "package";
    const Outcome packed = Run({"cpack", "--config", FURROW_BINARY_DIR "/CPackConfig.cmake", "-B", folder.string()});
    ASSERT_EQ(packed.exitCode, 0) << packed.out << packed.err;
    std::vector<fs::path> debs;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().extension() == ".deb") debs.push_back(entry.path());
    ASSERT_EQ(debs.size(), 1u);
    const std::string deb = debs[0].string();
    EXPECT_EQ(debs[0].filename().string().rfind("furrow_" FURROW_VERSION "_", 0), 0u) << deb;

    const Outcome fields = Run({"dpkg-deb", "--field", deb, "Package", "Version", "Section", "Depends"});
    ASSERT_EQ(fields.exitCode, 0) << fields.err;
    EXPECT_EQ(fields.out.rfind("Package: furrow\nVersion: " FURROW_VERSION "\nSection: games\nDepends: ", 0), 0u)
        << fields.out;
    for (const char* library : {"libc6", "libstdc++6", "libsqlite3-0"})
        EXPECT_NE(fields.out.find(library), std::string::npos) << library << " in " << fields.out;

    // Only the control file and the checksums: nothing runs at install or removal.
    const Outcome control = Run({"sh", "-c", "dpkg-deb --ctrl-tarfile \"$0\" | tar -t | sort", deb});
    EXPECT_EQ(control.out, "./control\n./md5sums\n") << control.err;

    const fs::path unpacked = scratch_ / "unpacked";
    ASSERT_EQ(Run({"dpkg-deb", "-x", deb, unpacked.string()}).exitCode, 0);
    EXPECT_TRUE(fs::is_regular_file(unpacked / "usr/games/furrow"));
    EXPECT_FALSE(fs::exists(unpacked / "usr/bin"));
    EXPECT_TRUE(fs::is_directory(unpacked / "usr/share/games/furrow/data/scenes"));
    // The changelog in Debian's own form, newest entry this version.
    const Outcome changelog = Run({"sh", "-c", "zcat \"$0\" | dpkg-parsechangelog -l - -S Version",
                                   (unpacked / "usr/share/doc/furrow/changelog.gz").string()});
    EXPECT_EQ(changelog.out, FURROW_VERSION "\n") << changelog.err;
    EXPECT_NE(ReadWholeFile(unpacked / "usr/share/doc/furrow/copyright")
                  .find("Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"),
              std::string::npos);
}

}  // namespace
}  // namespace furrow::test
