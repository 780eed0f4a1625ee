/*
 * Until a resolution is set, each size query goes to the settings; afterwards the stored size
 * wins.
 */
#include "platform/engine/services/Screen.h"

#include "platform/engine/Engine.h"
#include "platform/engine/settings/Settings.h"

#include <algorithm>

namespace furrow {

Screen::Screen(Engine& engine) : settings_(engine.Service<Settings>()) {}

int Screen::width() const { return size_ ? int(size_->x) : settings_.GetInt("screen.width", kDefaultWidth, 1); }

int Screen::height() const { return size_ ? int(size_->y) : settings_.GetInt("screen.height", kDefaultHeight, 1); }

void Screen::SetResolution(int width, int height) {
    // Both sides must be valid, so 0 x 600 changes neither.
    if (width >= 1 && height >= 1) size_ = Vector2{float(width), float(height)};
}

// Computed on each call, so the default follows later resolution changes.
Rect Screen::safeArea() const { return safeArea_.value_or(Rect{0, 0, float(width()), float(height())}); }

}  // namespace furrow
