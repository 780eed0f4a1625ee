#include "menus/PanelSwitch.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/render/CanvasLayer.h"

#include <gtest/gtest.h>
#include <imgui.h>

namespace furrow::test {
namespace {

// A canvas on the 1920 x 1080 reference drawn on a 1280 x 720 window (2/3 a
// unit per pixel), with ImGui running without a renderer.
class CanvasPointer : public ::testing::Test {
protected:
    static constexpr Vector2 kScreen{1280, 720};

    CanvasPointer() {
        ImGui::CreateContext();
        ImGuiIO& io = ImGui::GetIO();
        io.IniFilename = nullptr;
        io.DisplaySize = ImVec2(kScreen.x, kScreen.y);
        unsigned char* pixels = nullptr;
        int width = 0, height = 0;
        io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
        engine.log().SetEcho(false);
        canvas = &engine.CreateObject("Canvas");
        canvas->AddComponent<Canvas>();
        canvas->AddComponent<RectTransform>();
    }
    ~CanvasPointer() override { ImGui::DestroyContext(); }

    // A button that hides a marker when clicked.
    RectTransform& AddButton(GameObject& parent) {
        GameObject& object = engine.CreateObject("Button", &parent.transform());
        object.AddComponent<Image>();
        auto* change = object.AddComponent<PanelSwitch>();
        marker = &engine.CreateObject("Marker");
        change->hide.emplace_back(marker);
        object.AddComponent<Button>()->AddBinding({&object, "PanelSwitch", "Switch", {}});
        return *object.AddComponent<RectTransform>();
    }

    // Presses and lets go at a point of the screen (origin bottom left).
    bool ClickHits(const Vector2& at) {
        marker->SetActive(true);
        for (const bool down : {true, false}) {
            ImGuiIO& io = ImGui::GetIO();
            io.DeltaTime = 1.0f / 60;
            io.MousePos = ImVec2(at.x, kScreen.y - at.y);
            io.MouseDown[0] = down;
            ImGui::NewFrame();
            layer.Draw(engine, kScreen, {1, 1}, io.Fonts->Fonts[0]);
            ImGui::Render();
        }
        layer.DeliverClicks();
        return !marker->activeSelf();
    }

    Engine engine;
    CanvasLayer layer;
    GameObject* canvas = nullptr;
    GameObject* marker = nullptr;
};

TEST_F(CanvasPointer, AtScaleOneAButtonIsHitWhereItsRectTransformPutsIt) {
    GameObject& panel = engine.CreateObject("Panel", &canvas->transform());
    RectTransform& panelLayout = *panel.AddComponent<RectTransform>();
    panelLayout.anchorMin = {0.5f, 0};
    panelLayout.anchorMax = {1, 1};
    panelLayout.sizeDelta = {-40, -40};
    RectTransform& button = AddButton(panel);
    button.anchorMin = button.anchorMax = {0, 0};
    button.pivot = {0, 0};
    button.anchoredPosition = {30, 60};
    button.sizeDelta = {120, 90};

    const Rect rect = button.ScreenRect(kScreen);
    EXPECT_TRUE(ClickHits({rect.x + rect.width / 2, rect.y + rect.height / 2}));
    EXPECT_TRUE(ClickHits({rect.x + 2, rect.y + 2}));
    EXPECT_FALSE(ClickHits({rect.x - 2, rect.y + rect.height / 2}));
    EXPECT_FALSE(ClickHits({rect.x + rect.width / 2, rect.y + rect.height + 2}));
}

TEST_F(CanvasPointer, TheUiScaleMovesWhereAButtonIsHitWithWhereItIsDrawn) {
    // Bottom right, 150 units in from both edges, 100 units square.
    RectTransform& button = AddButton(*canvas);
    button.anchorMin = button.anchorMax = {1, 0};
    button.anchoredPosition = {-150, 150};
    button.sizeDelta = {100, 100};
    const Vector2 atScaleOne{kScreen.x - 100, 100};
    const Vector2 atScaleTwo{kScreen.x - 200, 200};

    EXPECT_TRUE(ClickHits(atScaleOne));
    EXPECT_FALSE(ClickHits(atScaleTwo));
    layer.SetUiScale(2);
    EXPECT_TRUE(ClickHits(atScaleTwo));
    EXPECT_TRUE(ClickHits({atScaleTwo.x + 60, atScaleTwo.y - 60}));  // twice as large: 133 pixels across
    EXPECT_FALSE(ClickHits(atScaleOne));
}

} // namespace
} // namespace furrow::test
