/*
 * Checks how objects leave the engine and how they are copied and moved between parents. Destroy
 * only marks its target, and the removal happens when the frame ends, so the tests look both
 * before and after running one. Handles of type Ref then read as empty, while raw pointers and
 * references to what was removed must no longer be used. The last tests cover deep copies and the
 * two ways of changing a parent.
 */
#include "platform/engine/Recorder.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/objects/GameObject.h"

#include <gtest/gtest.h>

namespace furrow::test {
namespace {

// Only the parent is destroyed, yet its child and the component on that child go with it, so all
// three handles must empty in the same frame.
TEST(EngineDestroy, TakesEffectAtEndOfFrameAndHandlesReadEmpty) {
    Engine e;
    GameObject& parent = e.CreateObject("Parent");
    GameObject& child = e.CreateObject("Child", &parent.transform());
    auto* r = child.AddComponent<Recorder>();
    Ref<GameObject> parentRef(&parent), childRef(&child);
    Ref<Recorder> recRef(r);
    Frames(e, 1);

    e.Destroy(parent);
    EXPECT_TRUE(parentRef);  // still there until the frame ends
    EXPECT_EQ(e.Find("Child"), &child);
    Frames(e, 1);
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(recRef);
    EXPECT_EQ(e.Find("Child"), nullptr);
    EXPECT_EQ(e.objects().size(), 0u);
}

TEST(EngineDestroy, DestroyingTwiceOrNothingIsALogLine) {
    Engine e;
    e.log().SetEcho(false);
    GameObject& o = e.CreateObject("Twice");
    Ref<GameObject> ref(&o);
    e.Destroy(o);
    // The first call has only marked the object, so the reference is still valid and the second
    // call is reported by name.
    e.Destroy(o);
    EXPECT_TRUE(e.log().Contains("Destroy: Twice is already being destroyed"));
    Frames(e, 1);
    // After the frame the handle yields a null pointer, which Destroy reports instead of
    // following.
    e.Destroy(ref.get());
    EXPECT_TRUE(e.log().Contains("Destroy: the object is already gone"));
    Frames(e, 1);
}

TEST(EngineDestroy, ComponentOnlyLeavesTheObject) {
    // Declared before the engine so that it is destroyed after it, because the recorder may still
    // write to it during teardown.
    std::vector<std::string> j;
    Engine e;
    GameObject& o = e.CreateObject("O");
    auto* r = o.AddComponent<Recorder>(&j, "r");
    Frames(e, 1);
    e.Destroy(r);
    Frames(e, 1);
    EXPECT_EQ(o.GetComponent<Recorder>(), nullptr);
    EXPECT_EQ(e.Find("O"), &o);
    EXPECT_EQ(j.back(), "r.OnDestroy");
}

// A slot may be handed out again, so a handle needs more than the slot to know its object. The old
// one must stay empty even while the new object occupies the same place.
TEST(EngineRef, SlotReuseNeverRevivesAnOldHandle) {
    Engine e;
    Ref<GameObject> old(&e.CreateObject("Old"));
    e.Destroy(old.get());
    Frames(e, 1);
    GameObject& fresh = e.CreateObject("Fresh");  // may take the same slot
    EXPECT_FALSE(old);
    EXPECT_EQ(Ref<GameObject>(&fresh).get(), &fresh);
}

// The blade is switched off before the copy is made, to show that the flag is carried over for
// children too.
TEST(EngineInstantiate, CopiesChildrenComponentsActiveFlagsAndPose) {
    Engine e;
    GameObject& original = e.CreateObject("Plough");
    original.SetTag("Plow");
    original.transform().SetLocalPosition({1, 2, 3});
    original.transform().SetLocalRotation(Quaternion::Euler(0, 90, 0));
    GameObject& blade = e.CreateObject("Blade", &original.transform());
    blade.SetActive(false);
    blade.AddComponent<Recorder>();

    GameObject& copy = e.Instantiate(original);
    EXPECT_NE(&copy, &original);
    EXPECT_EQ(copy.name(), "Plough");
    EXPECT_EQ(copy.tag(), "Plow");
    EXPECT_EQ(copy.transform().localPosition(), (Vector3{1, 2, 3}));
    ASSERT_EQ(copy.transform().childCount(), 1u);
    GameObject& copiedBlade = copy.transform().GetChild(0)->gameObject();
    EXPECT_FALSE(copiedBlade.activeSelf());
    EXPECT_NE(copiedBlade.GetComponent<Recorder>(), nullptr);
    // Having a recorder is not enough: it must be a new one, not the original's shared between two
    // objects.
    EXPECT_NE(copiedBlade.GetComponent<Recorder>(), blade.GetComponent<Recorder>());
    EXPECT_EQ(e.CountWithTag("Plow"), 2u);
}

// A stands at x = 10 with a yaw of 90, so its forward is world +x and its left is world +z.
TEST(EngineTransform, ReparentingKeepsWorldPoseOrLocalPose) {
    Engine e;
    GameObject& a = e.CreateObject("A");
    a.transform().SetPosition({10, 0, 0});
    a.transform().SetRotation(Quaternion::Euler(0, 90, 0));
    GameObject& b = e.CreateObject("B");
    b.transform().SetPosition({10, 0, 5});

    // B keeps its place in the world. It lies 5 along world +z from A, which is A's left, so its
    // local x becomes -5.
    b.transform().SetParent(&a.transform(), /*worldPositionStays=*/true);
    EXPECT_NEAR(b.transform().position().z, 5, 1e-4);
    // Local z of 5 along A's forward (which is world +x after a 90° yaw).
    EXPECT_NEAR(b.transform().localPosition().x, -5, 1e-4);

    GameObject& c = e.CreateObject("C");
    c.transform().SetLocalPosition({0, 0, 1});
    // Here the local position {0, 0, 1} is kept instead. One unit along A's forward is one along
    // world x, so C moves to 10 + 1 = 11.
    c.transform().SetParent(&a.transform(), /*worldPositionStays=*/false);
    EXPECT_NEAR(c.transform().position().x, 11, 1e-4);
    // C is already a child of A, so the call is refused and returns false.
    EXPECT_FALSE(a.transform().SetParent(&c.transform()));  // no cycles
}

}  // namespace
}  // namespace furrow::test
