#include "platform/engine/Engine.h"
#include "platform/engine/objects/GameObject.h"

#include <gtest/gtest.h>

namespace furrow::test {
namespace {

// Objects that leave rotation, scale and children at their defaults share
// them: turning, scaling or parenting one leaves every other as it was, and
// each transform leads back to its own object.
TEST(Transform, ChangingOneObjectsPoseLeavesTheOthersDefaults) {
    Engine engine;
    GameObject& a = engine.CreateObject("A");
    GameObject& b = engine.CreateObject("B");
    GameObject& child = engine.CreateObject("Child");
    a.transform().SetLocalRotation(Quaternion::Euler(0, 90, 0));
    a.transform().SetLocalScale({2, 2, 2});
    child.transform().SetParent(&a.transform(), /*worldPositionStays=*/false);

    EXPECT_EQ(b.transform().localRotation(), Quaternion::identity());
    EXPECT_EQ(b.transform().localScale(), Vector3::one());
    EXPECT_EQ(b.transform().childCount(), 0u);
    EXPECT_EQ(a.transform().localScale(), (Vector3{2, 2, 2}));
    ASSERT_EQ(a.transform().childCount(), 1u);
    EXPECT_EQ(a.transform().GetChild(0), &child.transform());
    for (GameObject* go : {&a, &b, &child}) EXPECT_EQ(&go->transform().gameObject(), go);

    // Back at the defaults it keeps them; a child leaving keeps its world pose.
    a.transform().SetLocalRotation(Quaternion::identity());
    child.transform().SetLocalPosition({1, 0, 0});
    child.transform().SetParent(nullptr, /*worldPositionStays=*/true);
    EXPECT_EQ(a.transform().rotation(), Quaternion::identity());
    EXPECT_EQ(a.transform().childCount(), 0u);
    EXPECT_EQ(child.transform().position(), (Vector3{2, 0, 0}));
    EXPECT_EQ(child.transform().lossyScale(), (Vector3{2, 2, 2}));
}

}  // namespace
}  // namespace furrow::test
