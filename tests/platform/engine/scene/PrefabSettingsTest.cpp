/*
 * Loads one scene with two carts made from the same prefab and checks that settings written on one
 * instance stay with that instance. It covers fields on the root and on a nested part, references
 * in both directions between the scene and a part, layers, and a grid of further copies.
 */
#include "SceneTestTypes.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/physics/PhysicsLayers.h"
#include "platform/engine/scene/SceneLoader.h"
#include "platform/engine/settings/Settings.h"
#include "platform/text/Expected.h"

#include <gtest/gtest.h>

namespace furrow::test {
namespace {

// Two copies of one prefab, each told by the scene which scene object its
// part points at, and put on a layer of their own; a scene object points at
// a part of one copy by the id the scene gives it.
constexpr const char* kTwoCarts = R"({
  "prefabs": {"Cart": {"objects": [
    {"id": 1, "name": "Cart", "components": [{"type": "SceneProbe", "fields": {"level": 1}}]},
    {"id": 2, "name": "Axle", "parent": 1},
    {"id": 3, "name": "Hook", "parent": 2, "layer": "Hitch",
     "components": [{"type": "SceneProbe", "fields": {"other": {"ref": 1}}}]}]}},
  "objects": [
    {"id": 10, "name": "Barn"},
    {"id": 11, "name": "Silo"},
    {"id": 12, "name": "Winch", "components": [{"type": "SceneProbe", "fields": {"other": {"ref": 30}}}]},
    {"id": 20, "prefab": "Cart", "name": "RedCart", "parts": {"Axle/Hook": 30}, "set": [
      {"type": "SceneProbe", "fields": {"level": 7}},
      {"object": "Axle/Hook", "type": "SceneProbe", "fields": {"other": {"ref": 10}}}]},
    {"id": 21, "prefab": "Cart", "name": "BlueCart", "layer": "Implement", "set": [
      {"object": "Axle/Hook", "type": "SceneProbe", "fields": {"other": {"ref": 11}}}]},
    {"grid": {"prefab": "Cart", "name": "Bale", "tag": "Finish", "count": [3, 2]}}]})";

TEST(PrefabSettings, EachCopyTakesTheSceneReferencesAndFieldsWrittenOnItsInstance) {
    Engine engine;
    engine.log().SetEcho(false);
    // The layer names come first, because the scene refers to "Hitch" and "Implement" by name
    // while it loads.
    EXPECT_TRUE(engine.Service<Settings>().LoadText(R"({"physics": {"layers": ["Default", "Hitch", "Implement"]}})",
                                                    "physics.json"));
    engine.scenes().AddScene("Yard", [](Engine& e) { return PrepareSceneText(e, kTwoCarts, "Yard.json"); });
    ASSERT_TRUE(engine.scenes().LoadSceneNow("Yard"));

    GameObject* red = engine.Find("RedCart");
    GameObject* blue = engine.Find("BlueCart");
    ASSERT_TRUE(red && blue);
    // Follows the prefab's parent chain from Cart to Axle to Hook, the part the scene addresses as
    // "Axle/Hook".
    GameObject* redHook = &red->transform().GetChild(0)->GetChild(0)->gameObject();
    GameObject* blueHook = &blue->transform().GetChild(0)->GetChild(0)->gameObject();
    EXPECT_EQ(red->GetComponent<SceneProbe>()->level, 7);
    // BlueCart sets no level and keeps the prefab's 1, so the 7 written on RedCart did not leak
    // into the shared prefab.
    EXPECT_EQ(blue->GetComponent<SceneProbe>()->level, 1);
    EXPECT_EQ(redHook->GetComponent<SceneProbe>()->other.get(), engine.Find("Barn"));
    EXPECT_EQ(blueHook->GetComponent<SceneProbe>()->other.get(), engine.Find("Silo"));
    // Winch comes before RedCart in the file, yet its reference to 30 finds the hook that
    // RedCart's "parts" gave that id.
    EXPECT_EQ(engine.Find("Winch")->GetComponent<SceneProbe>()->other.get(), redHook);

    const PhysicsLayers& layers = engine.Service<PhysicsLayers>();
    // The hook keeps the layer from its prefab.
    EXPECT_EQ(redHook->layer(), *layers.Find("Hitch"));
    EXPECT_EQ(blue->layer(), *layers.Find("Implement"));
    // Without a layer of its own, RedCart stays on 0, the first name in the list.
    EXPECT_EQ(red->layer(), 0);
    // The grid of 3 by 2 makes 6 copies, and its tag lands on them and not on the two carts.
    EXPECT_EQ(engine.CountWithTag("Finish"), 6u);
}

}  // namespace
}  // namespace furrow::test
