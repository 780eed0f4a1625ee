#pragma once

#include <string>
#include <string_view>

namespace furrow {

// A profile path that asks for an ephemeral, in-memory profile.
inline constexpr std::string_view kMemoryProfile = ":memory:";

// $XDG_DATA_HOME/furrow/profile.sqlite, else ~/.local/share/furrow/profile.sqlite;
// empty when the environment names neither (XDG_DATA_HOME must be absolute to count).
std::string DefaultProfilePath();
// Why DefaultProfilePath is empty: "No profile location: XDG_DATA_HOME is not
// set and HOME is relative (\"home\")".
std::string WhyNoProfileLocation();

// The profile chosen by the setting: an explicit path wins over the default.
std::string ResolveProfilePath(const std::string& requested);

}  // namespace furrow
