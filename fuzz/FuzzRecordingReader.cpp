// Feeds arbitrary bytes to the recording reader. What it accepts must write
// out and read back to the same recording; nothing may crash it.
#include "autopilot/Recording.h"
#include "platform/engine/settings/DataFiles.h"
#include "platform/text/Expected.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace furrow;
    const Expected<nlohmann::json> json = ParseJsonObject(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!json) return 0;
    const Expected<Recording> read = Recording::FromJson(*json);
    if (!read) return 0;
    const nlohmann::json written = read->ToJson();
    const Expected<Recording> again = Recording::FromJson(written);
    if (!again || again->ToJson() != written) std::abort();
    return 0;
}
