#pragma once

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
    // does not load, an empty module whose error() says why in plain words.
    static SharedModule Open(const std::string& name);

    bool loaded() const { return handle_ != nullptr; }
    const std::string& error() const { return error_; }
    const std::filesystem::path& path() const { return path_; }
    // The address of an exported C symbol, or null (and error() says so).
    void* Find(const char* symbol);

private:
    void* handle_ = nullptr;
    std::filesystem::path path_;
    std::string error_;
};

}  // namespace furrow
