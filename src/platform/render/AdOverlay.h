#pragma once

#include "platform/render/WindowOverlay.h"

namespace furrow {

// The simulated ad networks' ads as a player sees them: a full-screen ad covers
// the game with its countdown and, once the SDK allows, a close button (which
// closes it early through the SDK); banners sit where they were placed. Every
// one is marked as a test ad.
class AdOverlay : public WindowOverlay {
public:
    void Draw(Engine& engine, const Vector2& screenSize) override;
};

}  // namespace furrow
