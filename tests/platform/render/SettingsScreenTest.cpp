/*
 * Checks how a settings screen rebinds a key: WaitForKey picks an action and a slot, and the next
 * KeyPressed either writes the key into the settings, cancels, or goes on waiting.
 */
#include "platform/render/SettingsScreen.h"
#include "platform/render/WindowSettings.h"

#include <gtest/gtest.h>

namespace furrow::test {
namespace {

TEST(SettingsScreenRebinding, TheNextKeyPressedBecomesTheBindingAndIsKept) {
    SettingsScreen screen;
    WindowSettings settings;
    screen.WaitForKey(PlayerAction::ChangeCamera, 1);
    const SettingsScreen::Changes changes = screen.KeyPressed("W", settings);
    EXPECT_TRUE(changes.changed);
    EXPECT_TRUE(changes.finished);
    EXPECT_FALSE(screen.waitingForKey());
    // Slot 1 is the second key, so C stays in slot 0 and W lands beside it.
    EXPECT_EQ(settings.keys.KeysOf(PlayerAction::ChangeCamera), (KeyBindings::Keys{"C", "W"}));
    // W was Forward's own first key; binding it elsewhere empties that slot and leaves Up in
    // place.
    EXPECT_EQ(settings.keys.KeysOf(PlayerAction::Forward), (KeyBindings::Keys{"", "Up"}));
}

TEST(SettingsScreenRebinding, EscapeCancelsAndAKeyThatCannotBeBoundKeepsWaiting) {
    SettingsScreen screen;
    WindowSettings settings;
    screen.WaitForKey(PlayerAction::Forward, 0);
    SettingsScreen::Changes changes = screen.KeyPressed("", settings);
    EXPECT_FALSE(changes.changed);
    EXPECT_TRUE(screen.waitingForKey());
    changes = screen.KeyPressed("Escape", settings);
    EXPECT_FALSE(changes.changed);
    EXPECT_FALSE(screen.waitingForKey());
    EXPECT_EQ(settings, WindowSettings{});
    // With nothing waiting a key changes nothing.
    EXPECT_FALSE(screen.KeyPressed("I", settings).changed);
    EXPECT_EQ(settings, WindowSettings{});
}

}  // namespace
}  // namespace furrow::test
