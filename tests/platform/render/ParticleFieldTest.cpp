#include "platform/engine/Engine.h"
#include "platform/engine/graphics/ParticleBursts.h"
#include "platform/engine/graphics/ParticleEmitter.h"
#include "platform/engine/reflection/FieldValue.h"
#include "platform/engine/reflection/TypeRegistry.h"
#include "platform/render/ParticleField.h"
#include "platform/render/SceneParts.h"
#include "platform/text/Expected.h"

#include <gtest/gtest.h>

namespace furrow {
namespace {

constexpr float kFrame = 1.0f / 60;

GameObject& AddEmitter(Engine& engine, const char* kind, const char* rate) {
    const TypeInfo* type = TypeRegistry::Find("ParticleEmitter");
    EXPECT_NE(type, nullptr);
    GameObject& object = engine.CreateObject(kind);
    Component& emitter = *object.AddComponent(type->Create());
    EXPECT_EQ(type->Field(emitter, "kind").SetText(kind, engine).error(), "");
    EXPECT_EQ(type->Field(emitter, "rate").SetText(rate, engine).error(), "");
    EXPECT_EQ(type->Field(emitter, "fullSpeed").SetText("20", engine).error(), "");
    return object;
}

// A full kind takes no more, and particles leave at the end of their life
// (which varies a little about the kind's); soil falls back, exhaust rises.
TEST(ParticleField, ParticlesAreCappedAgeAndMove) {
    ParticleField field;
    field.SetCapacity(5);
    field.Emit(ParticleKind::Soil, {0, 1, 0}, {}, 10);
    field.Emit(ParticleKind::Exhaust, {0, 1, 0}, {}, 3);
    EXPECT_EQ(field.Of(ParticleKind::Soil).size(), 5u);
    field.Step(0);
    EXPECT_EQ(field.Of(ParticleKind::Soil).size(), 5u);
    const float riseAtBirth = field.Of(ParticleKind::Soil)[0].velocity.y;
    field.Step(0.5f);
    EXPECT_LT(field.Of(ParticleKind::Soil)[0].velocity.y, riseAtBirth);
    EXPECT_GT(field.Of(ParticleKind::Exhaust)[0].position.y, 1.3f);
    EXPECT_GT(field.Of(ParticleKind::Exhaust)[0].size, ParticleField::StyleOf(ParticleKind::Exhaust).size);
    field.Step(ParticleField::StyleOf(ParticleKind::Exhaust).life * 1.3f);
    EXPECT_TRUE(field.Of(ParticleKind::Soil).empty());
    EXPECT_TRUE(field.Of(ParticleKind::Exhaust).empty());
}

// The window draws still frames again only while some particle lives, of any kind.
TEST(ParticleField, LiveWhileAnyKindHasAParticle) {
    ParticleField field;
    EXPECT_FALSE(field.Live());
    field.Emit(ParticleKind::Sparkle, {0, 1, 0}, {}, 1);
    EXPECT_TRUE(field.Live());
    field.Step(ParticleField::StyleOf(ParticleKind::Sparkle).life * 1.3f);
    EXPECT_FALSE(field.Live());
}

TEST(ParticleField, DustRisesFromBareGroundOnly) {
    struct Case {
        Color ground;
        bool bare;
    };
    for (const Case c : {Case{{0.5f, 0.35f, 0.2f, 1}, true}, Case{{0.85f, 0.75f, 0.5f, 1}, true},
                         Case{{0.35f, 0.6f, 0.25f, 1}, false}, Case{{0.25f, 0.25f, 0.25f, 1}, false}})
        EXPECT_EQ(GroundPatch::IsBare(c.ground), c.bare) << c.ground.r << " " << c.ground.g << " " << c.ground.b;
}

// A wheel's dust follows its speed over the ground under it: none standing,
// none over grass, and on a road over a field the road decides; the paused
// game (no game time) adds none.
TEST(ParticleField, DustFollowsSpeedAndTheGroundUnderTheWheel) {
    struct Case {
        const char* name;
        float metresAFrame;
        float seconds;
        std::vector<GroundPatch> ground;
        bool dusty;
    };
    const GroundPatch dirt{{0, 0, 0}, 100, 100, true}, grass{{0, 0, 0}, 100, 100, false},
        asphaltOnDirt{{0, 0.01f, 0}, 4, 100, false};
    const Case cases[] = {
        {"driving on dirt", 0.1f, kFrame, {dirt}, true},
        {"standing on dirt", 0, kFrame, {dirt}, false},
        {"driving on grass", 0.1f, kFrame, {grass}, false},
        {"on the road over dirt", 0.1f, kFrame, {dirt, asphaltOnDirt}, false},
        {"off the ground", 0.1f, kFrame, {}, false},
        {"paused", 0.1f, 0, {dirt}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine engine;
        engine.log().SetEcho(false);
        GameObject& wheel = AddEmitter(engine, "Dust", "30");
        ParticleField field;
        for (int frame = 0; frame < 60; ++frame) {
            wheel.transform().Translate({0, 0, c.metresAFrame});
            field.Update(engine, SceneParts::Of(engine).emitters, c.ground, c.seconds);
        }
        // 0.1 m a frame is 21.6 km/h, past the full speed: about 30 a second.
        if (c.dusty) EXPECT_NEAR(double(field.Of(ParticleKind::Dust).size()), 29, 3);
        else EXPECT_TRUE(field.Of(ParticleKind::Dust).empty());
    }
}

// Exhaust puffs on at idle, without a car controller as with one at no throttle.
TEST(ParticleField, ExhaustPuffsAtIdle) {
    Engine engine;
    engine.log().SetEcho(false);
    AddEmitter(engine, "Exhaust", "8");
    ParticleField field;
    for (int frame = 0; frame < 61; ++frame) field.Update(engine, SceneParts::Of(engine).emitters, {}, kFrame);
    EXPECT_EQ(field.Of(ParticleKind::Exhaust).size(), 2u);  // a quarter of 8 a second
}

// The game's bursts are taken once, and the queue of a run without a window
// keeps only the latest.
TEST(ParticleField, BurstsAreTakenOnceAndTheQueueIsBounded) {
    Engine engine;
    engine.log().SetEcho(false);
    ParticleBursts& bursts = engine.Service<ParticleBursts>();
    bursts.Add(ParticleKind::Sparkle, {1, 2, 3}, 4);
    bursts.Add(ParticleKind::Soil, {0, 0, 0}, 0);  // nothing
    ParticleField field;
    field.Update(engine, SceneParts::Of(engine).emitters, {}, kFrame);
    EXPECT_EQ(field.Of(ParticleKind::Sparkle).size(), 4u);
    field.Update(engine, SceneParts::Of(engine).emitters, {}, kFrame);
    EXPECT_EQ(field.Of(ParticleKind::Sparkle).size(), 4u);
    EXPECT_TRUE(field.Of(ParticleKind::Soil).empty());

    for (int i = 0; i < int(ParticleBursts::kKept) + 10; ++i) bursts.Add(ParticleKind::Chaff, {float(i), 0, 0}, 1);
    const std::vector<ParticleBursts::Burst> kept = bursts.Take();
    ASSERT_EQ(kept.size(), ParticleBursts::kKept);
    EXPECT_EQ(kept.front().position.x, 10);
    EXPECT_TRUE(bursts.Take().empty());
}

}  // namespace
}  // namespace furrow
