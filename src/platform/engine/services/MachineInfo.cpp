/*
 * Asks the operating system afresh on each call and keeps no state. ReadSystemMemoryMB loads the
 * text and hands it to ParseMemTotalMB, which works on any string and so can be used without the
 * real file. Memory failures come back as an empty optional, whereas a failed interface query
 * counts as NotReachable.
 */
#include "platform/engine/services/MachineInfo.h"

#include "platform/text/NumberParser.h"

#include <cstdint>
#include <fstream>
#include <ifaddrs.h>
#include <net/if.h>
#include <sstream>
#include <sys/socket.h>

namespace furrow {

std::optional<int> ParseMemTotalMB(std::string_view meminfo) {
    constexpr std::string_view kLabel = "MemTotal:";
    std::size_t at = meminfo.find(kLabel);
    // The label must begin a line, and only its first occurrence is considered.
    if (at == std::string_view::npos || (at > 0 && meminfo[at - 1] != '\n')) return std::nullopt;
    at += kLabel.size();
    while (at < meminfo.size() && meminfo[at] == ' ') ++at;
    std::size_t digitsEnd = at;
    while (digitsEnd < meminfo.size() && meminfo[digitsEnd] >= '0' && meminfo[digitsEnd] <= '9') ++digitsEnd;
    const std::optional<std::int64_t> kilobytes = ParseNumber<std::int64_t>(meminfo.substr(at, digitsEnd - at));
    // Requiring the unit keeps a differently scaled number from being misread. "MemTotal: 16384256
    // kB" gives 16384256 / 1024 = 16000, with the remainder dropped.
    if (!kilobytes || *kilobytes <= 0 || meminfo.substr(digitsEnd, 3) != " kB") return std::nullopt;
    return int(*kilobytes / 1024);
}

std::optional<int> ReadSystemMemoryMB(const std::string& meminfoPath) {
    std::ifstream in(meminfoPath);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return ParseMemTotalMB(text.str());
}

NetworkReachability ReadNetworkReachability() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return NetworkReachability::NotReachable;
    auto reachability = NetworkReachability::NotReachable;
    for (const ifaddrs* a = list; a; a = a->ifa_next) {
        if (!a->ifa_addr || (a->ifa_addr->sa_family != AF_INET && a->ifa_addr->sa_family != AF_INET6)) continue;
        const unsigned flags = a->ifa_flags;
        if ((flags & IFF_LOOPBACK) || !(flags & IFF_UP) || !(flags & IFF_RUNNING)) continue;
        const std::string_view name = a->ifa_name ? a->ifa_name : "";
        const bool mobile = name.starts_with("wwan") || name.starts_with("rmnet") || name.starts_with("ppp") ||
                            name.starts_with("ccmni");
        // Local network outranks carrier: it ends the search at once, while a mobile interface is
        // only remembered, so list order does not affect the result.
        if (!mobile) {
            reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
            break;
        }
        reachability = NetworkReachability::ReachableViaCarrierDataNetwork;
    }
    freeifaddrs(list);
    return reachability;
}

}  // namespace furrow
