#pragma once

#include <imgui.h>

namespace furrow::UiPalette {

// The one palette of every screen the window draws itself (the settings, the
// store sheet, the ads, the notices): a deep slate for panels, warm straw for
// what is chosen or leads, a field green for what goes ahead, and the soft
// shadow every raised panel casts.
inline constexpr ImU32 kPanel = IM_COL32(26, 30, 36, 248);
inline constexpr ImU32 kPanelRaised = IM_COL32(40, 46, 54, 255);
inline constexpr ImU32 kEdge = IM_COL32(88, 96, 108, 255);
inline constexpr ImU32 kShadow = IM_COL32(0, 0, 0, 255);  // its alpha fades outwards
inline constexpr ImU32 kDim = IM_COL32(0, 0, 0, 150);     // over the game behind a dialog
inline const ImVec4 kStraw{0.95f, 0.80f, 0.35f, 1};
inline const ImVec4 kStrawDeep{0.78f, 0.58f, 0.16f, 1};
inline const ImVec4 kField{0.30f, 0.62f, 0.28f, 1};
inline const ImVec4 kFieldBright{0.38f, 0.74f, 0.34f, 1};
inline const ImVec4 kText{0.95f, 0.94f, 0.90f, 1};
inline const ImVec4 kTextDim{0.64f, 0.66f, 0.68f, 1};

// Dear ImGui's colours and shapes in the palette.
void ApplyTo(ImGuiStyle& style);

}  // namespace furrow::UiPalette
