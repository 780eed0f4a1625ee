#include "core/DirectLevelStart.h"
#include "farm/BundleCollector.h"
#include "farm/BundleMakerMachine.h"
#include "farm/tractorScript.h"
#include "platform/engine/Engine.h"
#include "platform/engine/animation/AnimationLibrary.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/physics/Physics.h"
#include "platform/engine/physics/PhysicsLayers.h"
#include "platform/engine/physics/Rigidbody.h"
#include "platform/engine/scene/BuildList.h"
#include "platform/engine/scene/SceneManager.h"
#include "platform/engine/settings/Settings.h"
#include "platform/engine/time/HeadlessClock.h"
#include "platform/prefs/OpenProfile.h"
#include "platform/prefs/ProfileLocation.h"
#include "platform/text/Expected.h"
#include "platform/vehicles/CarController.h"
#include "session/GamePlayHandlerNew.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace furrow::test {
namespace {

const std::string kData = std::string(FURROW_SOURCE_DIR) + "/data";

// The game's own data (settings, clips, prefabs, scenes) on a headless
// Engine with an in-memory profile, booted, then a farm scene opened.
struct FarmLevel : ::testing::Test {
    FarmLevel() {
        engine.log().SetEcho(false);
        EXPECT_TRUE(engine.Service<Settings>().LoadDirectory(kData + "/settings"));
        const auto clips = engine.Service<AnimationLibrary>().LoadDirectory(kData + "/animations");
        EXPECT_TRUE(clips) << ::testing::PrintToString(clips.faults());
        engine.SetPrefs(OpenProfile(std::string(kMemoryProfile), [](const std::string&) {}));
        EXPECT_TRUE(LoadBuildList(engine, kData));
        EXPECT_TRUE(engine.scenes().LoadSceneNow(0));
    }
    // Level `level` in its farm scene, past the objective dialog.
    void Open(int level) {
        ASSERT_TRUE(StartLevelDirectly(engine, level, std::nullopt));
        RunSeconds(0.5);
        GamePlayHandlerNew* session = GamePlayHandlerNew::instance(engine);
        ASSERT_NE(session, nullptr);
        session->OkButtonClicked();
        RunSeconds(0.5);
    }
    // One trigger entry on `machine`'s components, with `other`'s collider, as
    // physics would send it.
    void Touch(GameObject& machine, GameObject& other) {
        engine.SendToComponents(machine, "OnTriggerEnter",
                                [&](Component& c) { c.OnTriggerEnter(*other.GetComponent<Collider>()); });
    }
    void RunSeconds(double seconds) { HeadlessClock(engine).RunSeconds(seconds); }
    GameObject& Named(const std::string& name) {
        GameObject* object = engine.Find(name);
        EXPECT_NE(object, nullptr) << name;
        return *object;
    }
    // The lowest point of a bale: its mesh is the upright unit cylinder.
    static float Bottom(const GameObject& bale) {
        return bale.transform().position().y - 0.5f * bale.transform().lossyScale().y;
    }
    // Whether a solid collider on the "Ground" layer lies just under (x, z).
    bool SolidGroundUnder(const Vector3& at) {
        const int ground = *engine.Service<PhysicsLayers>().Find("Ground");
        for (Collider* c : engine.physics().OverlapBox({at.x, -0.01f, at.z}, {0.01f, 0.005f, 0.01f},
                                                       Quaternion::identity(), /*includeTriggers=*/false))
            if (c->gameObject().layer() == ground) return true;
        return false;
    }

