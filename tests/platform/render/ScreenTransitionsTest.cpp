#include "ImGuiContext.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/render/CanvasLayer.h"

#include <gtest/gtest.h>
#include <imgui.h>

namespace furrow::test {
namespace {

// A canvas with one panel, drawn frame by frame as the window does.
class ScreenEntrance : public ::testing::Test {
protected:
    static constexpr Vector2 kScreen{1280, 720};
    const TestImGuiContext imgui{ImVec2(kScreen.x, kScreen.y)};

    ScreenEntrance() {
        engine.log().SetEcho(false);
        GameObject& canvas = engine.CreateObject("Canvas");
        canvas.AddComponent<Canvas>();
        canvas.AddComponent<RectTransform>();
        panel = &engine.CreateObject("Panel", &canvas.transform());
        panel->AddComponent<Image>()->SetColor({0.2f, 0.3f, 0.2f, 1});
        RectTransform& layout = *panel->AddComponent<RectTransform>();
        layout.anchorMin = {0.25f, 0.25f};
        layout.anchorMax = {0.75f, 0.75f};
    }

    // One frame; the panel's brightest alpha and its lowest top edge drawn.
    struct Look {
        int alpha = 0;
        float top = 1e9f;
    };
    Look Frame() {
        engine.Tick(1.0 / 60);
        ImGui::NewFrame();
        layer.Draw(engine, kScreen, {1, 1}, ImGui::GetIO().Fonts->Fonts[0]);
        Look look;
        const ImDrawList& list = *ImGui::GetBackgroundDrawList();
        for (const ImDrawVert& v : list.VtxBuffer) {
            const int a = int((v.col >> IM_COL32_A_SHIFT) & 0xFF);
            // The panel's own face: its green, not its shadow.
            if (((v.col >> IM_COL32_G_SHIFT) & 0xFF) < 60) continue;
            look.alpha = std::max(look.alpha, a);
            look.top = std::min(look.top, v.pos.y);
        }
        ImGui::Render();
        return look;
    }

    Engine engine;
    CanvasLayer layer;
    GameObject* panel = nullptr;
};

TEST_F(ScreenEntrance, APanelThatAppearsFadesUpAndRisesIntoPlaceThenStays) {
    const Look first = Frame();
    EXPECT_LT(first.alpha, 60);
    EXPECT_TRUE(layer.transitioning());
    for (int i = 0; i < 6; ++i) Frame();
    const Look midway = Frame();
    EXPECT_GT(midway.alpha, first.alpha);
    EXPECT_LT(midway.alpha, 255);
    EXPECT_LT(midway.top, first.top);  // rising
    for (int i = 0; i < 10; ++i) Frame();
    const Look settled = Frame();
    EXPECT_EQ(settled.alpha, 255);
    EXPECT_FALSE(layer.transitioning());
    EXPECT_EQ(Frame().top, settled.top);  // at rest it no longer moves

    // Shown again after a frame away, it enters anew.
    panel->SetActive(false);
    Frame();
    panel->SetActive(true);
    EXPECT_LT(Frame().alpha, 60);
    EXPECT_TRUE(layer.transitioning());
}

// Frames the game ran without drawing them (a window in the background, a
// crawl that only looks at the last frame): what came up meanwhile is there.
TEST_F(ScreenEntrance, APanelThatAppearedWhileNothingWasDrawnIsSimplyThere) {
    Frame();
    panel->SetActive(false);
    Frame();
    panel->SetActive(true);
    for (int i = 0; i < 30; ++i) engine.Tick(1.0 / 60);
    EXPECT_EQ(Frame().alpha, 255);
    EXPECT_FALSE(layer.transitioning());
}

}  // namespace
}  // namespace furrow::test
