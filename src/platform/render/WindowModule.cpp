/*
 * Fills the table of entry points through which the app reaches the window front end, and exports
 * one C function that returns its address.
 */
#include "platform/render/WindowModule.h"

#include "platform/render/AdOverlay.h"
#include "platform/render/WindowFrontEnd.h"
#include "platform/text/Expected.h"

namespace {

using namespace furrow;

// The values are matched by position, so their order must follow WindowModule's members. The
// lambdas capture nothing, which lets them convert to the plain function pointers stored there.
constexpr WindowModule kModule{
    sizeof(WindowOptions),
    &WindowAvailable,
    &RunWindow,
    [](std::function<void()> closePressed) -> std::shared_ptr<WindowOverlay> {
        return std::make_shared<AdOverlay>(std::move(closePressed));
    },
    [](const WindowOptions& options) { return std::make_shared<WindowFrames>(options); },
    [](WindowFrames& window, Engine& engine) { return window.Open(engine); },
    [](WindowFrames& window) { window.NewRun(); },
    [](WindowFrames& window, Engine& engine, double seconds) { window.Frame(engine, seconds); },
    [](WindowFrames& window) -> DrawnScreen* { return &window; },
};

}  // namespace

extern "C" __attribute__((visibility("default"))) const WindowModule* furrow_window_module() { return &kModule; }
