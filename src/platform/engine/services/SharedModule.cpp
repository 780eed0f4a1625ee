#include "platform/engine/services/SharedModule.h"

#include "platform/text/Expected.h"

#include <dlfcn.h>
#include <link.h>
#include <vector>

namespace furrow {

namespace {

// The folders the dynamic linker searches for a bare name opened from this
// program, in its order: LD_LIBRARY_PATH, the RUNPATH, the system's own.
std::string SearchedFolders() {
    void* program = ::dlopen(nullptr, RTLD_NOW);
    Dl_serinfo size{};
    if (!program || ::dlinfo(program, RTLD_DI_SERINFOSIZE, &size) != 0) return "unknown folders";
    std::vector<char> buffer(size.dls_size);
    auto* info = reinterpret_cast<Dl_serinfo*>(buffer.data());
    *info = size;
    if (::dlinfo(program, RTLD_DI_SERINFO, info) != 0) return "unknown folders";
    std::string folders;
    for (unsigned i = 0; i < info->dls_cnt; ++i)
        folders += (folders.empty() ? "" : ", ") + std::string(info->dls_serpath[i].dls_name);
    return folders;
}

}  // namespace

Expected<SharedModule> SharedModule::Open(const std::string& name) {
    // Asked first: a search that failed drops the folders it found missing.
    const bool bare = name.find('/') == std::string::npos;
    const std::string searched = bare ? SearchedFolders() : std::string();
    // RTLD_NOW: a module that does not fit this executable fails here, not mid-game.
    if (void* handle = ::dlopen(name.c_str(), RTLD_NOW | RTLD_LOCAL)) {
        SharedModule module;
        module.handle_ = handle;
        link_map* map = nullptr;
        module.path_ = ::dlinfo(handle, RTLD_DI_LINKMAP, &map) == 0 && map ? map->l_name : name;
        return module;
    }
    const char* why = ::dlerror();
    std::string error = name + " cannot be loaded: " + (why ? why : "unknown reason");
    if (bare) error += " (looked in " + searched + ")";
    return Fail(error);
}

Expected<void*> SharedModule::Find(const char* symbol) const {
    ::dlerror();
    if (void* address = ::dlsym(handle_, symbol)) return address;
    return Fail(path_.string() + " has no " + symbol);
}

}  // namespace furrow
