/*
 * Reads two facts about the machine from Linux: total memory, parsed from meminfo text, and the
 * kind of network link that is up. Memory that cannot be read or parsed gives an empty optional,
 * while a failed interface query counts as not reachable.
 */
#include "platform/engine/app/MachineInfo.h"

#include <charconv>
#include <fstream>
#include <sstream>

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

namespace furrow {

std::optional<int> ParseMemTotalMB(std::string_view meminfo) {
    constexpr std::string_view kLabel = "MemTotal:";
    std::size_t at = meminfo.find(kLabel);
    // The label must begin the text or a line; a match inside a longer word gives no result.
    if (at == std::string_view::npos || (at > 0 && meminfo[at - 1] != '\n')) return std::nullopt;
    at += kLabel.size();
    while (at < meminfo.size() && meminfo[at] == ' ') ++at;
    long long kilobytes = 0;
    const char* end = meminfo.data() + meminfo.size();
    auto [ptr, ec] = std::from_chars(meminfo.data() + at, end, kilobytes);
    if (ec != std::errc() || kilobytes <= 0) return std::nullopt;
    // The number counts only if " kB" follows directly, as the division below relies on that unit.
    const std::string_view unit = std::string_view(ptr, std::size_t(end - ptr)).substr(0, 3);
    if (unit != " kB") return std::nullopt;
    // Rounds down: 2047 kB gives 1.
    return int(kilobytes / 1024);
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
        // getifaddrs may list an interface with no address at all, so the pointer is tested before
        // its family.
        if (!a->ifa_addr || (a->ifa_addr->sa_family != AF_INET && a->ifa_addr->sa_family != AF_INET6)) continue;
        const unsigned flags = a->ifa_flags;
        if ((flags & IFF_LOOPBACK) || !(flags & IFF_UP) || !(flags & IFF_RUNNING)) continue;
        const std::string_view name = a->ifa_name ? a->ifa_name : "";
        const bool mobile = name.starts_with("wwan") || name.starts_with("rmnet") || name.starts_with("ppp") ||
                            name.starts_with("ccmni");
        // Any other running interface settles the answer at once, whereas a mobile one is kept as
        // the result while the search goes on for a better link.
        if (!mobile) {
            reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
            break;
        }
        reachability = NetworkReachability::ReachableViaCarrierDataNetwork;
    }
    freeifaddrs(list);
    return reachability;
}

} // namespace furrow
