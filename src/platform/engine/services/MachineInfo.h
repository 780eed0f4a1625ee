#pragma once

#include "platform/engine/services/NetworkReachability.h"

#include <optional>
#include <string>
#include <string_view>

namespace furrow {

// Readings of the machine the game runs on, before any setting overrides them.

// The "MemTotal:" line of /proc/meminfo text, in whole megabytes.
std::optional<int> ParseMemTotalMB(std::string_view meminfo);
std::optional<int> ReadSystemMemoryMB(const std::string& meminfoPath = "/proc/meminfo");

// A network interface (other than loopback) that is up and has an address:
// mobile-data interfaces count as carrier, any other as local network.
NetworkReachability ReadNetworkReachability();

}  // namespace furrow
