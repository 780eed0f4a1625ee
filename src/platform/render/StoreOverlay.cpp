/*
 * Shows the store's pending purchase as a sheet over a dimmed screen, built anew with ImGui each
 * frame. Draw asks the store for the current purchase and does nothing when there is none;
 * otherwise it lays the dimming window over the whole screen, puts the sheet on top, and hands a
 * click on either button back to the store. It keeps no state of its own between frames.
 */
#include "platform/render/StoreOverlay.h"

#include "platform/engine/Engine.h"
#include "platform/sdk/InAppStore.h"

#include <algorithm>
#include <cmath>
#include <imgui.h>

namespace furrow {

namespace {

constexpr ImU32 kDim = IM_COL32(0, 0, 0, 150);
const ImVec4 kTestMark{0.9f, 0.7f, 0.16f, 1};
constexpr float kTextPixels = 18;
constexpr float kTitlePixels = 28;

}  // namespace

void StoreOverlay::Draw(Engine& engine, const Vector2& screenSize) {
    InAppStore& store = engine.Service<InAppStore>();
    const std::optional<ShownPurchase> sheet = store.Current();
    if (!sheet) return;
    // Sizes are set for a screen 720 high: 1080 gives 1.5, while 480 would give 0.67 and is held
    // at 0.75.
    const float scale = std::max(0.75f, screenSize.y / 720.0f);
    // A full-screen window under the sheet dims the game and keeps its clicks.
    ImGui::SetNextWindowPos({0, 0});
    ImGui::SetNextWindowSize({screenSize.x, screenSize.y});
    ImGui::Begin("##store-dim", nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoMove |
                     ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoBringToFrontOnFocus);
    ImGui::GetWindowDrawList()->AddRectFilled({0, 0}, {screenSize.x, screenSize.y}, kDim);
    ImGui::End();

    ImGui::SetNextWindowPos({screenSize.x / 2, screenSize.y / 2}, ImGuiCond_Always, {0.5f, 0.5f});
    ImGui::SetNextWindowSize({400 * scale, 0});
    // Focus brings the sheet to the front each frame; the dimming window has
    // NoBringToFrontOnFocus, so a click on it does not cover the sheet.
    ImGui::SetNextWindowFocus();
    ImGui::Begin("Store##purchase", nullptr,
                 ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoResize |
                     ImGuiWindowFlags_NoSavedSettings);
    // The game's label font is the last one loaded (ImGui's own when there is none).
    ImFont* font = ImGui::GetIO().Fonts->Fonts.back();
    ImGui::PushFont(font);
    // The scale multiplies the font's own size, so dividing by that size gives 18 * scale pixels
    // whatever size was loaded.
    ImGui::SetWindowFontScale(scale * kTextPixels / font->FontSize);
    ImGui::TextColored(kTestMark, "Test purchase - no money is charged");
    ImGui::Separator();
    ImGui::Spacing();
    ImGui::SetWindowFontScale(scale * kTitlePixels / font->FontSize);
    ImGui::TextWrapped("%s", sheet->product.title.c_str());
    ImGui::SetWindowFontScale(scale * kTextPixels / font->FontSize);
    ImGui::Text("Price: %s", sheet->product.price.empty() ? "-" : sheet->product.price.c_str());
    ImGui::TextDisabled("The store answers in %d s", int(std::ceil(sheet->secondsLeft)));
    ImGui::Spacing();
    const ImVec2 button{160 * scale, 40 * scale};
    const bool buy = ImGui::Button("Buy", button);
    ImGui::SameLine();
    const bool cancel = ImGui::Button("Cancel", button);
    ImGui::PopFont();
    ImGui::End();
    // Answered only after PopFont and End, so ImGui's stacks are balanced whatever the store does.
    if (buy) store.ConfirmByPlayer();
    else if (cancel) store.CancelByPlayer();
}

}  // namespace furrow
