#pragma once

#include "platform/render/WindowOptions.h"
#include "platform/text/ExpectedFwd.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

namespace furrow {

class DrawnScreen;
class Engine;
class WindowFrames;
class WindowOverlay;

// What the window front end's shared module (libfurrow_window.so, on the
// executable's RUNPATH) hands the app: its entry points, reached only once a window is
// wanted, so headless runs never map SDL or GL. The module resolves the
// engine's symbols from the executable that loads it.
struct WindowModule {
    static constexpr const char* kFileName = "libfurrow_window.so";
    static constexpr const char* kEntrySymbol = "furrow_window_module";

    // sizeof(WindowOptions) where the module was built: a module from another
    // build of the game is refused instead of misreading the options.
    std::size_t optionsSize;
    Expected<> (*windowAvailable)();
    int (*runWindow)(Engine& engine, const WindowOptions& options);
    // The ads' overlay; `closePressed` as AdOverlay takes it.
    std::shared_ptr<WindowOverlay> (*makeAdOverlay)(std::function<void()> closePressed);
    // A window whose frames a scenario script runs: WindowFrames and its
    // Open, NewRun and Frame.
    std::shared_ptr<WindowFrames> (*makeWindowFrames)(const WindowOptions& options);
    Expected<> (*openFrames)(WindowFrames& window, Engine& engine);
    void (*newRun)(WindowFrames& window);
    void (*showFrame)(WindowFrames& window, Engine& engine, double seconds);
    // What that window drew, and a player's clicks and keys into it.
    DrawnScreen* (*drawnScreen)(WindowFrames& window);
};

}  // namespace furrow

extern "C" const furrow::WindowModule* furrow_window_module();
