/*
 * Checks where the gameplay manager's selectLevel comes from once frames run: the stored
 * "CurrentLevelNo" or the value already on the component. The fixture installs a counting store
 * that holds level 4, and each test adds the manager with 7, so the number left at the end shows
 * which source won. A test that wants a profile adds the _DataManager object before the manager.
 */
#include "CountingPreferenceStore.h"
#include "SceneTestSupport.h"
#include "core/_DataManager.h"
#include "core/_GameplayManager.h"
#include "platform/engine/objects/GameObject.h"

#include <gtest/gtest.h>

namespace furrow::test {
namespace {

struct _GameplayManagerStart : ::testing::Test {
    _GameplayManagerStart() : store(CountingPreferenceStore::InstallIn(engine)) {
        engine.log().SetEcho(false);
        store.SetInt("CurrentLevelNo", 4);
    }
    _GameplayManager& AddManager(bool debugMode, int editorLevel) {
        auto* m = engine.CreateObject("Gameplay").AddComponent<_GameplayManager>();
        // These are set after AddComponent has returned, so the tests rely on the manager reading
        // them in a later frame.
        m->Debug_Mode = debugMode;
        m->selectLevel = editorLevel;
        return *m;
    }
    // The engine has to be declared before store: members are initialised in declaration order,
    // and store's initialiser uses the engine.
    Engine engine;
    CountingPreferenceStore& store;
};

TEST_F(_GameplayManagerStart, OutsideDebugModeTakesTheProfileLevel) {
    engine.CreateObject("Profile").AddComponent<_DataManager>();
    _GameplayManager& m = AddManager(false, 7);
    EXPECT_EQ(_GameplayManager::Instance(engine), &m);
    RunSeconds(engine, 0.02);
    EXPECT_EQ(m.selectLevel, 4);
    EXPECT_TRUE(engine.log().Contains("This is not a debug mode"));
}

// "CurrentLevelNo" reads as 0 when the profile has never stored it, not as level 1.
TEST_F(_GameplayManagerStart, AMissingProfileLevelReadsAsZero) {
    store.DeleteKey("CurrentLevelNo");
    engine.CreateObject("Profile").AddComponent<_DataManager>();
    _GameplayManager& m = AddManager(false, 7);
    RunSeconds(engine, 0.02);
    EXPECT_EQ(m.selectLevel, 0);
}

TEST_F(_GameplayManagerStart, DebugModeKeepsTheSceneValueAndNeverReadsTheProfile) {
    engine.CreateObject("Profile").AddComponent<_DataManager>();
    _GameplayManager& m = AddManager(true, 7);
    // Taken after the setup, so that reads made by adding the components do not count.
    const int readsBefore = store.reads;
    RunSeconds(engine, 0.02);
    EXPECT_EQ(m.selectLevel, 7);
    EXPECT_EQ(store.reads, readsBefore);
    EXPECT_FALSE(engine.log().Contains("This is not a debug mode"));
}

TEST_F(_GameplayManagerStart, WithoutAProfileLogsAndKeepsItsValue) {
    _GameplayManager& m = AddManager(false, 7);
    RunSeconds(engine, 0.02);
    EXPECT_EQ(m.selectLevel, 7);
    EXPECT_TRUE(
        engine.log().Contains("_GameplayManager: no profile (the boot scene did not run); selectLevel stays 7"));
}

}  // namespace
}  // namespace furrow::test
