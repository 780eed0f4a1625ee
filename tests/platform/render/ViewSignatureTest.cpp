/*
 * Runs a one-tree scene frame by frame and compares the view's signature before and after a frame,
 * once with a still tree and once with a swaying one.
 */
#include "platform/engine/Engine.h"
#include "platform/engine/graphics/Camera.h"
#include "platform/engine/reflection/FieldValue.h"
#include "platform/engine/reflection/TypeRegistry.h"
#include "platform/engine/time/HeadlessClock.h"
#include "platform/models/ModelRenderer.h"
#include "platform/render/ViewSignature.h"
#include "platform/text/Expected.h"

#include <gtest/gtest.h>

namespace furrow {
namespace {

// A view of one tree: it stands still unless it sways, and a swaying one
// holds still while the game is paused.
TEST(ViewSignature, ASwayingModelChangesTheViewWhileGameTimeRuns) {
    for (const bool sways : {false, true}) {
        Engine engine;
        engine.log().SetEcho(false);
        engine.CreateObject("Camera").AddComponent<Camera>();
        ModelRenderer* tree = engine.CreateObject("Tree").AddComponent<ModelRenderer>();
        tree->SetModel("models/tree.glb");
        if (sways) {
            ASSERT_EQ(TypeRegistry::Of(*tree)->Field(*tree, "sway").SetText("2", engine).error(), "");
        }
        HeadlessClock clock(engine);
        clock.RunFrames(1);
        const std::uint64_t first = ViewSignature(engine, 640, 480);
        clock.RunFrames(1);
        const std::uint64_t next = ViewSignature(engine, 640, 480);
        // The signatures must differ exactly when the tree sways: a still tree with a new
        // signature fails as much as a swaying one without.
        EXPECT_EQ(first != next, sways) << (sways ? "a tree in the wind" : "a still tree");
        // Frames go on running at time scale 0, but game time stands still, so the two signatures
        // taken after this must agree.
        engine.SetTimeScale(0);
        clock.RunFrames(1);
        const std::uint64_t paused = ViewSignature(engine, 640, 480);
        clock.RunFrames(1);
        EXPECT_EQ(ViewSignature(engine, 640, 480), paused) << "paused, sways " << sways;
    }
}

}  // namespace
}  // namespace furrow
