/*
 * Tests that a level button is usable once the stored "CurrentLevel" reaches its requirement, and
 * that this is decided when the object is enabled, not when the preference changes. Build()
 * assembles the button while it is inactive, so the requirement is already in place when LevelLock
 * first checks it.
 */
#include "MenuTestSupport.h"
#include "menus/LevelLock.h"
#include "platform/engine/ui/Button.h"

namespace furrow::test {
namespace {

struct LevelLockButton : MenuTest {
    // A level button for `requirement`, set up before it wakes as a scene would.
    Button& Build(int requirement) {
        object = &Object("Level" + std::to_string(requirement));
        object->SetActive(false);
        Button* button = object->AddComponent<Button>();
        object->AddComponent<LevelLock>()->levelRequirement = requirement;
        object->SetActive(true);
        return *button;
    }
    GameObject* object = nullptr;
};

struct LockCase {
    const char* name;
    std::optional<int> currentLevel;
    bool usable;
};

struct LevelLockRequirement : LevelLockButton, ::testing::WithParamInterface<LockCase> {};

TEST_P(LevelLockRequirement, ButtonIsUsableFromItsLevelOn) {
    if (GetParam().currentLevel) prefs().SetInt("CurrentLevel", *GetParam().currentLevel);
    // With a requirement of 3, a stored 2 keeps the button locked and a stored 3 opens it. A
    // missing "CurrentLevel" counts as not reached.
    EXPECT_EQ(Build(3).interactable(), GetParam().usable);
}

INSTANTIATE_TEST_SUITE_P(LevelLock, LevelLockRequirement,
                         ::testing::Values(LockCase{"FreshProfile", std::nullopt, false}, LockCase{"Level2", 2, false},
                                           LockCase{"Level3", 3, true}, LockCase{"Level7", 7, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LevelLockButton, ChecksAgainEachTimeItIsEnabled) {
    Button& button = Build(3);
    EXPECT_FALSE(button.interactable());
    prefs().SetInt("CurrentLevel", 3);
    EXPECT_FALSE(button.interactable()) << "nothing changes while it stays enabled";
    object->SetActive(false);
    object->SetActive(true);
    EXPECT_TRUE(button.interactable());
    // LogCount() compares whole lines, so this asks for one line reading just "3" across both
    // times the button was enabled.
    EXPECT_EQ(LogCount("3"), 1u);
}

}  // namespace
}  // namespace furrow::test
