#pragma once

#include "platform/engine/Engine.h"
#include "platform/engine/reflection/FieldValue.h"
#include "platform/engine/reflection/TypeRegistry.h"
#include "platform/text/Expected.h"

#include <functional>
#include <gtest/gtest.h>
#include <span>
#include <string>

namespace furrow::test {

// A field written by name, as a scene file writes it, and where the write
// must land in the component.
struct FieldWriteCase {
    const char* type;
    const char* field;
    const char* text;
    std::function<bool(Component&)> landed;
};

// Writes each case into a fresh component of its registered type and checks
// that the value reached the component (through its setter, where it has one).
inline void ExpectFieldWritesLand(Engine& engine, std::span<const FieldWriteCase> cases) {
    for (const FieldWriteCase& c : cases) {
        SCOPED_TRACE(std::string(c.type) + "." + c.field);
        const TypeInfo* type = TypeRegistry::Find(c.type);
        ASSERT_NE(type, nullptr);
        Component* component = engine.CreateObject(c.type).AddComponent(type->Create());
        ASSERT_NE(component, nullptr);
        const FieldValue field = type->Field(*component, c.field);
        ASSERT_TRUE(field);
        const Expected<> set = field.SetText(c.text, engine);
        ASSERT_TRUE(set) << set.error();
        EXPECT_TRUE(c.landed(*component));
    }
}

}  // namespace furrow::test
