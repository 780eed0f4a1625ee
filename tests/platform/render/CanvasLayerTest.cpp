#include "ImGuiContext.h"
#include "menus/PanelSwitch.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/ModalPanel.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/render/CanvasLayer.h"
#include "platform/vehicles/MobileDriveButton.h"

#include <gtest/gtest.h>
#include <imgui.h>
#include <string>
#include <vector>

namespace furrow::test {
namespace {

// A canvas on the 1920 x 1080 reference drawn on a 1280 x 720 window (2/3 a
// unit per pixel), with ImGui running without a renderer.
class CanvasPointer : public ::testing::Test {
protected:
    static constexpr Vector2 kScreen{1280, 720};
    const TestImGuiContext imgui{ImVec2(kScreen.x, kScreen.y)};

    CanvasPointer() {
        engine.log().SetEcho(false);
        canvas = &engine.CreateObject("Canvas");
        canvas->AddComponent<Canvas>();
        canvas->AddComponent<RectTransform>();
    }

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
        layer.DeliverInputs();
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
    // Bottom right, 300 units in from both edges, 60 units square.
    RectTransform& button = AddButton(*canvas);
    button.anchorMin = button.anchorMax = {1, 0};
    button.anchoredPosition = {-300, 300};
    button.sizeDelta = {60, 60};
    const Vector2 atScaleOne{kScreen.x - 200, 200};
    const Vector2 atLarger{kScreen.x - 250, 250};

