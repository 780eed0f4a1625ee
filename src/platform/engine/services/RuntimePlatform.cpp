/*
 * Both conversions search one table, so the text written for a platform is the text read back for
 * it.
 */
#include "platform/engine/services/RuntimePlatform.h"

#include <array>
#include <utility>

namespace furrow {

namespace {
constexpr std::array<std::pair<RuntimePlatform, const char*>, 3> kNames = {{
    {RuntimePlatform::Android, "android"},
    {RuntimePlatform::Linux, "linux"},
    {RuntimePlatform::WindowsEditor, "windows-editor"},
}};
}  // namespace

// The comparison is exact and case-sensitive; an unknown name gives an empty optional, leaving the
// fallback to the caller.
std::optional<RuntimePlatform> PlatformFromName(std::string_view name) {
    for (const auto& [platform, text] : kNames)
        if (name == text) return platform;
    return std::nullopt;
}

const char* PlatformName(RuntimePlatform platform) {
    for (const auto& [p, text] : kNames)
        if (p == platform) return text;
    return "linux";
}

}  // namespace furrow
