/*
 * Writes the palette into an ImGui style: first the rounding and borders, then the colours by
 * slot. Slots not named here keep what the style held before, so the result depends on the style
 * passed in.
 */
#include "platform/render/UiPalette.h"

namespace furrow::UiPalette {

namespace {

// Replaces the alpha rather than multiplying it, so the colour's own opacity does not count.
ImVec4 Fade(ImVec4 c, float alpha) { return {c.x, c.y, c.z, alpha}; }

}  // namespace

void ApplyTo(ImGuiStyle& style) {
    // Rounded like the game's own buttons.
    style.WindowRounding = 12;
    style.FrameRounding = style.GrabRounding = style.PopupRounding = style.ScrollbarRounding = 6;
    style.WindowBorderSize = 1;
    style.FrameBorderSize = 0;
    ImVec4* c = style.Colors;
    c[ImGuiCol_Text] = kText;
    c[ImGuiCol_TextDisabled] = kTextDim;
    // Style colours are four floats, while the panel and edge colours are packed integers and need
    // converting.
    c[ImGuiCol_WindowBg] = ImGui::ColorConvertU32ToFloat4(kPanel);
    c[ImGuiCol_PopupBg] = ImGui::ColorConvertU32ToFloat4(kPanelRaised);
    c[ImGuiCol_Border] = ImGui::ColorConvertU32ToFloat4(kEdge);
    c[ImGuiCol_FrameBg] = ImGui::ColorConvertU32ToFloat4(kPanelRaised);
    c[ImGuiCol_FrameBgHovered] = Fade(kStrawDeep, 0.35f);
    c[ImGuiCol_FrameBgActive] = Fade(kStrawDeep, 0.55f);
    c[ImGuiCol_TitleBg] = c[ImGuiCol_TitleBgCollapsed] = ImGui::ColorConvertU32ToFloat4(kPanelRaised);
    c[ImGuiCol_TitleBgActive] = Fade(kStrawDeep, 0.85f);
    c[ImGuiCol_CheckMark] = kStraw;
    c[ImGuiCol_SliderGrab] = kStrawDeep;
    c[ImGuiCol_SliderGrabActive] = kStraw;
    c[ImGuiCol_Button] = Fade(kField, 0.85f);
    c[ImGuiCol_ButtonHovered] = kFieldBright;
    c[ImGuiCol_ButtonActive] = kField;
    c[ImGuiCol_Header] = Fade(kStrawDeep, 0.45f);
    c[ImGuiCol_HeaderHovered] = Fade(kStrawDeep, 0.65f);
    c[ImGuiCol_HeaderActive] = kStrawDeep;
    c[ImGuiCol_Separator] = ImGui::ColorConvertU32ToFloat4(kEdge);
    c[ImGuiCol_NavHighlight] = kStraw;
}

}  // namespace furrow::UiPalette
