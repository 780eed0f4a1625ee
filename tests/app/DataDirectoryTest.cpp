/*
 * Checks where the game looks for its data: DataPlaces derives an ordered list of folders from the
 * path of the running binary, and FindDataDirectory takes the first of them that holds scenes. The
 * first test compares paths as text only; the second builds real folders in the temporary
 * directory.
 */
#include "app/DataDirectory.h"
#include "platform/text/Expected.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <unistd.h>

namespace furrow {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> Folders(const std::vector<DataPlace>& places) {
    std::vector<std::string> folders;
    for (const DataPlace& place : places) folders.push_back(place.folder.string());
    return folders;
}

TEST(DataDirectory, OnlyTheBuildFoldersBinaryFallsBackOnTheSourceTree) {
    struct Case {
        fs::path executable;
        std::vector<std::string> folders;
    };
    // The shared folders are found from the parent of the binary's folder: /usr/games/furrow gives
    // /usr, and so /usr/share/furrow/data. A ".." is resolved first, so /usr/games/../bin counts
    // as /usr/bin. The source tree is added, in last place, only for the binary in the build
    // folder.
    const Case cases[] = {
        {"/opt/furrow/bin/furrow", {"data", "/opt/furrow/share/furrow/data", "/opt/furrow/share/games/furrow/data"}},
        {"/usr/games/furrow", {"data", "/usr/share/furrow/data", "/usr/share/games/furrow/data"}},
        {"/usr/games/../bin/furrow", {"data", "/usr/share/furrow/data", "/usr/share/games/furrow/data"}},
        {fs::path(FURROW_BINARY_DIR) / "furrow",
         {"data", (fs::path(FURROW_BINARY_DIR) / "../share/furrow/data").lexically_normal().string(),
          (fs::path(FURROW_BINARY_DIR) / "../share/games/furrow/data").lexically_normal().string(),
          FURROW_SOURCE_DIR "/data"}},
        {{}, {"data"}},  // the running binary could not be read
    };
    for (const Case& c : cases) EXPECT_EQ(Folders(DataPlaces(c.executable)), c.folders) << c.executable;
}

TEST(DataDirectory, TakesTheFirstPlaceWithScenesAndNamesEveryPlaceWhenNoneHasThem) {
    const fs::path root = fs::temp_directory_path() / ("furrow-datadir-" + std::to_string(::getpid()));
    // Process numbers are reused, so folders left by an earlier run are cleared before the new
    // ones are made.
    fs::remove_all(root);
    fs::create_directories(root / "empty");
    fs::create_directories(root / "first" / "scenes");
    fs::create_directories(root / "second" / "scenes");
    const DataPlace empty{root / "empty", "an empty folder"}, missing{root / "missing", "a missing folder"};

    // Two places have scenes, so the order decides. The empty folder comes before them to show
    // that existing is not enough.
    const Expected<std::string> found =
        FindDataDirectory({empty, missing, {root / "first", "the first"}, {root / "second", "the second"}});
    ASSERT_TRUE(found) << found.error();
    EXPECT_EQ(*found, (root / "first").string());

    const Expected<std::string> none = FindDataDirectory({empty, missing});
    // The message lists the places in the order they were tried, each with its description, so the
    // player can see where data may go.
    EXPECT_EQ(none.error(), "no game data found (a data folder with scenes/ in it); looked in " +
                                (root / "empty").string() + " (an empty folder), " + (root / "missing").string() +
                                " (a missing folder)");
    fs::remove_all(root);
}

}  // namespace
}  // namespace furrow
