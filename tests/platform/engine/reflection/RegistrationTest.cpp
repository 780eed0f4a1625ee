#include "platform/engine/Engine.h"
#include "platform/engine/animation/Animation.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/navigation/NavMeshAgent.h"
#include "platform/engine/reflection/FieldValue.h"
#include "platform/engine/reflection/TypeRegistry.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"

#include <gtest/gtest.h>

#include <functional>

namespace furrow {
namespace {

// Scene data reaches the engine's widgets and players through their registered
// fields: each write lands where the component reads it.
TEST(ServicesRegistration, SceneFieldsReachTheComponents) {
    Engine engine;
    engine.log().SetEcho(false);
    struct Case {
        const char* type;
        const char* field;
        const char* text;
        std::function<bool(Component&)> landed;
    };
    const Case cases[] = {
        {"Text", "text", "Level 3", [](Component& c) { return static_cast<Text&>(c).text() == "Level 3"; }},
        {"Text", "fontSize", "32", [](Component& c) { return static_cast<Text&>(c).fontSize() == 32; }},
        {"Image", "fillAmount", "0.25", [](Component& c) { return static_cast<Image&>(c).fillAmount() == 0.25f; }},
        {"Image", "fillAmount", "1.5", [](Component& c) { return static_cast<Image&>(c).fillAmount() == 1; }},
        {"Button", "interactable", "false", [](Component& c) { return !static_cast<Button&>(c).interactable(); }},
        {"Canvas", "matchWidthOrHeight", "1",
         [](Component& c) { return static_cast<Canvas&>(c).matchWidthOrHeight() == 1; }},
        {"Canvas", "referenceResolution", "800,600",
         [](Component& c) { return static_cast<Canvas&>(c).referenceResolution() == Vector2{800, 600}; }},
        {"RectTransform", "sizeDelta", "10,20",
         [](Component& c) { return static_cast<RectTransform&>(c).sizeDelta == Vector2{10, 20}; }},
        {"RectTransform", "anchorMax", "1,1",
         [](Component& c) { return static_cast<RectTransform&>(c).anchorMax == Vector2{1, 1}; }},
        {"Animator", "controller", "plough",
         [](Component& c) { return static_cast<Animator&>(c).controller() == "plough"; }},
        {"Animation", "clip", "walk", [](Component& c) { return static_cast<Animation&>(c).clip() == "walk"; }},
        {"Animation", "playAutomatically", "false",
         [](Component& c) { return !static_cast<Animation&>(c).playAutomatically(); }},
        {"AudioSource", "clip", "complete",
         [](Component& c) { return static_cast<AudioSource&>(c).clip() == "complete"; }},
        {"AudioSource", "loop", "true", [](Component& c) { return static_cast<AudioSource&>(c).loop(); }},
        {"NavMeshAgent", "speed", "2.5",
         [](Component& c) { return static_cast<NavMeshAgent&>(c).speed() == 2.5f; }},
        {"NavMeshAgent", "stoppingDistance", "0.5",
         [](Component& c) { return static_cast<NavMeshAgent&>(c).stoppingDistance() == 0.5f; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + "." + c.field);
        const TypeInfo* type = TypeRegistry::Find(c.type);
        ASSERT_NE(type, nullptr);
        Component* component = engine.CreateObject(c.type).AddComponent(type->Create());
        ASSERT_NE(component, nullptr);
        const FieldValue field = type->Field(*component, c.field);
        ASSERT_TRUE(field);
        std::string error;
        ASSERT_TRUE(field.SetText(c.text, engine, error)) << error;
        EXPECT_TRUE(c.landed(*component));
    }
    for (const char* type : {"AudioSource", "Animation", "NavMeshAgent"})
        EXPECT_TRUE(TypeRegistry::Find(type)->HasMethod("Stop")) << type;
    EXPECT_NE(TypeRegistry::Find("Button")->FindField("onClick"), nullptr);
}

} // namespace
} // namespace furrow
