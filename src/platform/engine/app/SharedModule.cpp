#include "platform/engine/app/SharedModule.h"

#include <dlfcn.h>
#include <system_error>

namespace furrow {

SharedModule SharedModule::Open(const std::string& fileName, const std::vector<std::filesystem::path>& folders) {
    SharedModule module;
    std::string tried;
    for (const std::filesystem::path& folder : folders) {
        const std::filesystem::path candidate = folder / fileName;
        std::error_code ec;
        if (!std::filesystem::is_regular_file(candidate, ec)) {
            tried += (tried.empty() ? "" : ", ") + folder.string();
            continue;
        }
        // RTLD_NOW: a module that does not fit this executable fails here, not mid-game.
        if (void* handle = ::dlopen(candidate.c_str(), RTLD_NOW | RTLD_LOCAL)) {
            module.handle_ = handle;
            module.path_ = candidate;
            return module;
        }
        const char* why = ::dlerror();
        module.error_ = candidate.string() + " cannot be loaded: " + (why ? why : "unknown reason");
        return module;
    }
    module.error_ = fileName + " is not installed (looked in " + (tried.empty() ? "no folder" : tried) + ")";
    return module;
}

std::vector<std::filesystem::path> SharedModule::BesideExecutable() {
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return {};
    const std::filesystem::path folder = exe.parent_path();
    return {folder, folder.parent_path() / "lib" / "furrow"};
}

void* SharedModule::Find(const char* symbol) {
    if (!handle_) return nullptr;
    ::dlerror();
    void* address = ::dlsym(handle_, symbol);
    if (!address) error_ = path_.string() + " has no " + symbol;
    return address;
}

}  // namespace furrow
