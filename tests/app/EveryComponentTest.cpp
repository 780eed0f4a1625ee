#include "platform/engine/objects/Component.h"
#include "platform/engine/reflection/TypeRegistry.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace furrow {
namespace {

// Every class that starts with FURROW_COMPONENT in src/, the game's folders as
// well as the engine's (this program links every module), can be written in a
// scene file under its class name. Test helpers are left out.
TEST(EveryComponent, IsRegisteredUnderItsClassName) {
    const std::string_view source = FURROW_SOURCE_DIR "/src/";
    std::vector<std::string> declared, unregistered;
    for (const ComponentDeclaration& d : DeclaredComponents()) {
        if (!std::string_view(d.file).starts_with(source)) continue;
        declared.push_back(d.typeName);
        if (!TypeRegistry::Find(d.typeName)) unregistered.push_back(std::string(d.typeName) + " in " + d.file);
    }
    EXPECT_THAT(declared, ::testing::IsSupersetOf({"BoxCollider", "Rigidbody", "Text", "LoadMain"}));
    EXPECT_THAT(unregistered, ::testing::IsEmpty());
}

}  // namespace
}  // namespace furrow
