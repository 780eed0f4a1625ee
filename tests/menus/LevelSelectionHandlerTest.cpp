/*
 * Tests the level selection screen, which opens levels from the profile's "totalLocks", shows
 * medals, sells all levels at once and starts a level when its button is clicked. A test stores
 * its preferences, calls Build() to make the screen and then Frame() to let the handler read the
 * profile. Usable() then counts the open levels and checks each lock icon against its button.
 * Clicks are checked in two steps: what happens inside the call, and the scene change that follows
 * on the next frame.
 */
#include "MenuTestSupport.h"
#include "menus/LevelSelectionHandler.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/sdk/SentEvents.h"

namespace furrow::test {
namespace {

// Level buttons, each with its lock icon as a child.
struct LevelSelection : MenuTest {
    // Fills buttons and handler->locks in step, so an index means the same level in both, and
    // level n sits at index n - 1. The handler is handed just the lock icons; the buttons are kept
    // for the checks. A lockCount below 9 makes a screen with missing entries.
    void Build(int lockCount = 9) {
        GameObject& screen = Object("LevelSelection");
        handler = screen.AddComponent<LevelSelectionHandler>();
        for (int i = 0; i < lockCount; ++i) {
            GameObject& button = Object("Level" + std::to_string(i + 1), &screen);
            buttons.push_back(button.AddComponent<Button>());
            handler->locks.push_back(&Object("Lock", &button));
        }
        unlockAll = &Object("UnlockAllButton", &screen);
        handler->UnlockAll = unlockAll;
        handler->Loading = &Object("Loading", &screen);
        handler->Loading->SetActive(false);
    }
    // Usable levels, counted from level 1; checks that each lock icon agrees.
    int Usable() {
        int usable = 0;
        for (std::size_t i = 0; i < buttons.size(); ++i) {
            const bool open = buttons[i]->interactable();
            // A lock must be shown exactly when its button cannot be used. A mismatch fails the
            // test but lets the count go on, so one run reports each level that disagrees.
            EXPECT_EQ(handler->locks[i]->activeSelf(), !open) << "level " << i + 1;
            usable += open ? 1 : 0;
        }
        return usable;
    }

