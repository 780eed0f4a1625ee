/*
 * Works out the profile's path from the environment, read anew on each call. An empty path means
 * no folder was found, and a separate function words the reason.
 */
#include "platform/prefs/ProfileLocation.h"

#include "platform/text/Quoted.h"

#include <cstdlib>

namespace furrow {
namespace {

std::string AbsoluteEnvironmentPath(const char* name) {
    const char* value = std::getenv(name);
    // An empty variable fails here too, as its first character is the terminator.
    if (value == nullptr || value[0] != '/') {
        return {};
    }
    return value;
}

// "HOME is not set", "HOME is relative (\"home\")": what keeps a variable from naming a folder.
std::string WhyNotAFolder(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || value[0] == '\0') return std::string(name) + " is not set";
    // Holds only for a variable AbsoluteEnvironmentPath refused; the leading slash is not tested
    // again here.
    return std::string(name) + " is relative (" + Quoted(value) + ")";
}

}  // namespace

std::string WhyNoProfileLocation() {
    return "No profile location: " + WhyNotAFolder("XDG_DATA_HOME") + " and " + WhyNotAFolder("HOME");
}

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
    // ":memory:" passes through unchanged; the result is empty only when the default is.
    return requested.empty() ? DefaultProfilePath() : requested;
}

}  // namespace furrow
