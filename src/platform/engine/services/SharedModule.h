#pragma once

#include "platform/text/ExpectedFwd.h"

#include <filesystem>
#include <string>

namespace furrow {

// A shared library the program loads when it first needs it (the window
// front end, which headless runs never map). Once opened it stays loaded until
// the process ends: objects and code from it may be held anywhere.
class SharedModule {
public:
    // `name` as the dynamic linker finds it: a bare file name is looked for in
    // the program's RUNPATH (where the build puts its private modules), then
    // the system's library folders; a name with a slash is that file. When it
    // does not load, it fails saying why in plain words.
    static Expected<SharedModule> Open(const std::string& name);

    const std::filesystem::path& path() const { return path_; }
    // The address of an exported C symbol.
    Expected<void*> Find(const char* symbol) const;

private:
    void* handle_ = nullptr;
    std::filesystem::path path_;
};

}  // namespace furrow
