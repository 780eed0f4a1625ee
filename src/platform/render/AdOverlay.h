#pragma once

#include "platform/render/WindowOverlay.h"

#include <functional>
#include <utility>

namespace furrow {

// The simulated ad networks' ads as a player sees them: a full-screen ad covers
// the game with its countdown and, once the SDK allows, a close button (which
// closes it early through the SDK); banners sit where they were placed. Every
// one is marked as a test ad.
class AdOverlay : public WindowOverlay {
public:
    // `closePressed` hears the player press the close button, and closes the
    // ad itself (a recording writes the press down first); unset, the overlay
    // closes it.
    explicit AdOverlay(std::function<void()> closePressed = {}) : closePressed_(std::move(closePressed)) {}

    void Draw(Engine& engine, const Vector2& screenSize) override;

private:
    std::function<void()> closePressed_;
};

}  // namespace furrow
