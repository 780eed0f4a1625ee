/*
 * Both conversions search one table, so names and values stay in step and a new state needs a row
 * there as well as its enumerator.
 */
#include "platform/engine/services/NetworkReachability.h"

#include <array>
#include <utility>

namespace furrow {

namespace {
constexpr std::array<std::pair<NetworkReachability, const char*>, 3> kNames = {{
    {NetworkReachability::NotReachable, "none"},
    {NetworkReachability::ReachableViaCarrierDataNetwork, "carrier"},
    {NetworkReachability::ReachableViaLocalAreaNetwork, "lan"},
}};
}  // namespace

// Matching is exact and case-sensitive: "lan" is found, "LAN" gives an empty optional.
std::optional<NetworkReachability> ReachabilityFromName(std::string_view name) {
    for (const auto& [reachability, text] : kNames)
        if (name == text) return reachability;
    return std::nullopt;
}

const char* ReachabilityName(NetworkReachability reachability) {
    for (const auto& [r, text] : kNames)
        if (r == reachability) return text;
    return "none";
}

}  // namespace furrow