    LevelSelectionHandler* handler = nullptr;
    std::vector<Button*> buttons;
    GameObject* unlockAll = nullptr;
};

struct LocksCase {
    const char* name;
    std::optional<int> totalLocks;
    int usable;  // levels 1 to this
};
// GoogleTest finds this by argument-dependent lookup and prints the case name instead of the raw
// bytes of the struct.
void PrintTo(const LocksCase& c, std::ostream* os) { *os << c.name; }

class LevelSelectionLocks : public LevelSelection, public ::testing::WithParamInterface<LocksCase> {};

TEST_P(LevelSelectionLocks, UnlocksLevelsOneToTotalLocks) {
    if (GetParam().totalLocks) prefs().SetInt("totalLocks", *GetParam().totalLocks);
    Build();
    Frame();
    EXPECT_EQ(Usable(), GetParam().usable);
    // The count alone would also pass if the wrong levels were open. This pins them to the first
    // ones: for 4, indices 0 to 3.
    for (int i = 0; i < GetParam().usable; ++i) EXPECT_TRUE(buttons[std::size_t(i)]->interactable()) << i + 1;
}

// A missing key opens level 1, while a stored 0 opens none, so the two must not be treated alike.
// A stored 12 opens the nine levels there are, and -1 opens none.
INSTANTIATE_TEST_SUITE_P(LevelSelection, LevelSelectionLocks,
                         ::testing::Values(LocksCase{"FreshProfile", std::nullopt, 1}, LocksCase{"Four", 4, 4},
                                           LocksCase{"Nine", 9, 9}, LocksCase{"Twelve", 12, 9}, LocksCase{"Zero", 0, 0},
                                           LocksCase{"Negative", -1, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LevelSelection, AllLevelsBoughtUnlocksAllNineAndHidesUnlockAll) {
    prefs().SetInt("InAppAllLevels", 1);
    prefs().SetInt("totalLocks", 3);
    Build();
    Frame();
    // The purchase wins over the lower stored 3, and the raised value has to reach both the
    // profile and the handler's own field.
    EXPECT_EQ(prefs().GetInt("totalLocks"), 9);
    EXPECT_EQ(handler->totalLocks, 9);
    EXPECT_EQ(Usable(), 9);
    EXPECT_FALSE(unlockAll->activeSelf());
}

// Each level's mark shows the best medal won there, in its colour; a level
// without one (or with a value no medal has) shows none.
TEST_F(LevelSelection, EachLevelShowsItsBestMedalInItsColour) {
    Build();
    std::vector<Image*> marks;
    for (int i = 0; i < 9; ++i) {
        marks.push_back(Object("Medal", &buttons[std::size_t(i)]->gameObject()).AddComponent<Image>());
        handler->medalMarks.push_back(marks.back());
    }
    // Entry i belongs to level i + 1. Level 5 holds 7, which is shown in the colour of level 1's
    // 3, while level 6 holds -1 and its mark stays hidden.
    const int medals[] = {3, 2, 1, 0, 7, -1, 3, 0, 0};
    for (int i = 0; i < 9; ++i) prefs().SetInt("BestMedal" + std::to_string(i + 1), medals[i]);
    Frame();
    const bool shown[] = {true, true, true, false, true, false, true, false, false};
    for (std::size_t i = 0; i < 9; ++i) EXPECT_EQ(marks[i]->gameObject().activeSelf(), shown[i]) << "level " << i + 1;
    EXPECT_NE(marks[0]->color(), marks[1]->color());
    EXPECT_NE(marks[1]->color(), marks[2]->color());
    EXPECT_EQ(marks[0]->color(), marks[6]->color());
    EXPECT_EQ(marks[4]->color(), marks[0]->color());  // past gold reads as gold
}

TEST_F(LevelSelection, OnlyAnAllLevelsFlagOfExactlyOneCounts) {
    // A 2 does not count as the purchase, so the stored 3 stands and the button for unlocking
    // everything stays on show.
    prefs().SetInt("InAppAllLevels", 2);
    prefs().SetInt("totalLocks", 3);
    Build();
    Frame();
    EXPECT_EQ(Usable(), 3);
    EXPECT_TRUE(unlockAll->activeSelf());
}

TEST_F(LevelSelection, UnlockAllStoresNineAndRefreshes) {
    Build();
    Frame();
    // No Frame() follows before the checks, so the call itself has to refresh the locks as well as
    // store the 9.
    handler->UnlockAllLevels();
    EXPECT_EQ(prefs().GetInt("totalLocks"), 9);
    EXPECT_EQ(Usable(), 9);
    EXPECT_FALSE(unlockAll->activeSelf());
}

TEST_F(LevelSelection, AShortLockListRefreshesTheLocksItHas) {
    prefs().SetInt("totalLocks", 4);
    // Seven locks against a stored 4: levels 1 to 4 open, levels 5 to 7 stay locked, and the two
    // missing entries cost one log line.
    Build(7);
    Frame();
    EXPECT_EQ(Usable(), 4);
    EXPECT_EQ(LogCount("LevelSelectionHandler: 7 of 9 level locks set; refreshing those"), 1u);
}

struct ButtonCase {
    int index;
    int level;
    const char* scene;
};

class LevelSelectionButton : public LevelSelection, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(LevelSelectionButton, OddLevelsPlayInTheCityAndEvenOnesInTheDesert) {
    Build();
    // The click takes an index from 0 and stores the level from 1: index 8 stores level 9, which
    // is odd and so plays in the city.
    handler->LevelButtonClicked(GetParam().index);
    EXPECT_EQ(prefs().GetInt("CurrentLevel"), GetParam().level);
    EXPECT_TRUE(handler->Loading->activeSelf());
    EXPECT_EQ(AdRequests("ShowInterstitial"), 1u);
    // The level, the loading panel and the ad request are checked before this tick because they
    // belong to the click. The new scene is checked after it.
    Frame();
    EXPECT_EQ(Scene(), GetParam().scene);
}

INSTANTIATE_TEST_SUITE_P(LevelSelection, LevelSelectionButton,
                         ::testing::Values(ButtonCase{0, 1, "GamePlay_City"}, ButtonCase{1, 2, "GamePlay_Desert"},
                                           ButtonCase{8, 9, "GamePlay_City"}),
                         [](const auto& info) { return "Button" + std::to_string(info.param.index); });

TEST_F(LevelSelection, StartsTheGameClockAndReportsTheScreenInGameTime) {
    Build();
    // Stopped before the first frame, so the screen has to set the scale back to 1 itself. At 0, a
    // delay counted in game time would never run out.
    engine.SetTimeScale(0);
    Frame();
    EXPECT_EQ(engine.time().timeScale, 1);
    // Brackets the delay: nothing has been sent after about 0.45 seconds, and one event has been
    // sent after about 0.55.
    RunSeconds(0.45);
    EXPECT_EQ(SentEvents(engine, "level_selection_started", "started"), 0u);
    RunSeconds(0.1);
    EXPECT_EQ(SentEvents(engine, "level_selection_started", "started"), 1u);
}

}  // namespace
}  // namespace furrow::test
