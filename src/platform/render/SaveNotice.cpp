/*
 * Asks the profile for its save failure each time it is called and, if there is one, draws the
 * reason as wrapped text on a red box.
 */
#include "platform/render/SaveNotice.h"

#include "platform/prefs/PreferenceStore.h"

#include <algorithm>
#include <imgui.h>
#include <string>

namespace furrow {

void DrawSaveNotice(const PreferenceStore& profile, const Vector2& screenSize, ImFont* font) {
    const std::optional<std::string> failure = profile.SaveFailure();
    if (!failure) return;
    const std::string line = "Progress is not being saved (" + *failure + "); it is kept while the game runs.";
    if (font == nullptr) font = ImGui::GetFont();
    // 1 at a height of 720, and never under 0.5, which is reached at 360.
    const float scale = std::max(0.5f, screenSize.y / 720.0f);
    const float size = 17 * scale;
    const ImVec2 text = font->CalcTextSizeA(size, screenSize.x - 24 * scale, screenSize.x - 24 * scale, line.c_str());
    const ImVec2 corner{std::max(0.0f, (screenSize.x - text.x) / 2 - 12 * scale), 8 * scale};
    const ImVec2 end{corner.x + text.x + 24 * scale, corner.y + text.y + 12 * scale};
    ImDrawList& list = *ImGui::GetForegroundDrawList();
    list.AddRectFilled(corner, end, IM_COL32(150, 30, 30, 235), 6 * scale);
    // The wrap width must match the one measured above, or the text would not fit its box.
    list.AddText(font, size, {corner.x + 12 * scale, corner.y + 6 * scale}, IM_COL32(255, 255, 255, 255), line.c_str(),
                 nullptr, screenSize.x - 24 * scale);
}

}  // namespace furrow
