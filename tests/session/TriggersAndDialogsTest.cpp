/*
 * Checks how trigger volumes and dialog buttons drive a running session. LevelScene registers a
 * menu and a level, loads the level and keeps pointers to its handlers; Enter stands in for
 * physics, and RunFor lets frames pass so that countdowns and scene loads take effect. Loading the
 * level again rebuilds the session and replaces those pointers, so a test must not use the old
 * ones after a scene change.
 */
#include "SessionFixture.h"
#include "core/MenuReturn.h"
#include "platform/engine/animation/Animation.h"
#include "platform/engine/audio/Audio.h"
#include "platform/engine/navigation/NavMeshAgent.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/scene/SceneManager.h"
#include "platform/text/Expected.h"
#include "session/GameCompleteScript.h"
#include "session/GameFailHandler.h"
#include "session/PauseDialogueHandler.h"
#include "session/StoneTrigger.h"
#include "session/TargetDestinationScript.h"

#include <gtest/gtest.h>

namespace furrow::test {
namespace {

// A session scene in a build list with a menu, so buttons can load scenes.
struct LevelScene : SessionScene {
    LevelScene() {
        engine.scenes().AddScene(
            "MyMenu", [](Engine&) -> Expected<ScenePopulate, Faults> { return ScenePopulate([](Engine&) {}); });
        // The callback captures this and runs on each load of the level, so the object must stay
        // at one address while its engine is in use.
        engine.scenes().AddScene("Level", [this](Engine&) -> Expected<ScenePopulate, Faults> {
            return ScenePopulate([this](Engine&) {
                ++levelLoads;
                Build(30);
                pause = engine.CreateObject("Pause").AddComponent<PauseDialogueHandler>();
                pause->PauseDialogue = Hidden("PauseDialogue");
                finish = engine.CreateObject("Finish").AddComponent<GameCompleteScript>();
                fail = engine.CreateObject("Ditch").AddComponent<GameFailHandler>();
            });
        });
        EXPECT_TRUE(engine.scenes().LoadSceneNow("Level"));
        RunFor(0.02);
    }
    // Something with that tag drives into the trigger, as a physics step reports it.
    void Enter(Component& trigger, const std::string& tag) {
        // Each call makes a new visitor, so two entries with one tag come from two objects. The
        // message goes straight to the trigger's components; the colliders need not overlap.
        GameObject& other = engine.CreateObject(tag + "Visitor");
        other.SetTag(tag);
        Collider& collider = *other.AddComponent<BoxCollider>();
        engine.SendToComponents(trigger.gameObject(), "OnTriggerEnter",
                                [&](Component& c) { c.OnTriggerEnter(collider); });
    }
    std::string scene() { return engine.scenes().activeScene().name; }

