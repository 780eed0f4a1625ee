/*
 * Feeds hand-built SDL key events to the window's input and checks which game keys come out the
 * other side. A bound key is looked up to find its player action, and that action presses the key
 * the game reads for it, so W and Up both arrive as KeyCode::W. Bindings may change between
 * events, even with a key down, and the last test follows the path on into a camera running in an
 * engine.
 */
#include "driving/VehicleCameraController.h"
#include "platform/engine/Engine.h"
#include "platform/engine/input/Input.h"
#include "platform/render/WindowInput.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace furrow::test {
namespace {

// Only the type and the key symbol are filled in; the rest of the event is zero.
SDL_Event KeyEvent(SDL_Keycode key, bool down) {
    SDL_Event event{};
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.keysym.sym = key;
    return event;
}

// GoogleTest builds a new fixture for each test, so no held key or changed binding carries over.
class WindowKeys : public ::testing::Test {
protected:
    void Press(SDL_Keycode key) { keys.Handle(KeyEvent(key, true), input); }
    void Release(SDL_Keycode key) { keys.Handle(KeyEvent(key, false), input); }

    WindowInput keys;
    Input input;
};

TEST_F(WindowKeys, BoundKeysPressTheKeysTheGameReadsForTheirActions) {
    struct Case {
        SDL_Keycode key;
        KeyCode game;
    };
    for (const Case& c :
         {Case{SDLK_w, KeyCode::W}, Case{SDLK_UP, KeyCode::W}, Case{SDLK_DOWN, KeyCode::S}, Case{SDLK_LEFT, KeyCode::A},
          Case{SDLK_d, KeyCode::D}, Case{SDLK_SPACE, KeyCode::Space}, Case{SDLK_c, KeyCode::C},
          Case{SDLK_ESCAPE, KeyCode::Escape}, Case{SDLK_AC_BACK, KeyCode::Escape}, Case{SDLK_RETURN, KeyCode::Return},
          Case{SDLK_7, KeyCode::Alpha7}}) {
        SCOPED_TRACE(SDL_GetKeyName(c.key));
        Press(c.key);
        EXPECT_TRUE(input.GetKeyDown(c.game));
        EXPECT_TRUE(input.GetKey(c.game));
        // GetKeyDown holds for one frame; ending it here keeps this press out of the next case,
        // which may share its game key, as W and Up do.
        input.EndFrame();
        Release(c.key);
        EXPECT_FALSE(input.GetKey(c.game));
        input.EndFrame();
    }
}

TEST_F(WindowKeys, ARebindMovesTheActionAndTheOldKeyStopsDoingIt) {
    KeyBindings bindings = KeyBindings::Defaults();
    bindings.Bind(PlayerAction::Forward, 0, "I");
    bindings.Bind(PlayerAction::ChangeCamera, 0, "V");
    keys.SetBindings(bindings);

    Press(SDLK_i);
    EXPECT_TRUE(input.GetKey(KeyCode::W));
    Release(SDLK_i);
    EXPECT_FALSE(input.GetKey(KeyCode::W));
    // W and C are no one's now: they reach the game as nothing.
    Press(SDLK_w);
    Press(SDLK_c);
    EXPECT_FALSE(input.GetKey(KeyCode::W));
    EXPECT_FALSE(input.GetKey(KeyCode::C));
    Press(SDLK_v);
    EXPECT_TRUE(input.GetKeyDown(KeyCode::C));
}

TEST_F(WindowKeys, AnActionStaysHeldUntilItsLastKeyIsLetGo) {
    Press(SDLK_w);
    Press(SDLK_UP);
    // Two keys hold forward, so letting go of one must leave it pressed.
    Release(SDLK_w);
    EXPECT_TRUE(input.GetKey(KeyCode::W));
    Release(SDLK_UP);
    EXPECT_FALSE(input.GetKey(KeyCode::W));
}

TEST_F(WindowKeys, AKeyHeldWhileItIsReboundStillLetsGoOfWhatItPressed) {
    Press(SDLK_w);
    KeyBindings bindings = KeyBindings::Defaults();
    bindings.Bind(PlayerAction::Handbrake, 0, "W");
    keys.SetBindings(bindings);
    // W now means Handbrake, but its press was made as forward: the release must undo KeyCode::W
    // and leave Space alone.
    Release(SDLK_w);
    EXPECT_FALSE(input.GetKey(KeyCode::W));
    EXPECT_FALSE(input.GetKey(KeyCode::Space));
}

TEST_F(WindowKeys, TheWindowsOwnActionsPressNothingInTheGame) {
    KeyBindings bindings = KeyBindings::Defaults();
    bindings.Bind(PlayerAction::Screenshot, 0, "P");
    keys.SetBindings(bindings);
    EXPECT_EQ(keys.ActionOf(SDLK_p), PlayerAction::Screenshot);
    EXPECT_EQ(keys.ActionOf(SDLK_F10), PlayerAction::Settings);
    Press(SDLK_p);
    EXPECT_FALSE(input.GetKey(KeyCode::P));
}

// The window's C key reaches the farm camera, which cycles its views on it.
TEST(WindowKeysInTheGame, TheChangeCameraKeySwitchesTheFarmCamerasView) {
    Engine engine;
    engine.log().SetEcho(false);
    auto* camera = engine.CreateObject("FarmCamera").AddComponent<VehicleCameraController>();
    engine.Tick(1.0 / 60);
    WindowInput keys;
    // Each half of the tap gets its own tick, so the game sees one frame with the key down and one
    // with it up.
    const auto tap = [&](SDL_Keycode key) {
        keys.Handle(KeyEvent(key, true), engine.input());
        engine.Tick(1.0 / 60);
        keys.Handle(KeyEvent(key, false), engine.input());
        engine.Tick(1.0 / 60);
    };
    camera->mode = VehicleCameraController::FixedMode;
    tap(SDLK_c);
    EXPECT_EQ(camera->mode, VehicleCameraController::SmoothFollowMode);

    KeyBindings bindings = KeyBindings::Defaults();
    bindings.Bind(PlayerAction::ChangeCamera, 0, "Tab");
    keys.SetBindings(bindings);
    // C no longer belongs to ChangeCamera, so the view stays put; Tab then moves it one on.
    tap(SDLK_c);
    EXPECT_EQ(camera->mode, VehicleCameraController::SmoothFollowMode);
    tap(SDLK_TAB);
    EXPECT_EQ(camera->mode, VehicleCameraController::OrbitMode);
}

}  // namespace
}  // namespace furrow::test
