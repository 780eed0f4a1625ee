/*
 * Opens the window front end as a shared module, fetches its function table through one entry
 * symbol, and answers from that one load for the rest of the process.
 */
#include "app/WindowModuleLoader.h"

#include "platform/engine/services/SharedModule.h"
#include "platform/text/Expected.h"

namespace furrow {

namespace {
Expected<const WindowModule*> Load() {
    // Found through the executable's RUNPATH: beside it in the build folder,
    // in its lib folder where it is installed.
    const Expected<SharedModule> module = SharedModule::Open(WindowModule::kFileName);
    if (!module) return Fail("the window front end is missing: " + module.error());
    const Expected<void*> entry = module->Find(WindowModule::kEntrySymbol);
    if (!entry) return Fail("the window front end is missing: " + entry.error());
    const WindowModule* table = reinterpret_cast<const WindowModule* (*)()>(*entry)();
    // The size of WindowOptions stands in for a version: a module built with another layout would
    // misread the options, so it is refused before its table is handed out.
    if (table->optionsSize != sizeof(WindowOptions))
        return Fail("the window front end " + module->path().string() + " is from another build of the game");
    return table;
}
}  // namespace

const Expected<const WindowModule*>& LoadWindowModule() {
    // Initialised on the first call only; a failure is kept too, so later calls do not try again.
    static const Expected<const WindowModule*> loaded = Load();
    return loaded;
}

Expected<> CanOpenWindow() {
#ifdef FURROW_HAS_WINDOW
    const Expected<const WindowModule*>& window = LoadWindowModule();
    if (!window) return window.failure();
    return (*window)->windowAvailable();
#else
    return Fail("this build has no window front end");
#endif
}

}  // namespace furrow
