#include "platform/prefs/ProfileLocation.h"

#include <cstdlib>

namespace furrow {
namespace {

std::string AbsoluteEnvironmentPath(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || value[0] != '/') {
        return {};
    }
    return value;
}

}  // namespace

std::string DefaultProfilePath() {
    constexpr const char* kProfileInDataHome = "/furrow/profile.sqlite";
    if (std::string dataHome = AbsoluteEnvironmentPath("XDG_DATA_HOME"); !dataHome.empty()) {
        return dataHome + kProfileInDataHome;
    }
    if (std::string home = AbsoluteEnvironmentPath("HOME"); !home.empty()) {
        return home + "/.local/share" + kProfileInDataHome;
    }
    return {};
}

std::string ResolveProfilePath(const std::string& requested) {
    return requested.empty() ? DefaultProfilePath() : requested;
}

}  // namespace furrow
