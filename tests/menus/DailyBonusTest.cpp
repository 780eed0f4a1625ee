/*
 * Replays visits to the menu on a clock the tests set, to check when the daily bonus is given,
 * shown and paid. Each Open loads the scene afresh and runs a frame, while the engine's
 * preferences, clock and log carry over between visits. The stored time of the last visit decides
 * whether a day has passed, and the manager then picks the next bonus for the panel. Showing a
 * bonus marks it as given; coins are paid only through Avail_Bonus.
 */
#include "MenuTestSupport.h"
#include "menus/BonusButton.h"
#include "menus/BonusItem.h"
#include "menus/BonusPanel_ViewPresenter.h"
#include "menus/DailyBonus.h"
#include "menus/DailyBonusManager.h"
#include "platform/engine/time/Clock.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"
#include "platform/text/Expected.h"

namespace furrow::test {
namespace {

using namespace std::chrono;

constexpr int kRewards[] = {100, 200, 300, 500, 1000};

// Builds a local time, the same kind the Clock is set with, so no time zone enters the expected
// strings.
Clock::LocalTime At(int y, unsigned mo, unsigned d, int h) {
    return local_days{year{y} / month{mo} / day{d}} + hours{h};
}

// A menu scene with five bonus items, the bonus panel and the day check.
struct DailyLoginBonus : MenuTest {
    DailyLoginBonus() {
        // Build runs when the scene loads, not here, so a test can still change useDailyBonus or
        // skippedItem before its first Open.
        AddScene("Menu", [this](Engine& e) { Build(e); });
        clock().Set(At(2026, 12, 29, 8));
    }
    void Build(Engine& e) {
        GameObject& managerObject = e.CreateObject("BonusManager");
        auto* manager = managerObject.AddComponent<DailyBonusManager>();
        manager->_useDailyBonus = useDailyBonus;
        GameObject& panel = e.CreateObject("BonusPanel");
        // The panel starts hidden, so finding it active after Open means the day check showed it.
        panel.SetActive(false);
        auto* presenter = panel.AddComponent<BonusPanel_ViewPresenter>();
        for (std::size_t i = 0; i < std::size(kRewards); ++i) {
            auto* item = e.CreateObject("Bonus", &managerObject.transform()).AddComponent<BonusItem>();
            item->_coinsReward = kRewards[i];
            item->_useBonus = i != skippedItem;
            manager->_dailyBonuses.push_back(item);
            GameObject& button = e.CreateObject("BonusButton", &panel.transform());
            // Buttons start locked; only the one whose bonus is on offer should become clickable.
            button.AddComponent<Button>()->SetInteractable(false);
            presenter->_bonusButtonList.push_back(button.AddComponent<BonusButton>());
            e.CreateObject("Label", &button.transform()).AddComponent<Text>()->SetText("Day " + std::to_string(i + 1));
        }
        auto* check = e.CreateObject("DailyBonus").AddComponent<DailyBonus>();
        check->BonusPanel = presenter;
        check->_bonusPanelObject = &panel;
    }

    // The player opens the menu scene.
    void Open() {
        // A second call is a second visit: the scene's objects are built again, so pointers taken
        // from an earlier visit must not be used after it.
        ASSERT_TRUE(engine.scenes().LoadSceneNow("Menu"));
        Frame();
    }
    Clock& clock() { return engine.Service<Clock>(); }
    bool PanelShown() {
        // The search has to include inactive objects, or a hidden panel would not be found at all.
        return engine.FindObjectOfType<BonusPanel_ViewPresenter>(/*includeInactive=*/true)->gameObject().activeSelf();
    }
    BonusButton& ButtonOf(int bonus) {
        return *engine.FindObjectOfType<BonusPanel_ViewPresenter>(true)->_bonusButtonList[std::size_t(bonus)];
    }
    std::string LastOpened() { return prefs().GetString("GAME_LAST_OPENED"); }

