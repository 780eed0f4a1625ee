/*
 * Checks that values written by registered name reach the engine's own components, first one field
 * at a time and then through a whole scene file. The first test gives a table of type, field, text
 * and predicate to a shared helper. The second follows a scene along its full path: SceneReader
 * turns the text into a description, SceneBuilder turns that into objects, and physics queries
 * then show whether the colliders have the size and place the file asked for.
 */
#include "platform/engine/Engine.h"
#include "platform/engine/animation/Animation.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/navigation/NavMeshAgent.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/Physics.h"
#include "platform/engine/physics/Rigidbody.h"
#include "platform/engine/physics/SphereCollider.h"
#include "platform/engine/reflection/FieldValue.h"
#include "platform/engine/reflection/FieldWriteCases.h"
#include "platform/engine/reflection/TypeRegistry.h"
#include "platform/engine/scene/PrefabLibrary.h"
#include "platform/engine/scene/SceneBuilder.h"
#include "platform/engine/scene/SceneReader.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/text/Expected.h"

#include <cctype>
#include <fstream>
#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <regex>
#include <sstream>
#include <string_view>

namespace furrow {
namespace {

// Scene data reaches the engine's widgets and players through their registered
// fields: each write lands where the component reads it.
TEST(ServicesRegistration, SceneFieldsReachTheComponents) {
    Engine engine;
    engine.log().SetEcho(false);
    // Each predicate casts to the class named in the first column without a check, so the two must
    // agree. Several rows write a value out of range to show that the component's own limits
    // apply: a font size of 0 becomes 1, a fill amount of 1.5 becomes 1, and a negative agent
    // speed becomes 0. A write that went straight into the member would store the raw number and
    // fail those rows.
    const test::FieldWriteCase cases[] = {
        {"Text", "text", "Level 3", [](Component& c) { return static_cast<Text&>(c).text() == "Level 3"; }},
        {"Text", "fontSize", "32", [](Component& c) { return static_cast<Text&>(c).fontSize() == 32; }},
        {"Text", "fontSize", "0", [](Component& c) { return static_cast<Text&>(c).fontSize() == 1; }},
        {"Image", "fillAmount", "0.25", [](Component& c) { return static_cast<Image&>(c).fillAmount() == 0.25f; }},
        {"Image", "fillAmount", "1.5", [](Component& c) { return static_cast<Image&>(c).fillAmount() == 1; }},
        {"Button", "interactable", "false", [](Component& c) { return !static_cast<Button&>(c).interactable(); }},
        {"Canvas", "matchWidthOrHeight", "1",
         [](Component& c) { return static_cast<Canvas&>(c).matchWidthOrHeight() == 1; }},
        {"Canvas", "referenceResolution", "800,600",
         [](Component& c) {
             return static_cast<Canvas&>(c).referenceResolution() == Vector2{800, 600};
         }},
        {"RectTransform", "sizeDelta", "10,20",
         [](Component& c) {
             return static_cast<RectTransform&>(c).sizeDelta == Vector2{10, 20};
         }},
        {"RectTransform", "anchorMax", "1,1",
         [](Component& c) {
             return static_cast<RectTransform&>(c).anchorMax == Vector2{1, 1};
         }},
        {"Animator", "controller", "plough",
         [](Component& c) { return static_cast<Animator&>(c).controller() == "plough"; }},
        {"Animation", "clip", "walk", [](Component& c) { return static_cast<Animation&>(c).clip() == "walk"; }},
        {"Animation", "playAutomatically", "false",
         [](Component& c) { return !static_cast<Animation&>(c).playAutomatically(); }},
        {"AudioSource", "clip", "complete",
         [](Component& c) { return static_cast<AudioSource&>(c).clip() == "complete"; }},
        {"AudioSource", "loop", "true", [](Component& c) { return static_cast<AudioSource&>(c).loop(); }},
        {"NavMeshAgent", "speed", "2.5", [](Component& c) { return static_cast<NavMeshAgent&>(c).speed() == 2.5f; }},
        {"NavMeshAgent", "speed", "-1", [](Component& c) { return static_cast<NavMeshAgent&>(c).speed() == 0; }},
        {"NavMeshAgent", "angularSpeed", "-90",
         [](Component& c) { return static_cast<NavMeshAgent&>(c).angularSpeed() == 0; }},
        {"NavMeshAgent", "stoppingDistance", "0.5",
         [](Component& c) { return static_cast<NavMeshAgent&>(c).stoppingDistance() == 0.5f; }},
        {"BoxCollider", "isTrigger", "true", [](Component& c) { return static_cast<BoxCollider&>(c).isTrigger(); }},
        {"BoxCollider", "center", "0,1,2",
         [](Component& c) {
             return static_cast<BoxCollider&>(c).center() == Vector3{0, 1, 2};
         }},
        {"BoxCollider", "size", "4,1,2",
         [](Component& c) {
             return static_cast<BoxCollider&>(c).size() == Vector3{4, 1, 2};
         }},
        {"SphereCollider", "isTrigger", "true",
         [](Component& c) { return static_cast<SphereCollider&>(c).isTrigger(); }},
        {"SphereCollider", "center", "1,0,0",
         [](Component& c) {
             return static_cast<SphereCollider&>(c).center() == Vector3{1, 0, 0};
         }},
        {"SphereCollider", "radius", "3", [](Component& c) { return static_cast<SphereCollider&>(c).radius() == 3; }},
        {"Rigidbody", "mass", "20", [](Component& c) { return static_cast<Rigidbody&>(c).mass() == 20; }},
        {"Rigidbody", "mass", "0",  // the setter runs: a body always keeps some mass
         [](Component& c) { return static_cast<Rigidbody&>(c).mass() == Rigidbody::kMinimumMass; }},
        {"Rigidbody", "isKinematic", "true", [](Component& c) { return static_cast<Rigidbody&>(c).isKinematic(); }},
        {"Rigidbody", "useGravity", "false", [](Component& c) { return !static_cast<Rigidbody&>(c).useGravity(); }},
        {"Rigidbody", "velocity", "0,0,5",
         [](Component& c) {
             return static_cast<Rigidbody&>(c).velocity() == Vector3{0, 0, 5};
         }},
    };
    test::ExpectFieldWritesLand(engine, cases);
    // Methods are registered beside the fields, so Stop can be reached by name on these types, for
    // example from a click binding.
    for (const char* type : {"AudioSource", "Animation", "NavMeshAgent"})
        EXPECT_TRUE(TypeRegistry::Find(type)->HasMethod("Stop")) << type;
    // Only the presence of onClick is checked, because a click binding cannot be set from text
    // like the rows above.
    EXPECT_NE(TypeRegistry::Find("Button")->FindField("onClick"), nullptr);
}

// A collider written through its registered settings tells physics: a static
// collider's cached volume grows with the size a scene file gives it.
TEST(PhysicsRegistration, ASceneFileBuildsCollidersAndBodiesWithTheirSettings) {
    Engine engine;
    engine.log().SetEcho(false);
    std::vector<std::string> errors;
    PrefabLibrary prefabs(engine);
    const auto scene = SceneReader::Read(R"({
      "prefabs": {"Crop": {"objects": [{"id": 1, "name": "Crop", "tag": "Crop", "components": [
        {"type": "BoxCollider", "fields": {"isTrigger": true, "size": [1, 2, 1], "center": [0, 1, 0]}}]}]}},
      "objects": [
        {"grid": {"prefab": "Crop", "count": [4, 3], "spacing": [2, 2]}},
        {"id": 2, "name": "Harvester", "transform": {"position": [0, 0, 20]}, "components": [
          {"type": "Rigidbody", "fields": {"isKinematic": true, "useGravity": false, "mass": 900}},
          {"type": "SphereCollider", "fields": {"radius": 1.5}}]}
      ]})",
                                         "field.json", prefabs.Lookup());
    // The scene is dereferenced below, so a failed read has to stop the test here, with its faults
    // printed.
    ASSERT_TRUE(scene) << ::testing::PrintToString(scene.faults());
    {
        // The construction scope covers only the building and closes at the end of this block,
        // before any of the checks run.
        Engine::ConstructionScope scope(engine);
        // The grid uses "Crop", which is defined in the scene file itself. The library must
        // therefore be given the scene's prefabs before the builder asks for them.
        prefabs.SetScenePrefabs(scene->prefabs);
        SceneBuilder(engine, prefabs).BuildScene(*scene);
    }
    // The grid of 4 by 3 makes 12 copies, and each takes its tag from the prefab.
    EXPECT_EQ(engine.CountWithTag("Crop"), 12u);
    // Twelve crop boxes and the harvester's sphere.
    EXPECT_EQ(engine.physics().colliderCount(), 13u);
    // Each crop's box reaches 2 up from its centre 1 above the ground.
    EXPECT_EQ(engine.physics().OverlapBox({2, 1.9f, 2}, {0.05f, 0.05f, 0.05f}).size(), 1u);
    // The box is 2 high around a centre at 1, so it ends at 2. The query just above touched it at
    // 1.9, and this one, from 2.1, stays clear. Crops stand 2 apart and are 1 wide, which is why
    // that earlier query met a single box.
    EXPECT_TRUE(engine.physics().OverlapBox({2, 2.1f, 2}, {0.05f, 0.05f, 0.05f}).empty());
    const auto* body = engine.Find("Harvester")->GetComponent<Rigidbody>();
    ASSERT_NE(body, nullptr);
    EXPECT_TRUE(body->isKinematic());
    EXPECT_FALSE(body->useGravity());
    EXPECT_EQ(body->mass(), 900);
    // The sphere sits at z 20 with a radius of 1.5, so it reaches 21.5. The small query around
    // 21.4 hits it only if the radius from the file was applied.
    EXPECT_EQ(engine.physics().OverlapSphere({0, 0, 21.4f}, 0.05f).size(), 1u);

    GameObject* crop = engine.FindWithTag("Crop");
    // Writes through the registry, as a scene file would, but on a collider that physics already
    // knows.
    ASSERT_EQ(TypeRegistry::Find("BoxCollider")
                  ->Field(*crop->GetComponent<BoxCollider>(), "size")
                  .SetText("1,6,1", engine)
                  .error(),
              "");
    // The new height of 6 around the centre at 1 reaches 1 + 3 = 4, so a query at 3.9 now hits.
    // With the old height of 2 the box ended at 2, and physics still using that volume would find
    // nothing here.
    EXPECT_FALSE(
        engine.physics().OverlapBox(crop->transform().position() + Vector3{0, 3.9f, 0}, {0.05f, 0.05f, 0.05f}).empty());
}

}  // namespace
}  // namespace furrow
