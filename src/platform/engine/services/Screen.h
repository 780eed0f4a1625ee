#pragma once

#include "platform/engine/math/Rect.h"
#include "platform/engine/math/Vector2.h"

#include <optional>

namespace furrow {

class Engine;
class Settings;

// The screen the game draws on, in pixels with the origin at the bottom left.
// The window sets it from its drawable size; headless runs use the settings
// ("screen.width", "screen.height") or 1920 x 1080.
class Screen {
public:
    static constexpr int kDefaultWidth = 1920;
    static constexpr int kDefaultHeight = 1080;

    explicit Screen(Engine& engine);

    int width() const;
    int height() const;
    Vector2 size() const { return {float(width()), float(height())}; }
    // Sizes below one pixel are ignored.
    void SetResolution(int width, int height);

    // The part of the screen clear of notches and rounded corners: the whole
    // screen unless set.
    Rect safeArea() const;
    void SetSafeArea(const Rect& area) { safeArea_ = area; }

private:
    Settings& settings_;
    std::optional<Vector2> size_;
    std::optional<Rect> safeArea_;
};

}  // namespace furrow
