#include "farm/MinimapMarkers.h"

#include "platform/engine/Engine.h"
#include "platform/engine/reflection/TypeRegistry.h"

#include <string>

namespace furrow::minimap_markers {

void SwitchOff(GameObject* carrier, std::string_view type, std::string_view flag, const Component& caller) {
    Component* marker = carrier ? TypeRegistry::FindComponent(*carrier, type) : nullptr;
    const TypeInfo* info = marker ? TypeRegistry::Of(*marker) : nullptr;
    const FieldValue value = info ? info->Field(*marker, flag) : FieldValue();
    if (value && value.SetText("false", caller.engine())) return;
    caller.log().Info(std::string(caller.TypeName()) + ": no " + std::string(type) + " to switch off on " +
                      (carrier ? carrier->name() : std::string("a missing object")));
}

GameObject* HeldBy(Engine& engine, std::string_view type, std::string_view field, const Component& caller) {
    for (const auto& object : engine.objects()) {
        if (!object->alive() || !object->activeInHierarchy()) continue;
        Component* holder = TypeRegistry::FindComponent(*object, type);
        if (holder == nullptr) continue;
        const FieldValue value = TypeRegistry::Of(*holder)->Field(*holder, field);
        if (GameObject* held = value.ReferencedObject()) return held;
        break;
    }
    caller.log().Info(std::string(caller.TypeName()) + ": no " + std::string(type) + " holding " + std::string(field));
    return nullptr;
}

}  // namespace furrow::minimap_markers
