#include "platform/engine/objects/Component.h"
#include "platform/engine/reflection/FieldInfo.h"
#include "platform/engine/reflection/TypeInfo.h"
#include "platform/engine/reflection/TypeRegistry.h"

#include <cctype>
#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <regex>
#include <sstream>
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

// A field named like a setter of its class ("fontSize" beside SetFontSize) is
// registered through that setter, or scene data skips the limits it keeps.
TEST(EveryComponent, RegistersAFieldThroughTheSetterOfItsName) {
    const std::string_view source = FURROW_SOURCE_DIR "/src/";
    std::vector<std::string> skipping;
    bool sawAProperty = false;
    for (const ComponentDeclaration& d : DeclaredComponents()) {
        const TypeInfo* type = TypeRegistry::Find(d.typeName);
        if (!std::string_view(d.file).starts_with(source) || type == nullptr) continue;
        std::ifstream in(d.file);
        std::stringstream header;
        header << in.rdbuf();
        const std::string text = header.str();
        for (const FieldInfo* field : type->Fields()) {
            if (field->readOnly() || field->name().find('.') != std::string::npos) continue;
            std::string setter = "Set" + field->name();
            setter[3] = char(std::toupper(static_cast<unsigned char>(setter[3])));
            if (!std::regex_search(text, std::regex("\\b" + setter + "\\s*\\("))) continue;
            sawAProperty = true;
            if (!field->throughSetter()) skipping.push_back(std::string(d.typeName) + "." + field->name());
        }
    }
    EXPECT_TRUE(sawAProperty) << "the scan no longer finds the setters";
    EXPECT_THAT(skipping, ::testing::IsEmpty());
}

}  // namespace
}  // namespace furrow
