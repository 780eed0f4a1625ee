/*
 * Checks a cached search for components against changes in the engine. The search includes hidden
 * objects and has to notice additions and removals, while the engine's structure version stays put
 * when an object is merely shown or hidden.
 */
#include "platform/engine/graphics/MeshRenderer.h"
#include "platform/engine/objects/CachedFind.h"
#include "platform/engine/objects/GameObject.h"

#include <gtest/gtest.h>

namespace furrow {
namespace {

TEST(CachedFind, KeepsItsListUntilAnObjectOrComponentIsMadeOrDestroyed) {
    Engine engine;
    engine.log().SetEcho(false);
    CachedFind<MeshRenderer> find;
    GameObject& shown = engine.CreateObject("Shown");
    MeshRenderer* first = shown.AddComponent<MeshRenderer>();
    GameObject& hidden = engine.CreateObject("Hidden");
    hidden.AddComponent<MeshRenderer>();
    hidden.SetActive(false);
    ASSERT_EQ(find.Get(engine).size(), 2u);  // hidden ones too: the caller checks

    const auto version = engine.structureVersion();
    shown.SetActive(false);  // showing and hiding changes nothing found
    EXPECT_EQ(engine.structureVersion(), version);

    // An object without a renderer changes the structure but not the result, so the count stays at
    // 2.
    engine.CreateObject("Plain");
    EXPECT_EQ(find.Get(engine).size(), 2u);
    MeshRenderer* added = engine.CreateObject("Later").AddComponent<MeshRenderer>();
    ASSERT_EQ(find.Get(engine).size(), 3u);
    EXPECT_EQ(find.Get(engine).back(), added);

    // Destruction takes effect at the end of a frame, hence the tick before looking again. After
    // it, first points to a component that is gone, so only its address is compared.
    engine.Destroy(shown);
    engine.Tick(1.0 / 60);
    for (MeshRenderer* found : find.Get(engine)) EXPECT_NE(found, first);
    EXPECT_EQ(find.Get(engine).size(), 2u);
}

}  // namespace
}  // namespace furrow