    EXPECT_TRUE(ClickHits(atScaleOne));
    EXPECT_FALSE(ClickHits(atLarger));
    layer.SetUiScale(1.25f);
    EXPECT_TRUE(ClickHits(atLarger));
    EXPECT_TRUE(ClickHits({atLarger.x + 22, atLarger.y - 22}));  // a quarter larger: 50 pixels across
    EXPECT_FALSE(ClickHits(atScaleOne));
}

// What the window writes down of a frame is what it drew and how it hit-tests.
TEST_F(CanvasPointer, TheRecordedLayoutIsWhereThingsAreDrawnAndWhoGetsAClick) {
    layer.RecordLayout(true);
    RectTransform& button = AddButton(*canvas);
    button.anchorMin = button.anchorMax = {0, 0};
    button.pivot = {0, 0};
    button.anchoredPosition = {300, 300};
    button.sizeDelta = {300, 90};
    GameObject& label = engine.CreateObject("Label", &button.gameObject().transform());
    RectTransform& labelLayout = *label.AddComponent<RectTransform>();
    labelLayout.anchorMin = {0, 0};
    labelLayout.anchorMax = {1, 1};
    labelLayout.sizeDelta = {0, 0};
    Text& text = *label.AddComponent<Text>();
    text.SetFontSize(30);
    text.SetText("Go");
    const Rect rect = button.ScreenRect(kScreen);

    ASSERT_FALSE(ClickHits({0, 0}));  // draws a frame
    const LayoutFacts* facts = &layer.layout();
    const int drawn = facts->Find(&button.gameObject());
    const int words = facts->Find(&label);
    ASSERT_GE(drawn, 0);
    ASSERT_GE(words, 0);
    EXPECT_EQ(facts->elements[std::size_t(drawn)].rect, rect);
    EXPECT_EQ(facts->elements[std::size_t(words)].parent, drawn);
    EXPECT_TRUE(facts->Clickable(drawn));
    EXPECT_TRUE(facts->Fits(words));

    // Too long for one line: broken into lines taller than the button.
    text.SetFontSize(60);
    text.SetText("Go on and on and on and on and on and on and on");
    // An image drawn over the button's centre takes its clicks.
    GameObject& cover = engine.CreateObject("Cover", &canvas->transform());
    cover.AddComponent<Image>();
    RectTransform& coverLayout = *cover.AddComponent<RectTransform>();
    coverLayout.anchorMin = coverLayout.anchorMax = coverLayout.pivot = {0, 0};
    coverLayout.anchoredPosition = {400, 280};
    coverLayout.sizeDelta = {100, 200};
    EXPECT_FALSE(ClickHits(rect.center()));
    facts = &layer.layout();
    EXPECT_FALSE(facts->Fits(facts->Find(&label)));
    EXPECT_GT(facts->elements[std::size_t(facts->Find(&label))].textRect.height, rect.height);
    EXPECT_EQ(facts->elements[std::size_t(facts->Find(&button.gameObject()))].clickAtCentre, -1);
    EXPECT_EQ(facts->CoveredBy(facts->Find(&button.gameObject())), facts->Find(&cover));
    EXPECT_EQ(facts->clickAt({rect.x + 10, rect.y + 10}), facts->Find(&button.gameObject()));
}

TEST_F(CanvasPointer, AButtonUnderTheMouseIsDrawnLit) {
    RectTransform& button = AddButton(*canvas);
    button.sizeDelta = {300, 120};
    // The colours drawn with the mouse at a point (origin bottom left), once
    // the layer has seen it there.
    const auto drawnWithMouseAt = [&](Vector2 at) {
        std::vector<unsigned> colours;
        for (int frame = 0; frame < 2; ++frame) {
            ImGuiIO& io = ImGui::GetIO();
            io.DeltaTime = 1.0f / 60;
            io.MousePos = ImVec2(at.x, kScreen.y - at.y);
            ImGui::NewFrame();
            layer.Draw(engine, kScreen, {1, 1}, io.Fonts->Fonts[0]);
            colours.clear();
            for (const ImDrawVert& vertex : ImGui::GetBackgroundDrawList()->VtxBuffer) colours.push_back(vertex.col);
            ImGui::Render();
        }
        return colours;
    };
    const std::vector<unsigned> away = drawnWithMouseAt({10, 10});
    EXPECT_NE(drawnWithMouseAt(kScreen / 2), away);
    EXPECT_EQ(drawnWithMouseAt({20, 20}), away);
}

TEST_F(CanvasPointer, AModalPanelTakesEveryTapUnderItEvenFromButtonsLaterInTheHierarchy) {
    // The dialog comes first among the canvas's children, the HUD button
    // after it, as in the farm scenes: the dialog still goes over it.
    GameObject& dialog = engine.CreateObject("Dialog", &canvas->transform());
    dialog.AddComponent<RectTransform>()->sizeDelta = {600, 400};
    dialog.AddComponent<Image>();
    dialog.AddComponent<ModalPanel>();
    RectTransform& hud = AddButton(*canvas);
    hud.anchorMin = hud.anchorMax = {0, 0};
    hud.anchoredPosition = {200, 200};
    const Vector2 onHud{200 * 2.0f / 3, 200 * 2.0f / 3};

    EXPECT_FALSE(ClickHits(onHud));
    dialog.GetComponent<ModalPanel>()->SetEnabled(false);
    EXPECT_TRUE(ClickHits(onHud));
    dialog.GetComponent<ModalPanel>()->SetEnabled(true);
    dialog.SetActive(false);
    EXPECT_TRUE(ClickHits(onHud));

    dialog.SetActive(true);
    AddButton(dialog).anchoredPosition = {0, -100};  // the dialog's own button
    EXPECT_TRUE(ClickHits({kScreen.x / 2, kScreen.y / 2 - 100 * 2.0f / 3}));
}

constexpr Vector2 kReference{1920, 1080};  // the canvas's reference: one unit a pixel

// A HUD canvas with the gas pedal and the left arrow at the bottom, a button
// in the middle, drawn by the canvas layer in an ImGui frame of its own (no
// window, no SDL); what the pointers do is written down as words.
class CanvasTouch : public ::testing::Test {
protected:
    const TestImGuiContext imgui{ImVec2(kReference.x, kReference.y)};
    void SetUp() override {
        engine.log().SetEcho(false);

        GameObject& root = engine.CreateObject("Canvas");
        root.AddComponent<Canvas>();
        RectTransform* full = root.AddComponent<RectTransform>();
        full->anchorMin = {0, 0};
        full->anchorMax = {1, 1};
        full->sizeDelta = {0, 0};
        gas = Control(root, "Gas", DriveControl::Gas, {100, 100});
        left = Control(root, "Left", DriveControl::Left, {1500, 100});
        GameObject& ok = Place(root, "Ok", {800, 500});
        button = ok.AddComponent<Button>();
        layer.SetListener([this](const CanvasInput& input) { heard.push_back(Words(input)); });
    }