    Engine engine;
};

// Level 4: the baler drops a bale behind it. The bale falls onto the desert
// floor and lies still there once its body is gone; a tractor standing on it
// is not pushed about, and a collector driven over it picks it up.
TEST_F(FarmLevel, ADroppedBaleComesToRestOnTheGroundAndTheCollectorPicksItUp) {
    Open(4);
    GameObject& tractor = Named("Tractor");
    GameObject* parkedHitch = engine.FindWithTag("Cutter");
    ASSERT_NE(parkedHitch, nullptr);
    Touch(Named("Hitch"), *parkedHitch);
    GameObject& baler = Named("AttachedBaler");
    RunSeconds(0.1);
    auto* machine = baler.GetComponent<BundleMakerMachine>();
    machine->startBundleMaker();
    Touch(baler, *engine.FindWithTag("Flower"));
    machine->stopBundleMaker();
    // The template rides in the baler; its copy is the bale.
    ASSERT_EQ(engine.CountWithTag("Finish"), 2u);
    GameObject* dropped = nullptr;
    for (GameObject* b : engine.FindGameObjectsWithTag("Finish"))
        if (b != machine->Bundle.get()) dropped = b;
    GameObject& bale = *dropped;
    const float ejectedAt = Bottom(bale);
    EXPECT_GT(ejectedAt, 0.5f);

    engine.SetTimeScale(0.5f);  // the eject and the fall run on game time
    RunSeconds(2 + 2);
    EXPECT_EQ(bale.transform().parent(), nullptr);
    ASSERT_NE(bale.GetComponent<Rigidbody>(), nullptr) << "still falling";
    EXPECT_NEAR(Bottom(bale), 0, 0.03f) << "landed on the ground within the first second";
    RunSeconds(2 * 2.5);
    EXPECT_EQ(bale.GetComponent<Rigidbody>(), nullptr);
    const Vector3 rest = bale.transform().position();
    EXPECT_NEAR(Bottom(bale), 0, 0.03f);
    RunSeconds(2);
    EXPECT_EQ(bale.transform().position(), rest) << "lies still";
    engine.SetTimeScale(1);

    tractor.transform().SetPosition({rest.x, 0, rest.z});
    RunSeconds(0.5);
    EXPECT_EQ(tractor.transform().position(), (Vector3{rest.x, 0, rest.z})) << "a bale is no obstacle";
    EXPECT_EQ(bale.transform().position(), rest);

    baler.SetActive(false);
    const std::vector<GameObject*> copies = engine.ObjectsAtPath("Tractor/AttachedCollector");
    ASSERT_EQ(copies.size(), 1u);
    GameObject& collectorCopy = *copies[0];
    collectorCopy.SetActive(true);
    RunSeconds(0.1);
    auto* collector = collectorCopy.GetComponent<BundleCollector>();
    EXPECT_EQ(collector->total, 1);
    collector->startCollectingBundle();
    const Vector3 behind = collectorCopy.transform().position() - tractor.transform().position();
    tractor.transform().SetPosition({rest.x - behind.x, 0, rest.z - behind.z});
    RunSeconds(0.2);
    EXPECT_FALSE(bale.activeSelf()) << "picked up";
    EXPECT_EQ(collector->TaskProgress->text(), "100%");
}

// Every farm scene has solid ground under each level's field items and its
// machines, and that ground meets no part of a machine but a bale it carries.
TEST_F(FarmLevel, EveryFieldAndMachineStandsOnGroundThatMeetsNoMachine) {
    struct Case {
        const char* scene;
        int level;
        bool field;
    };
    const PhysicsLayers& layers = engine.Service<PhysicsLayers>();
    const int ground = *layers.Find("Ground"), bale = *layers.Find("Bale");
    for (const Case c :
         {Case{"GamePlay_City", 1, true}, Case{"GamePlay_City", 3, true}, Case{"GamePlay_City", 5, true},
          Case{"GamePlay_City", 7, true}, Case{"GamePlay_City", 9, true}, Case{"GamePlay_Desert", 2, false},
          Case{"GamePlay_Desert", 4, true}, Case{"GamePlay_Desert", 6, true}, Case{"GamePlay_Desert", 8, true},
          Case{"Gameplay", 1, false}, Case{"PloughingPractice", 1, true}, Case{"SprayingPractice", 1, true},
          Case{"CuttingPractice", 1, true}, Case{"HarvestingPractice", 1, true}, Case{"BalingPractice", 1, true},
          Case{"CollectingPractice", 1, true}}) {
        SCOPED_TRACE(std::string(c.scene) + " level " + std::to_string(c.level));
        engine.prefs().SetInt("CurrentLevel", c.level);
        ASSERT_TRUE(engine.scenes().LoadSceneNow(c.scene));
        RunSeconds(0.1);
        int items = 0;
        for (const char* tag : {"Flower", "SunFlower", "GreenField", "Crop", "Finish"})
            for (GameObject* item : engine.FindGameObjectsWithTag(tag)) {
                ++items;
                EXPECT_TRUE(SolidGroundUnder(item->transform().position())) << item->name();
            }
        EXPECT_EQ(items > 0, c.field);
        for (CarController* machine : engine.FindObjectsOfType<CarController>()) {
            EXPECT_TRUE(SolidGroundUnder(machine->transform().position())) << machine->gameObject().name();
            for (Collider* part : machine->gameObject().GetComponentsInChildren<Collider>())
                if (part->gameObject().layer() != bale) {
                    EXPECT_FALSE(layers.Meet(ground, part->gameObject().layer())) << part->gameObject().name();
                }
        }
    }
}

}  // namespace
}  // namespace furrow::test
