/*
 * Draws simulated banners and the current full-screen ad over the game through ImGui's foreground
 * draw list, and keeps the pointer from what lies below. Each Draw derives one scale from the
 * screen height, handles the banners first, then paints the full-screen ad over them. The
 * foreground list only paints, so each ad also gets an invisible window that takes the pointer. A
 * click on the close button goes either to the callback or to the display, not to both.
 */
#include "platform/render/AdOverlay.h"

#include "platform/engine/Engine.h"
#include "platform/sdk/AdNetwork.h"
#include "platform/sdk/AdNetworkBannerView.h"
#include "platform/sdk/FullScreenAdDisplay.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <imgui.h>
#include <string>

namespace furrow {

namespace {

// Alpha 245 of 255 lets a trace of the game show through.
constexpr ImU32 kAdBackground = IM_COL32(24, 28, 38, 245);
constexpr ImU32 kBannerBackground = IM_COL32(245, 245, 240, 255);
constexpr ImU32 kBannerText = IM_COL32(40, 40, 40, 255);
constexpr ImU32 kTestMark = IM_COL32(230, 180, 40, 255);
constexpr ImU32 kWhite = IM_COL32(255, 255, 255, 255);

// Device-independent sizes of the two banner formats, scaled with the screen
// as a phone's density would.
ImVec2 BannerSize(AdSize size, float scale) {
    // Any size other than MediumRectangle gets the wide strip; at scale 1.5 that is 480 by 75.
    return size == AdSize::MediumRectangle ? ImVec2{300 * scale, 250 * scale} : ImVec2{320 * scale, 50 * scale};
}

// Returns the banner's top-left corner, flush with the screen edges. On a 1920 by 1080 screen a
// 480 by 75 banner has centre 720, right 1440 and bottom 1005.
ImVec2 BannerCorner(AdPosition position, const ImVec2& size, const Vector2& screen) {
    const float left = 0, centre = (screen.x - size.x) / 2, right = screen.x - size.x;
    const float top = 0, middle = (screen.y - size.y) / 2, bottom = screen.y - size.y;
    switch (position) {
    case AdPosition::Top: return {centre, top};
    case AdPosition::Bottom: return {centre, bottom};
    case AdPosition::TopLeft: return {left, top};
    case AdPosition::TopRight: return {right, top};
    case AdPosition::BottomLeft: return {left, bottom};
    case AdPosition::BottomRight: return {right, bottom};
    case AdPosition::Center: return {centre, middle};
    }
    // Reached only by a value that matches none of the cases, which then sits at the bottom
    // centre.
    return {centre, bottom};
}

void CentredText(ImDrawList& list, float size, const ImVec2& centre, ImU32 colour, const std::string& text) {
    // The game's label font is the last one loaded (ImGui's own when there is none).
    ImFont* font = ImGui::GetIO().Fonts->Fonts.back();
    // The huge width limit and the zero wrap width keep the text on one line, so half its extent
    // centres it.
    const ImVec2 extent = font->CalcTextSizeA(size, 1e9f, 0, text.c_str());
    list.AddText(font, size, {centre.x - extent.x / 2, centre.y - extent.y / 2}, colour, text.c_str());
}

// An invisible ImGui window over the rectangle, so the canvases below do not
// take the pointer; true when it was clicked inside `button`.
bool Catch(const char* name, const ImVec2& corner, const ImVec2& size, const ImVec2& buttonCorner,
           const ImVec2& buttonSize) {
    ImGui::SetNextWindowPos(corner);
    ImGui::SetNextWindowSize(size);
    ImGui::Begin(name, nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoMove |
                     ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoFocusOnAppearing);
    bool clicked = false;
    // A zero-sized button means there is nothing to press: ImGui does not accept an invisible
    // button without a size, and the result stays false.
    if (buttonSize.x > 0) {
        ImGui::SetCursorScreenPos(buttonCorner);
        clicked = ImGui::InvisibleButton("close", buttonSize);
    }
    // End has to follow Begin on every path, so the click is kept in a variable and returned
    // afterwards.
    ImGui::End();
    return clicked;
}

// True when the player pressed the close button.
bool DrawFullScreenAd(const ShownFullScreenAd& ad, const Vector2& screen, float scale) {
    // The foreground list is painted above all ImGui windows, so the ad covers the rest of the
    // interface too.
    ImDrawList& list = *ImGui::GetForegroundDrawList();
    list.AddRectFilled({0, 0}, {screen.x, screen.y}, kAdBackground);
    const ImVec2 centre{screen.x / 2, screen.y / 2};
    CentredText(list, 22 * scale, {centre.x, 40 * scale}, kTestMark, "Test ad");
    CentredText(list, 34 * scale, {centre.x, centre.y - 30 * scale}, kWhite, ad.format);
    char countdown[48];
    // Rounding up keeps the count at 1 until the time is gone: 4.2 seconds left reads 5, 0.1 reads
    // 1, and at zero "Done" takes its place.
    std::snprintf(countdown, sizeof countdown, "Ends in %d s", int(std::ceil(ad.secondsLeft)));
    CentredText(list, 24 * scale, {centre.x, centre.y + 30 * scale}, kWhite, ad.secondsLeft > 0 ? countdown : "Done");
    const float side = 48 * scale;
    // The button keeps a margin of 16 units from the top and right edges. At scale 1 on a 1280
    // wide screen its corner is at (1216, 16).
    const ImVec2 button{screen.x - side - 16 * scale, 16 * scale};
    // Until the ad is closable the size is zero, so Catch still covers the whole screen but cannot
    // report a click.
    const ImVec2 buttonSize = ad.closable ? ImVec2{side, side} : ImVec2{0, 0};
    if (ad.closable) {
        list.AddCircleFilled({button.x + side / 2, button.y + side / 2}, side / 2, IM_COL32(255, 255, 255, 60));
        CentredText(list, 30 * scale, {button.x + side / 2, button.y + side / 2}, kWhite, "X");
    }
    return Catch("##fullscreen-ad", {0, 0}, {screen.x, screen.y}, button, buttonSize);
}

}  // namespace

void AdOverlay::Draw(Engine& engine, const Vector2& screenSize) {
    // Sizes are laid out for a height of 720: 1080 gives 1.5, and anything below 360 stays at 0.5
    // so the text remains legible.
    const float scale = std::max(0.5f, screenSize.y / 720.0f);
    int index = 0;
    for (const auto& banner : engine.Service<AdNetwork>().BannersOnScreen()) {
        const ImVec2 size = BannerSize(banner->size(), scale);
        const ImVec2 corner = BannerCorner(banner->position(), size, screenSize);
        ImDrawList& list = *ImGui::GetForegroundDrawList();
        list.AddRectFilled(corner, {corner.x + size.x, corner.y + size.y}, kBannerBackground);
        list.AddRect(corner, {corner.x + size.x, corner.y + size.y}, kTestMark, 0, 0, 2 * scale);
        CentredText(list, 18 * scale, {corner.x + size.x / 2, corner.y + size.y / 2}, kBannerText, "Test ad");
        // ImGui identifies windows by name, so the running number gives each banner its own
        // window; a shared name would merge them into one.
        const std::string name = "##banner" + std::to_string(index++);
        Catch(name.c_str(), corner, size, {}, {0, 0});
    }
    FullScreenAdDisplay& display = engine.Service<FullScreenAdDisplay>();
    const std::optional<ShownFullScreenAd> ad = display.Current();
    // Without an ad the drawing call is skipped; with one it runs every frame, and only a close
    // press gets past this line.
    if (!ad || !DrawFullScreenAd(*ad, screenSize, scale)) return;
    // A set callback takes over the closing entirely, so the display is not told here as well.
    if (closePressed_) closePressed_();
    else display.CloseByPlayer();
}

}  // namespace furrow