    int levelLoads = 0;
    PauseDialogueHandler* pause = nullptr;
    GameCompleteScript* finish = nullptr;
    GameFailHandler* fail = nullptr;
};

// LevelScene is the first base, so the level is loaded before the test body starts, and googletest
// builds a fresh fixture for each test.
struct TriggersAndDialogs : LevelScene, ::testing::Test {};

TEST_F(TriggersAndDialogs, TheFinishLineCompletesOnceAndOnlyForThePlayer) {
    for (const char* tag : {"Trolly", "Plow", "Untagged"}) Enter(*finish, tag);
    EXPECT_FALSE(session->isComp);
    Enter(*finish, "Player");
    Enter(*finish, "Player");
    EXPECT_TRUE(session->isComp);
    // The finish line's own flag stays false after both entries; completion shows in the session's
    // isComp.
    EXPECT_FALSE(finish->iscomp);
    EXPECT_EQ(prefs().GetInt("UserCash"), 500);
}

TEST_F(TriggersAndDialogs, TheFailureVolumeFailsOnceAndOnlyForThePlayer) {
    Enter(*fail, "Trailer");
    EXPECT_FALSE(Shown(session->GameFailDialogue));
    Enter(*fail, "Player");
    EXPECT_TRUE(Shown(session->GameFailDialogue));
    EXPECT_FALSE(fail->isFail);
    // A second failure volume fires too, but the level has already ended.
    GameFailHandler* other = engine.CreateObject("Ditch2").AddComponent<GameFailHandler>();
    RunFor(0.02);
    Enter(*other, "Player");
    EXPECT_FALSE(other->isFail);
    EXPECT_EQ(Lines("over ad"), 1);
}

TEST_F(TriggersAndDialogs, TheFinishLineReadsTheLevelWithDefaultOneAndKeepsItsOwnUnlockFlags) {
    EXPECT_EQ(finish->currentLevel, 1);
    prefs().SetInt("CurrentLevel", 3);
    session->currentLevel = 3;
    session->UnlockBus();
    // Clearing the pref after the session's unlock tells the two flags apart. The first call on
    // finish still writes 1, so it does not share the session's flag; its second call leaves the 0
    // alone, so it remembers its own.
    prefs().SetInt("Bus2UnLocked", 0);
    finish->Start();
    EXPECT_EQ(finish->currentLevel, 3);
    finish->UnlockBus();
    EXPECT_EQ(prefs().GetInt("Bus2UnLocked"), 1);
    prefs().SetInt("Bus2UnLocked", 0);
    finish->UnlockBus();
    EXPECT_EQ(prefs().GetInt("Bus2UnLocked"), 0);
}

TEST_F(TriggersAndDialogs, NextOpensTheLevelSelectionWithoutAnAdAndHomeAsksForOne) {
    prefs().SetInt("No_Ads", 1);
    finish->NextButtonClicked();
    RunFor(0.02);
    EXPECT_EQ(scene(), "MyMenu");
    EXPECT_TRUE(engine.Service<MenuReturn>().comingFromNextScreen);
    EXPECT_EQ(InterstitialRequests(), 0);
    // Next has left for the menu, so the level is loaded again to get a new finish object for the
    // Home click.
    ASSERT_TRUE(engine.scenes().LoadSceneNow("Level"));
    RunFor(0.02);
    // The facade itself keeps an ad-free player free of it.
    finish->HomeButtonClicked();
    RunFor(0.02);
    EXPECT_EQ(scene(), "MyMenu");
    // No_Ads is still 1 here, yet the count is 1: it counts calls to the facade, not ads shown.
    EXPECT_EQ(InterstitialRequests(), 1);
}

struct ButtonCase {
    const char* name;
    void (*click)(LevelScene&);
    float timeScale;  // the failure dialog leaves the time scale alone
    bool dialogShown;
    bool asksForAd;
    const char* sceneAfter;
    int levelLoads;
};

TEST_F(TriggersAndDialogs, DialogButtonsSetTimeAsksForAdsAndLoadScenes) {
    const ButtonCase cases[] = {
        {"pause", [](LevelScene& t) { t.pause->PauseButtonClicked(); }, 0, true, true, "Level", 1},
        {"resume", [](LevelScene& t) { t.pause->ResumeButtonClicked(); }, 1, false, false, "Level", 1},
        {"restart", [](LevelScene& t) { t.pause->RestartButtonClicked(); }, 1, false, true, "Level", 2},
        {"home", [](LevelScene& t) { t.pause->HomeButtonClicked(); }, 1, false, true, "MyMenu", 1},
        {"fail home", [](LevelScene& t) { t.fail->HomeButtonClicked(); }, 0, false, true, "MyMenu", 1},
        {"fail restart", [](LevelScene& t) { t.fail->RestartButtonClicked(); }, 0, false, true, "Level", 2},
    };
    for (const ButtonCase& c : cases) {
        for (bool adFree : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (adFree ? " ad-free" : ""));
            // A fresh scene for each of the 6 x 2 runs. Its constructor has already loaded the
            // level once, so levelLoads stays 1 for a button that remains in the level or goes to
            // the menu, and becomes 2 for a restart.
            LevelScene t;
            t.prefs().SetInt("No_Ads", adFree ? 1 : 0);
            t.engine.SetTimeScale(0);  // paused before the click
            t.engine.Service<Audio>().SetVolume(0.25f);
            c.click(t);
            // The dialog is read before time runs, since a scene change during the run may take
            // the pause object away.
            EXPECT_EQ(t.Shown(t.pause->PauseDialogue), c.dialogShown);
            EXPECT_EQ(t.InterstitialRequests(), c.asksForAd && !adFree ? 1 : 0);
            // This is real time, so a pending load goes through even in the rows where the time
            // scale stays 0.
            t.RunFor(0.02);
            EXPECT_EQ(t.engine.time().timeScale, c.timeScale);
            EXPECT_EQ(t.scene(), c.sceneAfter);
            EXPECT_EQ(t.levelLoads, c.levelLoads);
            if (std::string(c.name) == "resume") {
                EXPECT_EQ(t.engine.Service<Audio>().volume(), 1);
            }
        }
    }
}

TEST_F(TriggersAndDialogs, TheCountdownStandsStillWhilePaused) {
    session->OkButtonClicked();
    RunFor(1.1);
    // The timer starts at 30 and has lost one tick after 1.1 s. The 5 s of pause do not count, and
    // the last second brings the running time to 2.1 s, two ticks in all, hence 28.
    EXPECT_EQ(session->Timer, 29);
    pause->PauseButtonClicked();
    RunFor(5);
    EXPECT_EQ(session->Timer, 29);
    pause->ResumeButtonClicked();
    RunFor(1);
    EXPECT_EQ(session->Timer, 28);
}

TEST_F(TriggersAndDialogs, StonesShowWhenThePlayerDrivesInAndStay) {
    GameObject& stones = engine.CreateObject("Stones");
    StoneTrigger* trigger = engine.CreateObject("StoneTrigger").AddComponent<StoneTrigger>();
    trigger->Stones = &stones;
    // The test does not hide the stones itself; they are inactive once the trigger has had this
    // first run.
    RunFor(0.02);
    EXPECT_FALSE(stones.activeSelf());
    Enter(*trigger, "Trolly");
    EXPECT_FALSE(stones.activeSelf());
    Enter(*trigger, "Player");
    RunFor(1);
    EXPECT_TRUE(stones.activeSelf());
}

TEST_F(TriggersAndDialogs, TheFigureWalksToItsTargetStopsAtTheRampAndLeavesWhenTouched) {
    GameObject& target = engine.CreateObject("Target");
    target.transform().SetPosition({20, 0, 0});
    GameObject& figure = engine.CreateObject("Figure");
    TargetDestinationScript* walker = nullptr;
    {
        Engine::ConstructionScope scope(engine);
        figure.AddComponent<NavMeshAgent>();
        Animation* clips = figure.AddComponent<Animation>();
        clips->SetClip("walk");
        walker = figure.AddComponent<TargetDestinationScript>();
        walker->targetPos = &target;
    }
    EXPECT_EQ(TargetDestinationScript::instance(engine), walker);
    RunFor(1);
    const float walked = figure.transform().position().x;
    EXPECT_GT(walked, 1);
    Enter(*walker, "Ramp");
    EXPECT_TRUE(figure.GetComponent<NavMeshAgent>()->isStopped());
    RunFor(1);
    // A further second with the same x shows that the stop holds. The ramp leaves the figure
    // active; the player's touch is what deactivates it.
    EXPECT_FLOAT_EQ(figure.transform().position().x, walked);
    EXPECT_TRUE(figure.activeSelf());
    Enter(*walker, "Player");
    EXPECT_FALSE(figure.activeSelf());
}

}  // namespace
}  // namespace furrow::test
