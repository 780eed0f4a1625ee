#pragma once

#include "platform/text/ExpectedFwd.h"

#include <filesystem>
#include <string>
#include <vector>

namespace furrow {

// One folder the game's data (scenes, prefabs, settings, animations, audio)
// may be in, and what that folder is, for the error when none has it.
struct DataPlace {
    std::filesystem::path folder;
    std::string what;
};

// Where the data is looked for, first to last:
//  1. data/ in the working folder (a checkout, or a copy of the data to try);
//  2. the install's data, found from the executable's own folder, so a moved
//     install still finds its own: <exe dir>/../share/furrow/data where it was
//     installed by GNU's folder names (bin/), then
//     <exe dir>/../share/games/furrow/data for Debian's games layout (games/);
//  3. the source tree's data/, only for the binary in the build folder it was
//     built in: an installed copy never reaches into the source tree.
// `executable` is the running binary's path; empty when it is unknown.
std::vector<DataPlace> DataPlaces(const std::filesystem::path& executable);

// The first place that holds a scenes/ folder, or why none will do.
Expected<std::string> FindDataDirectory(const std::vector<DataPlace>& places);

// The running binary, from /proc/self/exe; empty when that cannot be read.
std::filesystem::path RunningExecutable();

}  // namespace furrow
