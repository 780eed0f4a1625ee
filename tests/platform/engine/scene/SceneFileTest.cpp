/*
 * Takes scene text through reading, writing and loading, and checks that references end up on the
 * right objects. The first test works on the scene data alone: what is read, written and read
 * again must compare equal. The loading tests start from FarmRun, whose build list has to be in
 * place before a scene can be loaded by name, and then inspect the live objects. The last test
 * needs no files: it builds a small hierarchy in code and copies it. Scene types and the fixture
 * path come from SceneTestTypes.h.
 */
#include "SceneTestTypes.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/scene/BuildList.h"
#include "platform/engine/scene/PrefabLibrary.h"
#include "platform/engine/scene/SceneManager.h"
#include "platform/engine/scene/SceneReader.h"
#include "platform/engine/scene/SceneWriter.h"
#include "platform/text/Expected.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace furrow::test {
namespace {

using nlohmann::json;

// A file that cannot be opened gives an empty string, which json::parse then rejects by throwing,
// so a missing fixture still fails the test.
std::string ReadAll(const std::string& path) {
    std::ifstream in(path);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The constructor uses EXPECT_TRUE because the ASSERT macros return from the enclosing function,
// which a constructor does not allow. A failed build list is therefore recorded while the test
// body still runs.
struct FarmRun {
    Engine engine;
    FarmRun() {
        engine.log().SetEcho(false);
        EXPECT_TRUE(LoadBuildList(engine, SceneFixtures() + "/data"));
    }
    // Matches on the bare name wherever the object sits in the hierarchy, and keeps the order of
    // engine.objects(). The pointers are borrowed from the engine, so do not use them after the
    // object has been destroyed.
    std::vector<GameObject*> Named(const std::string& name) {
        std::vector<GameObject*> out;
        for (const auto& go : engine.objects())
            if (go->alive() && go->name() == name) out.push_back(go.get());
        return out;
    }
};

TEST(SceneFile, RoundTripKeepsReferencesPrefabsAndGridsAndWritesNoDefaults) {
    const std::string path = SceneFixtures() + "/data/scenes/Farm.json";
    Engine engine;
    engine.log().SetEcho(false);
    auto& prefabs = engine.Service<PrefabLibrary>();
    // The prefabs are loaded before the scene is read because the reader is handed the library's
    // lookup to resolve prefab names.
    ASSERT_EQ(prefabs.LoadDirectory(SceneFixtures() + "/data/prefabs"), 1u);
    auto scene = SceneReader::ReadFile(path, prefabs.Lookup());
    ASSERT_TRUE(scene) << scene.faults().front();

    const json written = SceneWriter::Write(*scene);
    EXPECT_EQ(written, json::parse(ReadAll(path)));  // the fixture itself writes no defaults
    // The second pass starts from the writer's own output, so it shows that the output is readable
    // and that writing it once more changes nothing.
    auto again = SceneReader::Read(written.dump(), "again.json", prefabs.Lookup());
    ASSERT_TRUE(again) << again.faults().front();
    EXPECT_EQ(SceneWriter::Write(*again), written);

    // Defaults written out by hand are dropped on reading.
    auto plain = SceneReader::Read(R"({"objects": [{"id": 1, "name": "GameObject", "tag": "Untagged", "active": true,
        "transform": {"position": [0, 0, 0], "rotation": [0, 0, 0], "scale": [1, 1, 1]}}]})",
                                   "plain.json", prefabs.Lookup());
    ASSERT_TRUE(plain);
    // Name, tag, active flag and transform all held default values, so the id is all that remains.
    EXPECT_EQ(SceneWriter::Write(*plain), json::parse(R"({"objects": [{"id": 1}]})"));
}

