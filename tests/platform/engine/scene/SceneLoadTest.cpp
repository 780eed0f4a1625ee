/*
 * Checks when component hooks run as scenes come and go, and what happens when a load fails. The
 * scenes are either written inline and added with AddTextScene, or taken from the fixture build
 * list. SceneProbe components write their hooks to the engine's SceneJournal, and the tests
 * compare those lines in order, clearing the journal first when just the lines of a later step
 * matter.
 */
#include "SceneTestTypes.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/scene/BuildList.h"
#include "platform/engine/scene/SceneLoader.h"
#include "platform/text/Expected.h"

#include <gtest/gtest.h>

namespace furrow::test {
namespace {

using Lines = std::vector<std::string>;

// The lambda captures copies of the name and text because it runs when the scene is loaded, after
// this function has returned.
void AddTextScene(Engine& engine, const std::string& name, std::string text) {
    engine.scenes().AddScene(name, [name, text](Engine& e) { return PrepareSceneText(e, text, name + ".json"); });
}

TEST(SceneLoad, AwakeAndOnEnableRunInFileOrderAndStartBeforeTheFirstUpdate) {
    Engine engine;
    engine.log().SetEcho(false);
    // B is a child of C but comes first in the file; D starts inactive.
    AddTextScene(engine, "Order", R"({"objects": [
        {"id": 1, "name": "A", "components": [{"type": "SceneProbe"}]},
        {"id": 2, "name": "B", "parent": 3, "components": [{"type": "SceneProbe"}]},
        {"id": 3, "name": "C", "components": [{"type": "SceneProbe"}, {"type": "SceneProbe", "enabled": false}]},
        {"id": 4, "name": "D", "active": false, "components": [{"type": "SceneProbe"}]}]})");
    ASSERT_TRUE(engine.scenes().LoadSceneNow("Order"));
    const Lines& journal = engine.Service<SceneJournal>().lines;
    // Both probes on C write under the same object name. The second is disabled, so it adds the
    // last C.Awake but no OnEnable, and D, being inactive, writes nothing.
    EXPECT_EQ(journal, (Lines{"A.Awake", "A.OnEnable", "B.Awake", "B.OnEnable", "C.Awake", "C.OnEnable", "C.Awake"}));
    engine.Tick(1.0 / 60);
    // Skips the seven lines checked above. The disabled probe on C gets no Start, which is why C
    // appears once.
    EXPECT_EQ(Lines(journal.begin() + 7, journal.end()), (Lines{"A.Start", "B.Start", "C.Start"}));
}

TEST(SceneLoad, PersistentObjectsSurviveALoadAndTheRestIsTornDown) {
    Engine engine;
    engine.log().SetEcho(false);
    ASSERT_TRUE(LoadBuildList(engine, SceneFixtures() + "/data"));
    ASSERT_TRUE(engine.scenes().LoadSceneNow(0));
    EXPECT_EQ(engine.scenes().activeScene().name, "Menu");
    engine.Tick(1.0 / 60);
    GameObject* keeper = engine.Find("Keeper");
    ASSERT_NE(keeper, nullptr);
    EXPECT_TRUE(keeper->persistent());
    auto& journal = engine.Service<SceneJournal>().lines;
    // Cleared so that front() below is the first line written by the change of scene.
    journal.clear();

    ASSERT_TRUE(engine.scenes().LoadSceneNow("Farm"));
    EXPECT_EQ(engine.Find("Keeper"), keeper);
    EXPECT_EQ(engine.Find("Menu"), nullptr);
    EXPECT_NE(engine.Find("Farm"), nullptr);
    EXPECT_EQ(journal.front(), "Menu.OnDisable");
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "Keeper.OnDisable"), 0);
    EXPECT_TRUE(keeper->GetComponent<SceneProbe>()->isActiveAndEnabled());
    EXPECT_EQ(engine.scenes().activeScene().buildIndex, 1);
}

TEST(SceneLoad, ALoadRequestedDuringAFrameHappensAtItsEnd) {
    Engine engine;
    engine.log().SetEcho(false);
    AddTextScene(engine, "One", R"({"objects": [{"id": 1, "name": "Caller",
        "components": [{"type": "SceneProbe", "fields": {"loadOnUpdate": "Two"}}]}]})");
    AddTextScene(engine, "Two",
                 R"({"objects": [{"id": 1, "name": "Arrival", "components": [{"type": "SceneProbe"}]}]})");
    ASSERT_TRUE(engine.scenes().LoadSceneNow("One"));
    auto& journal = engine.Service<SceneJournal>().lines;
    journal.clear();
    engine.Tick(1.0 / 60);
    // One Tick holds the whole change. The load requested in Update is still pending in
    // LateUpdate, where One is still active; after that Caller is disabled and Arrival wakes.
    // Arrival.Start is absent because it does not run within this Tick.
    EXPECT_EQ(journal, (Lines{"Caller.Start", "Caller.requested a load in One", "Caller.LateUpdate in One",
                              "Caller.OnDisable", "Arrival.Awake", "Arrival.OnEnable"}));
    EXPECT_EQ(engine.scenes().activeScene().name, "Two");
    EXPECT_FALSE(engine.scenes().loadPending());
}

TEST(SceneLoad, BuildListNamesScenesInOrderAndABrokenOneIsReported) {
    Engine engine;
    engine.log().SetEcho(false);
    ASSERT_TRUE(LoadBuildList(engine, SceneFixtures() + "/data"));
    EXPECT_EQ(engine.scenes().NameAt(0), "Menu");
    EXPECT_EQ(engine.scenes().IndexOf("Broken"), 2);
    ASSERT_TRUE(engine.scenes().LoadSceneNow("Menu"));
    const Expected<void, Faults> broken = engine.scenes().LoadSceneNow(2);
    EXPECT_FALSE(broken);
    EXPECT_EQ(broken.faults().front(),
              SceneFixtures() +
                  "/data/scenes/Broken.json: objects[0].components[0].fields.level: expected an int, got string");
    // The failed load leaves the earlier scene active.
    EXPECT_EQ(engine.scenes().activeScene().name, "Menu");

    // A separate engine is used so that the scenes already added above play no part in the
    // missing-list case.
    Engine missing;
    missing.log().SetEcho(false);
    const Expected<> none = LoadBuildList(missing, "/nonexistent");
    EXPECT_EQ(none.error(),
              "/nonexistent/scenes/build.json: cannot be read: No such file or directory; no scenes are known");
}

}  // namespace
}  // namespace furrow::test
