// Feeds arbitrary bytes to the window's settings reader. Whatever it makes of
// them must write out and read back the same, without a word in the log.
#include "platform/engine/core/Log.h"
#include "platform/render/WindowSettings.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace furrow;
    Log log;
    log.SetEcho(false);
    const WindowSettings read =
        WindowSettings::FromText(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.json", log);
    log.ClearCapture();
    const WindowSettings again = WindowSettings::FromText(read.ToText(), "rewritten.json", log);
    if (!(again == read) || !log.captured().empty()) std::abort();
    return 0;
}
