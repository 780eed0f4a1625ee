#pragma once

#include <optional>
#include <string_view>

namespace furrow {

// How the device reaches the internet. Every "internet reachable" guard of the
// game means any state but NotReachable.
enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

// "none", "carrier", "lan".
std::optional<NetworkReachability> ReachabilityFromName(std::string_view name);
const char* ReachabilityName(NetworkReachability reachability);

}  // namespace furrow
