#include "app/WindowModuleLoader.h"

#include "platform/engine/services/SharedModule.h"

namespace furrow {

const WindowModule* LoadWindowModule(std::string& reason) {
    static std::string failure;
    static const WindowModule* const loaded = []() -> const WindowModule* {
        // Found through the executable's RUNPATH: beside it in the build folder,
        // in its lib folder where it is installed.
        SharedModule module = SharedModule::Open(WindowModule::kFileName);
        auto* entry = reinterpret_cast<const WindowModule* (*)()>(module.Find(WindowModule::kEntrySymbol));
        if (!entry) {
            failure = "the window front end is missing: " + module.error();
            return nullptr;
        }
        const WindowModule* table = entry();
        if (table->optionsSize != sizeof(WindowOptions)) {
            failure = "the window front end " + module.path().string() + " is from another build of the game";
            return nullptr;
        }
        return table;
    }();
    reason = failure;
    return loaded;
}

std::string WhyNoWindow() {
#ifdef FURROW_HAS_WINDOW
    std::string reason;
    const WindowModule* window = LoadWindowModule(reason);
    return window && window->windowAvailable(reason) ? std::string() : reason;
#else
    return "this build has no window front end";
#endif
}

}  // namespace furrow
