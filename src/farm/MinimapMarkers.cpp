/*
 * Finds a component by its registered type name and clears one of its flags, each lookup passing
 * an empty result on to the next, so that one log line at the end serves all the failures.
 */
#include "farm/MinimapMarkers.h"

#include "platform/engine/core/Log.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/reflection/TypeRegistry.h"
#include "platform/text/Expected.h"

#include <string>

namespace furrow::minimap_markers {

void SwitchOff(GameObject* carrier, std::string_view type, std::string_view flag, const Component& caller) {
    Component* marker = carrier ? TypeRegistry::FindComponent(*carrier, type) : nullptr;
    const TypeInfo* info = marker ? TypeRegistry::Of(*marker) : nullptr;
    const FieldValue value = info ? info->Field(*marker, flag) : FieldValue();
    // An empty value, from a missing carrier, component or type record, is tested before the
    // write; a refused write falls through to the same log line.
    if (value && value.SetText("false", caller.engine())) return;
    caller.log().Info(std::string(caller.TypeName()) + ": no " + std::string(type) + " to switch off on " +
                      (carrier ? carrier->name() : std::string("a missing object")));
}

}  // namespace furrow::minimap_markers
