#pragma once

#include <optional>
#include <string_view>

namespace furrow {

// The platform the game believes it runs on; the game's back key and store
// links depend on it.
enum class RuntimePlatform { Android, Linux, WindowsEditor };

// "android", "linux", "windows-editor".
std::optional<RuntimePlatform> PlatformFromName(std::string_view name);
const char* PlatformName(RuntimePlatform platform);

}  // namespace furrow