    // A 200 x 200 target with its lower left corner at `at`.
    GameObject& Place(GameObject& root, const std::string& name, Vector2 at) {
        GameObject& object = engine.CreateObject(name, &root.transform());
        RectTransform* rect = object.AddComponent<RectTransform>();
        rect->anchorMin = rect->anchorMax = rect->pivot = {0, 0};
        rect->anchoredPosition = at;
        rect->sizeDelta = {200, 200};
        object.AddComponent<Image>();
        return object;
    }
    MobileDriveButton* Control(GameObject& root, const std::string& name, DriveControl control, Vector2 at) {
        MobileDriveButton* button = Place(root, name, at).AddComponent<MobileDriveButton>();
        button->control = control;
        return button;
    }
    static std::string Words(const CanvasInput& input) {
        switch (input.kind) {
        case CanvasInput::Kind::Press: return "press";
        case CanvasInput::Kind::Tap: return "tap " + input.button->gameObject().name();
        case CanvasInput::Kind::Control:
            return std::string(input.down ? "hold " : "let go ") + input.control->gameObject().name();
        }
        return "?";
    }

    // One frame with these fingers (pixels from the bottom left); what was heard.
    std::vector<std::string> Frame(std::vector<Pointer> fingers = {}) {
        heard.clear();
        layer.SetFingers(std::move(fingers));
        ImGui::NewFrame();
        layer.Draw(engine, kReference, {1, 1}, nullptr);
        ImGui::EndFrame();
        layer.DeliverInputs();
        return heard;
    }

    using Heard = std::vector<std::string>;
    Engine engine;
    CanvasLayer layer;
    MobileDriveButton* gas = nullptr;
    MobileDriveButton* left = nullptr;
    Button* button = nullptr;
    std::vector<std::string> heard;
};

// Gas and steering with two fingers at once; a finger that slides off a
// control lets go of it.
TEST_F(CanvasTouch, FingersHoldSeveralDriveControlsAtOnce) {
    EXPECT_EQ(Frame({{1, {150, 150}, true, false}, {2, {1600, 200}, true, false}}),
              (Heard{"press", "press", "hold Gas", "hold Left"}));
    EXPECT_EQ(Frame({{1, {160, 150}}, {2, {1600, 200}}}), Heard{});
    EXPECT_EQ(Frame({{1, {900, 900}}, {2, {1600, 200}}}), Heard{"let go Gas"});
    EXPECT_EQ(Frame({{2, {1600, 200}, false, true}}), Heard{"let go Left"});
}

// A tap is a press and a release on the same button, however quick; one that
// ends elsewhere is none.
TEST_F(CanvasTouch, ATapIsAPressAndAReleaseOnTheSameButton) {
    EXPECT_EQ(Frame({{5, {900, 600}, true, true}}), (Heard{"press", "tap Ok"}));
    EXPECT_EQ(Frame({{6, {900, 600}, true, false}}), Heard{"press"});
    EXPECT_EQ(Frame({{6, {1200, 600}, false, true}}), Heard{});
}

// The mouse presses what a finger would (ImGui's points from the top left).
TEST_F(CanvasTouch, TheMouseTapsAndHoldsLikeAFinger) {
    ImGuiIO& io = ImGui::GetIO();
    io.MousePos = ImVec2(900, kReference.y - 600);
    io.MouseDown[ImGuiMouseButton_Left] = true;
    EXPECT_EQ(Frame(), Heard{"press"});
    io.MouseDown[ImGuiMouseButton_Left] = false;
    EXPECT_EQ(Frame(), Heard{"tap Ok"});
    io.MousePos = ImVec2(200, kReference.y - 200);
    io.MouseDown[ImGuiMouseButton_Left] = true;
    EXPECT_EQ(Frame(), (Heard{"press", "hold Gas"}));
}

// With nobody listening the layer presses the controls itself.
TEST_F(CanvasTouch, WithoutAListenerTheControlsArePressedDirectly) {
    layer.SetListener(nullptr);
    Frame({{1, {150, 150}, true, false}});
    EXPECT_TRUE(gas->pressed());
    EXPECT_FALSE(left->pressed());
    Frame({{1, {150, 150}, false, true}});
    EXPECT_FALSE(gas->pressed());
}

}  // namespace
}  // namespace furrow::test
