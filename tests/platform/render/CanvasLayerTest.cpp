#include "platform/render/CanvasLayer.h"

#include "platform/engine/Engine.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/vehicles/MobileDriveButton.h"

#include <gtest/gtest.h>
#include <imgui.h>

#include <string>
#include <vector>

namespace furrow {
namespace {

constexpr Vector2 kScreen{1920, 1080};  // the canvas's reference: one unit a pixel

// A HUD canvas with the gas pedal and the left arrow at the bottom, a button
// in the middle, drawn by the canvas layer in an ImGui frame of its own (no
// window, no SDL); what the pointers do is written down as words.
class CanvasPointers : public ::testing::Test {
protected:
    void SetUp() override {
        engine.log().SetEcho(false);
        ImGui::CreateContext();
        ImGuiIO& io = ImGui::GetIO();
        io.DisplaySize = ImVec2(kScreen.x, kScreen.y);
        io.DeltaTime = 1.0f / 60;
        io.IniFilename = nullptr;
        unsigned char* pixels = nullptr;
        int width = 0, height = 0;
        io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);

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
    void TearDown() override { ImGui::DestroyContext(); }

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
        layer.Draw(engine, kScreen, {1, 1}, nullptr);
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
TEST_F(CanvasPointers, FingersHoldSeveralDriveControlsAtOnce) {
    EXPECT_EQ(Frame({{1, {150, 150}, true, false}, {2, {1600, 200}, true, false}}),
              (Heard{"press", "press", "hold Gas", "hold Left"}));
    EXPECT_EQ(Frame({{1, {160, 150}}, {2, {1600, 200}}}), Heard{});
    EXPECT_EQ(Frame({{1, {900, 900}}, {2, {1600, 200}}}), Heard{"let go Gas"});
    EXPECT_EQ(Frame({{2, {1600, 200}, false, true}}), Heard{"let go Left"});
}

// A tap is a press and a release on the same button, however quick; one that
// ends elsewhere is none.
TEST_F(CanvasPointers, ATapIsAPressAndAReleaseOnTheSameButton) {
    EXPECT_EQ(Frame({{5, {900, 600}, true, true}}), (Heard{"press", "tap Ok"}));
    EXPECT_EQ(Frame({{6, {900, 600}, true, false}}), Heard{"press"});
    EXPECT_EQ(Frame({{6, {1200, 600}, false, true}}), Heard{});
}

// The mouse presses what a finger would (ImGui's points from the top left).
TEST_F(CanvasPointers, TheMouseTapsAndHoldsLikeAFinger) {
    ImGuiIO& io = ImGui::GetIO();
    io.MousePos = ImVec2(900, kScreen.y - 600);
    io.MouseDown[ImGuiMouseButton_Left] = true;
    EXPECT_EQ(Frame(), Heard{"press"});
    io.MouseDown[ImGuiMouseButton_Left] = false;
    EXPECT_EQ(Frame(), Heard{"tap Ok"});
    io.MousePos = ImVec2(200, kScreen.y - 200);
    io.MouseDown[ImGuiMouseButton_Left] = true;
    EXPECT_EQ(Frame(), (Heard{"press", "hold Gas"}));
}

// With nobody listening the layer presses the controls itself.
TEST_F(CanvasPointers, WithoutAListenerTheControlsArePressedDirectly) {
    layer.SetListener(nullptr);
    Frame({{1, {150, 150}, true, false}});
    EXPECT_TRUE(gas->pressed());
    EXPECT_FALSE(left->pressed());
    Frame({{1, {150, 150}, false, true}});
    EXPECT_FALSE(gas->pressed());
}

} // namespace
} // namespace furrow
