/*
 * Checks which screen the Escape key closes when several are shown, and on which platform it does
 * so. The fixture builds canvases and screens in code; a screen's BackKey holds a button whose
 * click runs a PanelSwitch that hides the screen. PressEscape sends the key through the engine's
 * input and ticks the engine, and the tests then read which objects are still active.
 */
#include "core/BackKey.h"
#include "menus/PanelSwitch.h"
#include "platform/engine/Engine.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/services/Application.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"

#include <gtest/gtest.h>

namespace furrow::test {
namespace {

// Screens and dialogs whose back button hides them, on canvases built in code.
struct BackKeyTest : ::testing::Test {
    BackKeyTest() { engine.log().SetEcho(false); }

    GameObject& Canvas(const char* name, int order) {
        GameObject& canvas = engine.CreateObject(name);
        // The type is qualified because the method Canvas hides the component's name inside this
        // fixture.
        canvas.AddComponent<furrow::Canvas>()->SetSortingOrder(order);
        return canvas;
    }
    // A screen under `parent` whose BackKey presses a button that hides it.
    GameObject& Screen(const char* name, GameObject* parent) {
        GameObject& screen = engine.CreateObject(name, parent ? &parent->transform() : nullptr);
        GameObject& back = engine.CreateObject(std::string(name) + "Back", &screen.transform());
        back.AddComponent<PanelSwitch>()->hide = {&screen};
        auto* button = back.AddComponent<Button>();
        // The binding names component and method as text, so the compiler does not notice when
        // PanelSwitch is renamed.
        button->AddBinding(ClickBinding{&back, "PanelSwitch", "Switch", {}});
        screen.AddComponent<BackKey>()->button = button;
        return screen;
    }
    // The second tick runs with the key released, so two calls make two separate presses and not
    // one long hold.
    void PressEscape() {
        engine.input().Press(KeyCode::Escape);
        engine.Tick(1.0 / 60);
        engine.input().Release(KeyCode::Escape);
        engine.Tick(1.0 / 60);
    }

    Engine engine;
};

TEST_F(BackKeyTest, TheTopmostShownScreenIsTheLaterCanvasThenTheLaterInItsTree) {
    // Top wins by its sorting order of 1, although Bottom is created later. Dialog joins Top after
    // Menu and so lies over it. Hiding them one by one uncovers Popup, and Loose, which has no
    // canvas, comes last.
    GameObject& top = Canvas("Top", 1);
    GameObject& bottom = Canvas("Bottom", 0);
    GameObject& menu = Screen("Menu", &top);
    GameObject& popup = Screen("Popup", &bottom);
    GameObject& loose = Screen("Loose", nullptr);
    EXPECT_EQ(&BackKey::Topmost(engine)->gameObject(), &menu);

    GameObject& dialog = Screen("Dialog", &top);
    EXPECT_EQ(&BackKey::Topmost(engine)->gameObject(), &dialog);
    dialog.SetActive(false);
    menu.SetActive(false);
    EXPECT_EQ(&BackKey::Topmost(engine)->gameObject(), &popup);
    popup.SetActive(false);
    EXPECT_EQ(&BackKey::Topmost(engine)->gameObject(), &loose);
    loose.SetActive(false);
    EXPECT_EQ(BackKey::Topmost(engine), nullptr);
}

TEST_F(BackKeyTest, EscapeGoesBackOneScreenAFrameAndOnlyOnLinux) {
    // The dialog's BackKey runs its frame first, so the menu's sees the same key after it.
    GameObject& dialog = Screen("Dialog", &Canvas("Popups", 1));
    GameObject& menu = Screen("Menu", &Canvas("Screens", 0));
    engine.Tick(1.0 / 60);

    engine.Service<Application>().SetPlatform(RuntimePlatform::Android);
    PressEscape();
    EXPECT_TRUE(dialog.activeSelf());

    engine.Service<Application>().SetPlatform(RuntimePlatform::Linux);
    PressEscape();
    EXPECT_FALSE(dialog.activeSelf());
    EXPECT_TRUE(menu.activeSelf()) << "one press closes one screen, not the one under it too";
    PressEscape();
    EXPECT_FALSE(menu.activeSelf());
}

TEST_F(BackKeyTest, AScreenWithoutAButtonTakesTheKeyAndNothingUnderItMoves) {
    GameObject& canvas = Canvas("Canvas", 0);
    GameObject& menu = Screen("Menu", &canvas);
    GameObject& loading = engine.CreateObject("Loading", &canvas.transform());
    // Loading comes after Menu on the same canvas and is therefore the topmost; its BackKey is
    // left without a button.
    loading.AddComponent<BackKey>();
    engine.Tick(1.0 / 60);
    PressEscape();
    EXPECT_TRUE(menu.activeSelf());
    EXPECT_TRUE(loading.activeSelf());
}

}  // namespace
}  // namespace furrow::test
