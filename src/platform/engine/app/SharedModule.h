#pragma once

#include "platform/text/Expected.h"

#include <filesystem>
#include <string>
#include <vector>

namespace furrow {

// A shared library the program loads when it first needs it (the window
// front end, which headless runs never map). Once opened it stays loaded until
// the process ends: objects and code from it may be held anywhere.
class SharedModule {
public:
    // The first of `folders` that holds `fileName` and loads; otherwise it
    // fails saying why in plain words.
    static Expected<SharedModule> Open(const std::string& fileName, const std::vector<std::filesystem::path>& folders);
    // The folder of the running executable and its ../lib/furrow, where an
    // installed module sits.
    static std::vector<std::filesystem::path> BesideExecutable();

    const std::filesystem::path& path() const { return path_; }
    // The address of an exported C symbol.
    Expected<void*> Find(const char* symbol) const;

private:
    void* handle_ = nullptr;
    std::filesystem::path path_;
};

}  // namespace furrow