    bool useDailyBonus = true;
    // Index of the item built with _useBonus off; 99 matches none of the five.
    std::size_t skippedItem = 99;
};

TEST_F(DailyLoginBonus, FirstStartRemembersTheTimeAndGivesNothing) {
    Open();
    EXPECT_EQ(LastOpened(), "2026-12-29T08:00:00");
    EXPECT_FALSE(PanelShown());
    EXPECT_EQ(LogCount("Days0"), 1u);
    EXPECT_FALSE(prefs().HasKey("Total_Bonus_Given"));
}

TEST_F(DailyLoginBonus, TwentyThreeHoursLaterThereIsNoBonusAndTheClockMovesOn) {
    Open();
    clock().Advance(hours{23});
    Open();
    EXPECT_FALSE(PanelShown());
    // The count is two because the first start logs this line as well.
    EXPECT_EQ(LogCount("No time to give bonus right now"), 2u);
    // The visit is stored even though nothing was given: 08:00 plus 23 hours is 07:00 the next
    // day. The next check therefore measures from here, not from the first start.
    EXPECT_EQ(LastOpened(), "2026-12-30T07:00:00");
    clock().Advance(hours{23});
    Open();
    EXPECT_FALSE(PanelShown()) << "46 hours since the first start, but only 23 since the last";
}

TEST_F(DailyLoginBonus, TwentyFiveHoursLaterTheFirstBonusIsGivenWhenShown) {
    Open();
    clock().Advance(hours{25});
    Open();
    ASSERT_TRUE(PanelShown());
    EXPECT_EQ(LogCount("Days1"), 1u);
    // Already marked while the panel is merely shown, before any claim.
    EXPECT_EQ(prefs().GetInt("BONUS_0"), 1);
    EXPECT_EQ(prefs().GetInt("Total_Bonus_Given"), 1);
    EXPECT_EQ(LastOpened(), "2026-12-30T09:00:00");
    EXPECT_EQ(profile->Coins(), 0) << "paid only when claimed";

    BonusButton& first = ButtonOf(0);
    EXPECT_TRUE(first._bonusButton->interactable());
    EXPECT_EQ(first._bonusText->text(), "Click to avail Bonus");
    EXPECT_FALSE(ButtonOf(1)._bonusButton->interactable());
    engine.FindObjectOfType<BonusPanel_ViewPresenter>()->Avail_Bonus(first);
    EXPECT_EQ(profile->Coins(), 100);
    // Locked again after the claim, so the same button cannot be clicked for a second payment.
    EXPECT_FALSE(first._bonusButton->interactable());
}

TEST_F(DailyLoginBonus, AnUnclaimedBonusIsForfeitAndTheNextOneFollows) {
    Open();
    clock().Advance(hours{25});
    Open();
    // 30 hours is again one full day, so a second bonus falls due while the first was never
    // claimed.
    clock().Advance(hours{30});
    Open();
    ASSERT_TRUE(PanelShown());
    EXPECT_EQ(prefs().GetInt("BONUS_1"), 1);
    EXPECT_EQ(prefs().GetInt("Total_Bonus_Given"), 2);
    engine.FindObjectOfType<BonusPanel_ViewPresenter>()->Avail_Bonus(1);
    // Only the second reward is paid; the 100 of the first is not added to it.
    EXPECT_EQ(profile->Coins(), 200);
}

TEST_F(DailyLoginBonus, ItemsTheSceneDoesNotUseAreSkipped) {
    skippedItem = 0;
    Open();
    clock().Advance(hours{25});
    Open();
    EXPECT_FALSE(prefs().HasKey("BONUS_0"));
    // The first used item takes the turn, under its own index: with item 0 skipped, the key is
    // BONUS_1.
    EXPECT_EQ(prefs().GetInt("BONUS_1"), 1);
}

TEST_F(DailyLoginBonus, ClockSetBackCountsAsNoDays) {
    Open();
    // Three days back gives a negative difference, which the log shows as it is while the day
    // count stays at 0. The earlier time is still stored, so later visits are measured from the
    // corrected clock.
    clock().Advance(-hours{24 * 3});
    Open();
    EXPECT_FALSE(PanelShown());
    EXPECT_EQ(LogCount("Days0"), 2u);
    EXPECT_EQ(LogCount("Difference-3.00:00:00"), 1u);
    EXPECT_EQ(LastOpened(), "2026-12-26T08:00:00");
}

TEST_F(DailyLoginBonus, OnceEveryItemWasGivenNoBonusComesAgain) {
    // Marks all five items as given in advance, so a full day passes with nothing left to give.
    // The manager then turns its own _useDailyBonus off.
    for (int id = 0; id < 5; ++id) profile->SET_BONUS_SHOWN(id);
    Open();
    clock().Advance(hours{25});
    Open();
    EXPECT_FALSE(PanelShown());
    EXPECT_FALSE(DailyBonusManager::Instance(engine)->_useDailyBonus);
    EXPECT_FALSE(prefs().HasKey("Total_Bonus_Given"));
}

TEST_F(DailyLoginBonus, ATimeThatCannotBeReadCountsAsNowAndIsRewritten) {
    // The clock stands still through the loop, so each pass must rewrite the stored text to the
    // same 08:00. The slashed date would be a full day earlier if it were accepted, and the panel
    // would then show.
    for (const char* stored : {"yesterday", "12/28/2026 08:00:00", ""}) {
        prefs().SetString("GAME_LAST_OPENED", stored);
        Open();
        EXPECT_FALSE(PanelShown()) << stored;
        EXPECT_EQ(LastOpened(), "2026-12-29T08:00:00") << stored;
    }
    EXPECT_EQ(LogCount("DailyBonus: \"yesterday\" under GAME_LAST_OPENED is not a date and time; counting it as now"),
              1u);
}

TEST_F(DailyLoginBonus, TheStoredDelayIsReadButADayAlwaysSuffices) {
    prefs().SetInt("UNLOCK_DELAY", 5);
    prefs().SetInt("UNLOCK_ITEM_INDEX", 3);
    Open();
    auto* check = engine.FindObjectOfType<DailyBonus>();
    EXPECT_EQ(check->unlockIndex, 3);
    // The stored 5 does not survive into unlockDelay, whereas the stored index does reach
    // unlockIndex. The 25 hours below are then enough.
    EXPECT_EQ(check->unlockDelay, 1);
    clock().Advance(hours{25});
    Open();
    EXPECT_TRUE(PanelShown());
}

TEST_F(DailyLoginBonus, AMissingStoredStateReadsItsDefaults) {
    Open();
    auto* check = engine.FindObjectOfType<DailyBonus>();
    EXPECT_EQ(check->unlockIndex, 0);
    EXPECT_EQ(check->unlockDelay, 1);
}

TEST_F(DailyLoginBonus, ASceneWithoutTheDailyBonusChecksNothing) {
    useDailyBonus = false;
    Open();
    // The stored time is not written either, so the check stops before it touches the preferences.
    EXPECT_FALSE(prefs().HasKey("GAME_LAST_OPENED"));
}

}  // namespace
}  // namespace furrow::test
