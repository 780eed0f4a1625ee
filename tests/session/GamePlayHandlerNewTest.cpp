/*
 * Plays a level's session from its start to completion or failure and checks the dialogs, saved
 * progress, coins, ads and sent events. Values in prefs are stored before Build, because the
 * session reads its level while starting; the countdown begins once OkButtonClicked dismisses the
 * objective dialog. A level has one outcome: whichever of ShowGameComplete and GameOverAD comes
 * first makes the other do nothing. Tests that loop over cases create a separate SessionScene for
 * each row, and the fixture's own scene then stays unbuilt.
 */
#include "SessionFixture.h"
#include "ads/AdCallback.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/services/Application.h"
#include "platform/sdk/SentEvents.h"
#include "session/FarmLevelCamera.h"
#include "session/GamePlayHandlerNew.h"

#include <gtest/gtest.h>

namespace furrow::test {
namespace {

struct GamePlayHandlerNewTest : SessionScene, ::testing::Test {
    // Dismisses the objective dialog, which starts the countdown.
    void Play() { session->OkButtonClicked(); }
};

// --- start ------------------------------------------------------------------------

struct ActivationCase {
    int storedLevel;  // 0: no key
    int shownIndex;
};

TEST_F(GamePlayHandlerNewTest, OnlyTheCurrentLevelAndItsMissionAreShown) {
    for (const ActivationCase c : {ActivationCase{3, 3}, ActivationCase{0, 1}}) {
        SCOPED_TRACE(c.storedLevel);
        SessionScene scene;
        // Zero leaves the key out, which is how the default of level 1 gets tested.
        if (c.storedLevel) scene.prefs().SetInt("CurrentLevel", c.storedLevel);
        GamePlayHandlerNew& s = scene.Build();
        for (int i = 0; i < 10; ++i) {
            // The level number is used directly as the index, so level 3 shows entry 3 and not the
            // third entry.
            EXPECT_EQ(scene.Shown(s.Levels[i]), i == c.shownIndex) << "level " << i;
            EXPECT_EQ(scene.Shown(s.Missions[i]), i == c.shownIndex) << "mission " << i;
        }
        EXPECT_EQ(s.currentLevel, c.shownIndex);
    }
}

TEST_F(GamePlayHandlerNewTest, ALevelWithoutAnEntryShowsNothingAndSaysSo) {
    // Past the end of the ten entries. The session has to report this once for each list instead
    // of reading beyond it.
    prefs().SetInt("CurrentLevel", 12);
    GamePlayHandlerNew& s = Build();
    for (int i = 0; i < 10; ++i) EXPECT_FALSE(Shown(s.Levels[i]) || Shown(s.Missions[i])) << i;
    EXPECT_EQ(Lines("GamePlayHandlerNew: no Levels entry for CurrentLevel 12 (10 entries)"), 1);
    EXPECT_EQ(Lines("GamePlayHandlerNew: no Missions entry for CurrentLevel 12 (10 entries)"), 1);
}

TEST_F(GamePlayHandlerNewTest, HandlMissionReadsTheLevelAfresh) {
    prefs().SetInt("CurrentLevel", 2);
    GamePlayHandlerNew& s = Build();
    prefs().SetInt("CurrentLevel", 5);
    s.HandlMission();
    EXPECT_TRUE(Shown(s.Missions[5]));
    EXPECT_FALSE(Shown(s.Missions[2]));
    // Only the mission follows the new number; the level chosen at the start stays on.
    EXPECT_TRUE(Shown(s.Levels[2]));
}

TEST_F(GamePlayHandlerNewTest, TheStartEventGoesHalfASecondOfGameTimeAfterCreation) {
    prefs().SetInt("CurrentLevel", 3);
    Build();
    engine.SetTimeScale(0.5f);
    // At half speed this is 0.45 s of game time, just short of the half second. The next 0.2 s
    // bring it to 0.55.
    RunFor(0.9);
    // The event name has no space between the number and the word, and the match depends on that.
    EXPECT_EQ(SentEvents(engine, "level 3started", "started"), 0u);
    RunFor(0.2);
    EXPECT_EQ(SentEvents(engine, "level 3started", "started"), 1u);
}

TEST_F(GamePlayHandlerNewTest, TheCoinLabelShowsTheStoredCoinsAndFollowsWrites) {
    GamePlayHandlerNew& s = Build();
    RunFor(0.02);
    EXPECT_EQ(s.coinsText->text(), "0");
    EXPECT_EQ(s.Coins(), 0);
    // A negative amount is stored and shown as it is, not raised to zero.
    s.SetCoins(-40);
    EXPECT_EQ(prefs().GetInt("Coins"), -40);
    EXPECT_EQ(s.coinsText->text(), "-40");
}

// --- countdown ----------------------------------------------------------------------

struct CountdownCase {
    float start;
    const char* afterOneTick;
};

TEST_F(GamePlayHandlerNewTest, EachTickShowsMinutesAndSeconds) {
    // The label shows the time after the second has been taken off: 125 becomes 124, which is
    // 02:04. From 1 the first tick reaches zero and fails the level.
    const CountdownCase cases[] = {{125, "02:04"}, {61, "01:00"}, {60, "00:59"}, {9, "00:08"}, {1, "00:00"}};
    for (const CountdownCase& c : cases) {
        SCOPED_TRACE(c.start);
        SessionScene scene;
        GamePlayHandlerNew& s = scene.Build(c.start);
        s.OkButtonClicked();
        scene.RunFor(1.01);
        EXPECT_EQ(s.TimeText->text(), c.afterOneTick);
        EXPECT_EQ(scene.Shown(s.GameFailDialogue), c.start == 1);
    }
    // Minutes run on past 99 instead of turning into hours: 6000 / 60 = 100.
    EXPECT_EQ(GamePlayHandlerNew::FormatTime(6000), "100:00");
}

TEST_F(GamePlayHandlerNewTest, TheCountdownStartsWithTheObjectiveDialogsOkAndFailsAtZero) {
    GamePlayHandlerNew& s = Build(3);
    engine.SetTimeScale(0);
    RunFor(5);
    EXPECT_EQ(s.Timer, 3);
    Play();
    EXPECT_FALSE(Shown(s.ObjectiveDialogue));
    // Dismissing the dialog sets the time scale back to 1, which the countdown needs because it
    // runs on game time.
    EXPECT_EQ(engine.time().timeScale, 1);
    // Two ticks have passed at 2.9 s; the third, which ends the level, falls within the next 0.2
    // s.
    RunFor(2.9);
    EXPECT_FALSE(Shown(s.GameFailDialogue));
    RunFor(0.2);
    EXPECT_TRUE(Shown(s.GameFailDialogue));
    EXPECT_FALSE(Shown(s.TimeBar));
    EXPECT_EQ(s.TimeText->text(), "00:00");
    EXPECT_EQ(Lines("over ad"), 1);
    EXPECT_EQ(InterstitialRequests(), 1);
    // The failure does not freeze the game, and the countdown is over.
    EXPECT_EQ(engine.time().timeScale, 1);
    // Long enough for the countdown to run out a second time if it had been left going.
    RunFor(3);
    EXPECT_EQ(Lines("over ad"), 1);
}

TEST_F(GamePlayHandlerNewTest, ACountdownWithAFractionStillEndsAtZero) {
    GamePlayHandlerNew& s = Build(2.5f);
    Play();
    RunFor(2.01);
    // Two ticks leave 0.5 s, which is shown as one second so that the label does not read zero
    // while time remains.
    EXPECT_EQ(s.TimeText->text(), "00:01");
    EXPECT_FALSE(Shown(s.GameFailDialogue));
    RunFor(1);
    // The third tick would take 0.5 to -0.5. The level has to end there even though the timer does
    // not hit zero exactly.
    EXPECT_TRUE(Shown(s.GameFailDialogue));
    EXPECT_EQ(s.TimeText->text(), "00:00");
}

TEST_F(GamePlayHandlerNewTest, TheCountdownRunsOnGameTime) {
    GamePlayHandlerNew& s = Build(10);
    Play();
    // Set after Play, since dismissing the dialog resets the scale to 1. At half speed 3.9 s give
    // one tick and 4.1 s give two.
    engine.SetTimeScale(0.5f);
    RunFor(3.9);
    EXPECT_EQ(s.Timer, 9);
    RunFor(0.2);
    EXPECT_EQ(s.Timer, 8);
}

// --- completion ---------------------------------------------------------------------

struct CompletionCase {
    const char* name;
    int level;       // 0: no "CurrentLevel" key
    int totalLocks;  // 0: no "totalLocks" key
    int nextLevel, locksAfter, cash;
    int completedBefore;  // 0: no "CompletedLevels" key
    // Completing a level sets its bit and keeps the others: 0b1110 holds levels 1 to 3, and adding
    // bit 4 gives 0b11110.
    int completedAfter;   // bit n for level n
};

TEST_F(GamePlayHandlerNewTest, CompletionAdvancesPaysAndUnlocks) {
    // The cash is 500 times the level, so level 4 pays 2000. The unlock count rises to level + 1
    // but does not fall, so 6 stays 6 after level 4. After level 9 the current level stays at 9
    // while the count still goes to 10.
    const CompletionCase cases[] = {
        {"level 4 of 6 unlocked", 4, 6, 5, 6, 2000, 0b1110, 0b11110},
        {"level 9, the last", 9, 9, 9, 10, 4500, 0b10, 0b1000000010},
        {"level 1 on a fresh profile", 0, 0, 2, 2, 500, 0, 0b10},
    };
    for (const CompletionCase& c : cases) {
        SCOPED_TRACE(c.name);
        SessionScene scene;
        if (c.level) scene.prefs().SetInt("CurrentLevel", c.level);
        if (c.totalLocks) scene.prefs().SetInt("totalLocks", c.totalLocks);
        const int cashBefore = c.level ? 100 : 0;  // a fresh profile has no cash key either
        if (c.level) scene.prefs().SetInt("UserCash", cashBefore);
        if (c.completedBefore) scene.prefs().SetInt("CompletedLevels", c.completedBefore);
        // No time is run here, so progress, cash and the event have to be written within the call,
        // without waiting for the dialog.
        scene.Build().ShowGameComplete();
        EXPECT_EQ(scene.prefs().GetInt("CurrentLevel"), c.nextLevel);
        EXPECT_EQ(scene.prefs().GetInt("totalLocks"), c.locksAfter);
        EXPECT_EQ(scene.prefs().GetInt("UserCash"), cashBefore + c.cash);
        EXPECT_EQ(scene.session->reward, c.cash);
        EXPECT_EQ(scene.prefs().GetInt("CompletedLevels"), c.completedAfter);
        const std::string event = "level " + std::to_string(c.level ? c.level : 1) + "completed";
        EXPECT_EQ(SentEvents(scene.engine, event, "completed"), 1u);
    }
}

TEST_F(GamePlayHandlerNewTest, TheCompletionDialogFollowsThreeAndAHalfSecondsOfGameTime) {
    GamePlayHandlerNew& s = Build(100);
    Play();
    engine.SetTimeScale(0.5f);
    s.ShowGameComplete();
    // At half speed 6.9 s are 3.45 s of game time, just before the dialog; 7.1 s are 3.55 s, just
    // after it.
    RunFor(6.9);
    EXPECT_FALSE(Shown(s.GameCompleteDialogue));
    RunFor(0.2);
    EXPECT_TRUE(Shown(s.GameCompleteDialogue));
    // Completion freezes the game once the dialog is up, unlike a failure, which leaves the time
    // scale at 1.
    EXPECT_EQ(engine.time().timeScale, 0);
    EXPECT_FALSE(Shown(s.TimeBar));
    EXPECT_EQ(Lines("complete ad"), 1);
    EXPECT_EQ(InterstitialRequests(), 1);
}

TEST_F(GamePlayHandlerNewTest, AnAdFreePlayerGetsNoInterstitialAtEitherEnd) {
    for (bool complete : {true, false}) {
        SessionScene scene;
        scene.prefs().SetInt("No_Ads", 1);
        GamePlayHandlerNew& s = scene.Build();
        complete ? s.ShowGameComplete() : s.GameOverAD();
        scene.RunFor(4);
        // The log line still appears for a player without ads; it is the interstitial request that
        // has to be left out.
        EXPECT_EQ(scene.Lines(complete ? "complete ad" : "over ad"), 1);
        EXPECT_EQ(scene.InterstitialRequests(), 0);
    }
}

TEST_F(GamePlayHandlerNewTest, TwoCompletionsPayOnce) {
    prefs().SetInt("CurrentLevel", 2);
    GamePlayHandlerNew& s = Build();
    s.ShowGameComplete();
    // The first call has already moved the level on to 3, so a second payout would add 1500 and
    // advance to level 4.
    s.ShowGameComplete();
    RunFor(4);
    EXPECT_EQ(prefs().GetInt("UserCash"), 1000);
    EXPECT_EQ(prefs().GetInt("CurrentLevel"), 3);
    EXPECT_EQ(Lines("complete ad"), 1);
}

TEST_F(GamePlayHandlerNewTest, AVehicleUnlockIsWrittenOncePerRun) {
    prefs().SetInt("CurrentLevel", 3);
    Build().ShowGameComplete();
    EXPECT_EQ(prefs().GetInt("Bus2UnLocked"), 1);
    // A second session of the same run, on a profile reset by hand.
    engine.Destroy(session->gameObject());
    // Lets the destruction take effect before a new session is built in the same engine.
    RunFor(0.02);
    prefs().SetInt("Bus2UnLocked", 0);
    prefs().SetInt("CurrentLevel", 3);
    Build().ShowGameComplete();
    // The record that this vehicle was unlocked outlives the session, so the second completion
    // leaves the reset value at 0.
    EXPECT_EQ(prefs().GetInt("Bus2UnLocked"), 0);
}

struct UnlockCase {
    int level;
    const char* key;
};

TEST_F(GamePlayHandlerNewTest, LevelsThreeFiveAndSevenUnlockAVehicleEach) {
    // Level 4 has no vehicle, and for it none of the three keys may appear. For the other levels
    // the two keys that do not belong are checked as well.
    for (const UnlockCase c : {UnlockCase{3, "Bus2UnLocked"}, UnlockCase{5, "Bus3UnLocked"},
                               UnlockCase{7, "Bus4UnLocked"}, UnlockCase{4, nullptr}}) {
        SCOPED_TRACE(c.level);
        SessionScene scene;
        scene.prefs().SetInt("CurrentLevel", c.level);
        scene.Build().ShowGameComplete();
        for (const char* key : {"Bus2UnLocked", "Bus3UnLocked", "Bus4UnLocked"})
            EXPECT_EQ(scene.prefs().HasKey(key), c.key != nullptr && std::string(key) == c.key) << key;
    }
}

// --- one outcome per level ------------------------------------------------------

TEST_F(GamePlayHandlerNewTest, NoFailureShowsOverACompletedLevel) {
    GamePlayHandlerNew& s = Build(3);
    Play();
    RunFor(1.5);
    s.ShowGameComplete();
    s.GameOverAD();  // a failure trigger inside the 3.5 s
    RunFor(4);
    EXPECT_TRUE(Shown(s.GameCompleteDialogue));
    // Resume under the completion dialog lets game time run past the countdown's end.
    engine.SetTimeScale(1);
    // The countdown had 1.5 s left at completion, so five seconds would bring it to zero if
    // completion had not ended it.
    RunFor(5);
    EXPECT_FALSE(Shown(s.GameFailDialogue));
    EXPECT_EQ(Lines("over ad"), 0);
    // The single request belongs to the completion; a second would mean the failure had asked for
    // one too.
    EXPECT_EQ(InterstitialRequests(), 1);
    EXPECT_EQ(prefs().GetInt("UserCash"), 500);
}

TEST_F(GamePlayHandlerNewTest, ACompletionAfterAFailurePaysNothing) {
    GamePlayHandlerNew& s = Build();
    s.GameOverAD();
    s.GameOverAD();
    s.ShowGameComplete();
    RunFor(4);
    EXPECT_EQ(Lines("over ad"), 1);
    EXPECT_EQ(InterstitialRequests(), 1);
    EXPECT_FALSE(Shown(s.GameCompleteDialogue));
    // Missing keys, not just unchanged values: a completion that comes too late writes no cash,
    // level or unlock count.
    EXPECT_FALSE(prefs().HasKey("UserCash"));
    EXPECT_FALSE(prefs().HasKey("CurrentLevel"));
    EXPECT_FALSE(prefs().HasKey("totalLocks"));
}

// --- dialogs, video, back key ------------------------------------------------

TEST_F(GamePlayHandlerNewTest, TheFuelIconOpensTheFuelDialog) {
    GamePlayHandlerNew& s = Build();
    s.petrolIconClicked();
    EXPECT_TRUE(Shown(s.FuelDialogue));
}

TEST_F(GamePlayHandlerNewTest, AVideoWithoutAFarmCameraStillPaysAThousandCoins) {
    prefs().SetInt("UserCash", 70);
    prefs().SetInt("Coins", 5);
    GamePlayHandlerNew& s = Build();
    s.CashReward();
    EXPECT_EQ(prefs().GetInt("Coins"), 1005);
    EXPECT_EQ(s.coinsText->text(), "1005");
    // Coins and UserCash are separate balances, and the video pays into the first.
    EXPECT_EQ(prefs().GetInt("UserCash"), 70);
}

// A farm camera as the session knows it: through the interface it registers.
class PayingCamera : public Component, public FarmLevelCamera {
    FURROW_COMPONENT(PayingCamera)
public:
    // Registration follows the enabled state, so disabling the component hands the reward back to
    // the session.
    void OnEnable() override { FarmLevelCamera::Register(*this); }
    void OnDisable() override { FarmLevelCamera::Unregister(*this); }
    // Counts the call without paying any coins, so that a change in the stored coins can only come
    // from the session.
    void PayVideoReward() override { ++paid; }
    GameObject* HarvesterSpot() const override { return nullptr; }
    int paid = 0;
};

TEST_F(GamePlayHandlerNewTest, TheRegisteredFarmCameraPaysTheVideoWhileItIsEnabled) {
    prefs().SetInt("Coins", 5);
    GamePlayHandlerNew& s = Build();
    auto* camera = engine.CreateObject("Camera").AddComponent<PayingCamera>();
    s.CashReward();
    EXPECT_EQ(camera->paid, 1);
    EXPECT_EQ(prefs().GetInt("Coins"), 5) << "the camera pays, not the session as well";
    camera->SetEnabled(false);
    s.CashReward();
    EXPECT_EQ(camera->paid, 1);
    // With the camera unregistered the session pays the 1000 coins itself: 5 + 1000 = 1005.
    EXPECT_EQ(prefs().GetInt("Coins"), 1005);
}

TEST_F(GamePlayHandlerNewTest, ARewardArrivingAfterTheSessionIsGoneCreditsNothing) {
    GamePlayHandlerNew& s = Build();
    // The callback exactly as the video request hands it to the ad facade.
    AdCallback reward(s, [&s] { s.CashReward(); });
    engine.Destroy(s.gameObject());
    RunFor(0.02);
    EXPECT_FALSE(reward.Run());
    EXPECT_FALSE(prefs().HasKey("Coins"));
}

struct BackKeyCase {
    RuntimePlatform platform;
    bool quits;
};

TEST_F(GamePlayHandlerNewTest, TheBackKeyQuitsOnAndroidAndInTheEditorOnly) {
    for (const BackKeyCase c :
         {BackKeyCase{RuntimePlatform::Android, true}, BackKeyCase{RuntimePlatform::WindowsEditor, true},
          BackKeyCase{RuntimePlatform::Linux, false}}) {
        SCOPED_TRACE(PlatformName(c.platform));
        SessionScene scene;
        // Set before the session is built, so the platform is in place from its first step.
        scene.engine.Service<Application>().SetPlatform(c.platform);
        scene.Build();
        scene.RunFor(0.02);
        scene.engine.input().Press(KeyCode::Escape);
        scene.RunFor(0.02);
        // Quitting shows up as a request on the engine, which lets the test go on to the next
        // platform.
        EXPECT_EQ(scene.engine.quitRequested(), c.quits);
    }
}

}  // namespace
}  // namespace furrow::test
