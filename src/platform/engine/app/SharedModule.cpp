/*
 * Finds a shared library in a list of folders, loads it and looks up its symbols. Open must
 * succeed before Find is used, because Find works on the handle stored there. Failures come back
 * as messages, not exceptions from the file checks.
 */
#include "platform/engine/app/SharedModule.h"

#include <dlfcn.h>
#include <system_error>

namespace furrow {

Expected<SharedModule> SharedModule::Open(const std::string& fileName,
                                          const std::vector<std::filesystem::path>& folders) {
    std::string tried;
    for (const std::filesystem::path& folder : folders) {
        const std::filesystem::path candidate = folder / fileName;
        std::error_code ec;
        // The error_code overload makes a folder that cannot be examined count as one without the
        // file.
        if (!std::filesystem::is_regular_file(candidate, ec)) {
            tried += (tried.empty() ? "" : ", ") + folder.string();
            continue;
        }
        // RTLD_NOW: a module that does not fit this executable fails here, not mid-game.
        if (void* handle = ::dlopen(candidate.c_str(), RTLD_NOW | RTLD_LOCAL)) {
            SharedModule module;
            module.handle_ = handle;
            module.path_ = candidate;
            return module;
        }
        // A file that exists but does not load ends the search; later folders are not tried.
        const char* why = ::dlerror();
        return Fail(candidate.string() + " cannot be loaded: " + (why ? why : "unknown reason"));
    }
    return Fail(fileName + " is not installed (looked in " + (tried.empty() ? "no folder" : tried) + ")");
}

// For /opt/bin/game this gives /opt/bin and /opt/lib/furrow. The list is empty if the link cannot
// be read.
std::vector<std::filesystem::path> SharedModule::BesideExecutable() {
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return {};
    const std::filesystem::path folder = exe.parent_path();
    return {folder, folder.parent_path() / "lib" / "furrow"};
}

Expected<void*> SharedModule::Find(const char* symbol) const {
    ::dlerror();
    // A symbol whose address is null is reported as absent too.
    if (void* address = ::dlsym(handle_, symbol)) return address;
    return Fail(path_.string() + " has no " + symbol);
}

}  // namespace furrow
