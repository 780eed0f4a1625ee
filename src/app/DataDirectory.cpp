/*
 * Lists the folders that may hold the game's data, in order of preference, and picks the first
 * with a scenes/ folder in it; the list depends on where the executable is.
 */
#include "app/DataDirectory.h"

#include "platform/text/Expected.h"

#include <system_error>

namespace furrow {

namespace fs = std::filesystem;

std::vector<DataPlace> DataPlaces(const fs::path& executable) {
    std::vector<DataPlace> places{{"data", "the working folder"}};
    if (executable.empty()) return places;
    const fs::path binDir = executable.parent_path();
    // Normalising works on the text alone: /opt/x/bin/../share becomes /opt/x/share.
    places.push_back({(binDir / FURROW_DATA_FROM_BIN).lexically_normal(), "the install beside the executable"});
    places.push_back({(binDir / FURROW_GAMES_DATA_FROM_BIN).lexically_normal(), "the games install beside it"});
    std::error_code ec;
    // With an error code, a build folder that does not exist gives false instead of an exception,
    // and the source tree stays off the list.
    if (fs::equivalent(binDir, FURROW_BUILD_DIR, ec))
        places.push_back({fs::path(FURROW_SOURCE_DIR) / "data", "the source tree"});
    return places;
}

Expected<std::string> FindDataDirectory(const std::vector<DataPlace>& places) {
    std::string looked;
    for (const DataPlace& place : places) {
        std::error_code ec;
        if (fs::is_directory(place.folder / "scenes", ec)) return place.folder.string();
        looked += (looked.empty() ? "" : ", ") + place.folder.string() + " (" + place.what + ")";
    }
    return Fail("no game data found (a data folder with scenes/ in it); looked in " + looked);
}

fs::path RunningExecutable() {
    std::error_code ec;
    fs::path executable = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::path() : executable;
}

}  // namespace furrow
