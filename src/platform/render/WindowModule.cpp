#include "platform/render/WindowModule.h"

#include "platform/render/AdOverlay.h"
#include "platform/render/WindowFrontEnd.h"

namespace {

std::shared_ptr<furrow::WindowOverlay> MakeAdOverlay() { return std::make_shared<furrow::AdOverlay>(); }

constexpr furrow::WindowModule kModule{sizeof(furrow::WindowOptions), &furrow::WindowAvailable, &furrow::RunWindow,
                                       &MakeAdOverlay};

}  // namespace

extern "C" __attribute__((visibility("default"))) const furrow::WindowModule* furrow_window_module() {
    return &kModule;
}
