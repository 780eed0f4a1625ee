#pragma once

#include "platform/engine/math/Vector2.h"

struct ImFont;

namespace furrow {

class PreferenceStore;

// One line at the top of the window while the profile cannot be saved, so a
// player on a full disk knows their progress is not being kept; gone once a
// save works again. Drawn inside the ImGui frame, over everything else.
void DrawSaveNotice(const PreferenceStore& profile, const Vector2& screenSize, ImFont* font);

}  // namespace furrow