TEST(SceneFile, LoadBuildsObjectsTransformsAndResolvesReferences) {
    FarmRun run;
    ASSERT_EQ(run.engine.scenes().sceneCount(), 3);
    ASSERT_TRUE(run.engine.scenes().LoadSceneNow("Farm"));
    EXPECT_EQ(run.engine.scenes().activeScene().name, "Farm");
    EXPECT_EQ(run.engine.scenes().activeScene().buildIndex, 1);

    GameObject* farm = run.engine.Find("Farm");
    GameObject* field = run.engine.Find("Farm/Field");
    ASSERT_TRUE(farm && field);
    auto barns = run.Named("Barn");
    ASSERT_EQ(barns.size(), 1u);
    GameObject& barn = *barns[0];
    EXPECT_FALSE(barn.activeSelf());
    EXPECT_EQ(barn.tag(), "Building");
    EXPECT_EQ(barn.transform().localScale(), (Vector3{2, 2, 2}));
    auto* barnMarker = barn.GetComponent<SceneMarker>();
    ASSERT_NE(barnMarker, nullptr);
    // A disabled component on an inactive object is still built, still found by GetComponent and
    // still carries its fields from the file.
    EXPECT_FALSE(barnMarker->enabled());
    EXPECT_EQ(barnMarker->weight, 1.5f);
    EXPECT_EQ(barnMarker->tint, Color::red());
    // A world position is worked out through the parents, hence the tolerance; the local values in
    // this test are compared exactly.
    EXPECT_NEAR(field->transform().position().x, 10, 1e-5);

    auto* probe = farm->GetComponent<SceneProbe>();
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(probe->level, 3);
    EXPECT_EQ(probe->other.get(), &barn);
    EXPECT_EQ(probe->marker.get(), barnMarker);
    GameObject* player = run.engine.Find("Player");
    ASSERT_NE(player, nullptr);
    // An empty reference keeps its slot: items[1] is null, yet the list has three entries and the
    // player stays at index 2. The size is asserted first because the indexing below would
    // otherwise run past the end.
    ASSERT_EQ(probe->items.size(), 3u);
    EXPECT_EQ(probe->items[0].get(), field);
    EXPECT_EQ(probe->items[1].get(), nullptr);
    EXPECT_EQ(probe->items[2].get(), player);  // a prefab instance is referred to by its root
    EXPECT_EQ(player->tag(), "Player");
    EXPECT_EQ(player->transform().localPosition(), (Vector3{5, 0, 5}));
    ASSERT_EQ(player->transform().childCount(), 1u);
    EXPECT_EQ(player->GetComponent<SceneProbe>()->other.get(), &player->transform().GetChild(0)->gameObject());

    // The grid: 3 x 2 flowers under Field, each pointing at its own petal.
    EXPECT_EQ(run.engine.CountWithTag("Flower"), 6u);
    std::vector<Vector3> positions;
    for (GameObject* flower : run.Named("Flower")) {
        EXPECT_EQ(flower->parent(), field);
        positions.push_back(flower->transform().localPosition());
        // Asserted before GetChild(0), so a flower without its petal ends the test here instead of
        // failing inside the loop body.
        ASSERT_EQ(flower->transform().childCount(), 1u);
        GameObject& petal = flower->transform().GetChild(0)->gameObject();
        auto* flowerProbe = flower->GetComponent<SceneProbe>();
        EXPECT_EQ(flowerProbe->other.get(), &petal);
        EXPECT_EQ(flowerProbe->marker.get(), petal.GetComponent<SceneMarker>());
        EXPECT_EQ(petal.GetComponent<SceneMarker>()->weight, 2.0f);
        EXPECT_EQ(petal.transform().localPosition(), (Vector3{0, 0.5f, 0}));
    }
    // Named follows the engine's object order, so this also fixes the order of the grid: x runs
    // fastest, 1, 3, 5 in steps of 2, then z moves on from 1 to 5.
    EXPECT_EQ(positions, (std::vector<Vector3>{{1, 0, 1}, {3, 0, 1}, {5, 0, 1}, {1, 0, 5}, {3, 0, 5}, {5, 0, 5}}));

    // References read empty once their target is destroyed.
    run.engine.Destroy(barn);
    run.engine.Destroy(*field);
    // The references and the tag count are checked after a full frame. Field takes its children
    // with it, so the six flowers drop to 0, while the probe itself sits on Farm and can still be
    // read.
    run.engine.Tick(1.0 / 60);
    EXPECT_FALSE(probe->other);
    EXPECT_FALSE(probe->marker);
    EXPECT_FALSE(probe->items[0]);
    EXPECT_EQ(run.engine.CountWithTag("Flower"), 0u);
}

TEST(ScenePrefabs, InstantiateByNameAtRunTime) {
    FarmRun run;
    ASSERT_TRUE(run.engine.scenes().LoadSceneNow("Farm"));
    auto& prefabs = run.engine.Service<PrefabLibrary>();
    GameObject* flower = prefabs.Instantiate("Flower", Vector3{7, 0, 7}, Quaternion::identity());  // the scene's own
    GameObject* tractor = prefabs.Instantiate("Tractor");                                          // from data/prefabs
    ASSERT_TRUE(flower && tractor);
    EXPECT_TRUE(flower->activeInHierarchy());
    EXPECT_EQ(flower->transform().position(), (Vector3{7, 0, 7}));
    EXPECT_EQ(flower->GetComponent<SceneProbe>()->other.get(), &flower->transform().GetChild(0)->gameObject());
    // Six flowers come from the grid and one from the call above. The tractor does not count
    // towards this tag.
    EXPECT_EQ(run.engine.CountWithTag("Flower"), 7u);
    EXPECT_EQ(prefabs.Instantiate("Windmill"), nullptr);
    EXPECT_TRUE(run.engine.log().Contains("Instantiate: there is no prefab named \"Windmill\""));

    // Scene prefabs belong to their scene.
    ASSERT_TRUE(run.engine.scenes().LoadSceneNow("Menu"));
    EXPECT_EQ(prefabs.Find("Flower"), nullptr);
    EXPECT_NE(prefabs.Find("Tractor"), nullptr);
}

TEST(SceneInstantiate, CopiesReferToTheirOwnPartsAndKeepOutsideReferences) {
    Engine engine;
    GameObject& outsider = engine.CreateObject("Outsider");
    GameObject& root = engine.CreateObject("Cart");
    GameObject& wheel = engine.CreateObject("Wheel", &root.transform());
    auto* wheelMarker = wheel.AddComponent<SceneMarker>();
    auto* probe = root.AddComponent<SceneProbe>();
    probe->other = &wheel;
    probe->marker = wheelMarker;
    // One entry points at the root being copied and the other at an object outside its hierarchy.
    // After copying, the first must name the copy and the second must still name the same
    // outsider.
    probe->items = {Ref<GameObject>(&root), Ref<GameObject>(&outsider)};

    GameObject& copy = engine.Instantiate(root);
    GameObject& copiedWheel = copy.transform().GetChild(0)->gameObject();
    auto* copied = copy.GetComponent<SceneProbe>();
    EXPECT_EQ(copied->other.get(), &copiedWheel);
    EXPECT_EQ(copied->marker.get(), copiedWheel.GetComponent<SceneMarker>());
    EXPECT_EQ(copied->items[0].get(), &copy);
    EXPECT_EQ(copied->items[1].get(), &outsider);
    EXPECT_EQ(probe->other.get(), &wheel);  // the original is untouched
}

}  // namespace
}  // namespace furrow::test
