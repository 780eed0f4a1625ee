/*
 * Checks the table that ties keyboard keys to player actions, using key names alone and no window.
 * Names are what the parts share: bindings are stored and looked up by them, and the window turns
 * SDL key codes into them, so the spelling has to agree on both sides. Each test that changes
 * bindings works on its own copy of the defaults, so the order of the tests doesn't matter.
 */
#include "platform/render/KeyBindings.h"
#include "platform/render/WindowInput.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <set>
#include <string>

namespace furrow::test {
namespace {

TEST(KeyBindings, TheDefaultsDriveWithWasdAndTheArrows) {
    struct Case {
        PlayerAction action;
        KeyBindings::Keys keys;
    };
    const KeyBindings keys = KeyBindings::Defaults();
    for (const Case& c : {Case{PlayerAction::Forward, {"W", "Up"}}, Case{PlayerAction::Backward, {"S", "Down"}},
                          Case{PlayerAction::Left, {"A", "Left"}}, Case{PlayerAction::Right, {"D", "Right"}},
                          Case{PlayerAction::Handbrake, {"Space", ""}}, Case{PlayerAction::ChangeCamera, {"C", ""}},
                          Case{PlayerAction::GoBack, {"Escape", ""}}, Case{PlayerAction::Screenshot, {"F12", ""}},
                          Case{PlayerAction::Fullscreen, {"F11", ""}}, Case{PlayerAction::Settings, {"F10", ""}}}) {
        SCOPED_TRACE(std::string(KeyBindings::FileName(c.action)));
        EXPECT_EQ(keys.KeysOf(c.action), c.keys);
        // The name has to lead back to its action, so no two of these ten can share one.
        EXPECT_EQ(KeyBindings::ActionFromFileName(KeyBindings::FileName(c.action)), c.action);
    }
}

TEST(KeyBindings, AKeyDoesOneActionSoBindingItTakesItFromTheOther) {
    KeyBindings keys = KeyBindings::Defaults();
    // Slot 1 is the second of an action's two keys. "Up" was Forward's second key, so Forward
    // drops to W alone.
    ASSERT_TRUE(keys.Bind(PlayerAction::ChangeCamera, 1, "Up"));
    EXPECT_EQ(keys.ActionOf("Up"), PlayerAction::ChangeCamera);
    EXPECT_EQ(keys.KeysOf(PlayerAction::Forward), (KeyBindings::Keys{"W", ""}));
    EXPECT_EQ(keys.KeysOf(PlayerAction::ChangeCamera), (KeyBindings::Keys{"C", "Up"}));

    // Moving a key within its own action leaves it there once.
    ASSERT_TRUE(keys.Bind(PlayerAction::ChangeCamera, 0, "Up"));
    // "Up" moves from slot 1 to slot 0, replacing "C" and leaving its old slot empty.
    EXPECT_EQ(keys.KeysOf(PlayerAction::ChangeCamera), (KeyBindings::Keys{"Up", ""}));
    EXPECT_FALSE(keys.ActionOf("C"));

    // An unknown name, a slot past 1 and an empty name are each refused, and a refusal must leave
    // the bindings as they were.
    const KeyBindings before = keys;
    EXPECT_FALSE(keys.Bind(PlayerAction::Forward, 0, "Hyper"));
    EXPECT_FALSE(keys.Bind(PlayerAction::Forward, 2, "I"));
    EXPECT_FALSE(keys.Bind(PlayerAction::Forward, 0, ""));
    EXPECT_EQ(keys, before);
    // Unused slots hold "", so a plain comparison would wrongly find an action here.
    EXPECT_FALSE(keys.ActionOf(""));
}

// The names the bindings take are the ones SDL gives the window's keys, or
// a key could be stored that no key press ever matches.
TEST(KeyBindings, EveryKeyNameIsOneTheWindowsKeyboardProduces) {
    std::set<std::string> produced;
    // The macro only flags a scancode as a key code, which suits keys without a character, such as
    // the arrows. Keys that type one use the character as their code, so the loops below add them.
    for (int code = SDL_SCANCODE_UNKNOWN; code < SDL_NUM_SCANCODES; ++code)
        produced.insert(SDL_GetKeyName(SDL_SCANCODE_TO_KEYCODE(SDL_Scancode(code))));
    for (SDL_Keycode key = SDLK_SPACE; key <= SDLK_z; ++key) produced.insert(SDL_GetKeyName(key));
    for (SDL_Keycode key : {SDLK_RETURN, SDLK_ESCAPE, SDLK_BACKSPACE, SDLK_TAB}) produced.insert(SDL_GetKeyName(key));
    for (const std::string& name : KeyBindings::KeyNames()) {
        EXPECT_TRUE(produced.count(name)) << name;
        EXPECT_TRUE(KeyBindings::IsKeyName(name));
    }
}

TEST(KeyBindings, TheWindowNamesItsKeysAsTheBindingsDo) {
    struct Case {
        SDL_Keycode key;
        const char* name;
    };
    // The last two keys have names in SDL, yet the window must give "", which matches no action.
    for (const Case& c :
         {Case{SDLK_w, "W"}, Case{SDLK_UP, "Up"}, Case{SDLK_SPACE, "Space"}, Case{SDLK_ESCAPE, "Escape"},
          Case{SDLK_F11, "F11"}, Case{SDLK_LSHIFT, "Left Shift"}, Case{SDLK_KP_5, "Keypad 5"},
          Case{SDLK_PAGEUP, "PageUp"}, Case{SDLK_7, "7"}, Case{SDLK_PRINTSCREEN, ""}, Case{SDLK_CAPSLOCK, ""}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(WindowInput::KeyName(c.key), c.name);
    }
}

}  // namespace
}  // namespace furrow::test
