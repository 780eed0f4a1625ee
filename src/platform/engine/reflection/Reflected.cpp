/*
 * Applies registered type data to live components in two ways: it turns a method name into a
 * callable, and after cloning it points the references held by copies at other copies.
 */
#include "platform/engine/Reflected.h"

#include "platform/engine/core/Log.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/reflection/TypeRegistry.h"
#include "platform/text/Expected.h"
#include "platform/text/Quoted.h"

namespace furrow {

namespace {

// Lists and click bindings come down to plain references by recursion, so a list of bindings has
// each binding's target handled too.
void Remap(const FieldValue& value, const CloneMap& copies) {
    const ValueType& type = *value.type();
    if (type.kind == ValueKind::List) {
        for (std::size_t i = 0, n = value.size(); i < n; ++i) Remap(value[i], copies);
    } else if (type.kind == ValueKind::ClickBinding) {
        Remap(FieldValue(ValueTypeOf<Ref<GameObject>>(), &value.As<ClickBinding>()->target), copies);
    } else if (type.isReference()) {
        Object* target = value.Referenced();
        if (!target) return;
        // The map is keyed by the original's id. A target that was not cloned is missing from it,
        // so the copy goes on pointing at the original.
        auto it = copies.find(target->id());
        if (it != copies.end()) value.SetReference(it->second);
    }
}

}  // namespace

std::function<void()> CallByName(Component& c, const std::string& name) {
    const TypeInfo* type = TypeRegistry::Of(c);
    if (!type || !type->HasMethod(name)) {
        c.log().Info(std::string("Invoke: ") + c.TypeName() + " has no method " + Quoted(name) + " to call");
        return nullptr;
    }
    // The callable holds the component by reference and must not outlive it. HasMethod compared
    // names alone, so an argument mismatch shows up when this runs and is logged then.
    return [&c, type, name] {
        if (const Expected<> called = type->Call(c, name, {}); !called) c.log().Error("Invoke: " + called.error());
    };
}

void RemapClonedReferences(const CloneMap& copies) {
    for (const auto& [original, copy] : copies) {
        auto* component = dynamic_cast<Component*>(copy);
        const TypeInfo* type = component ? TypeRegistry::Of(*component) : nullptr;
        if (!type) continue;
        // Read-only values are copies of working state: nothing to point at the copies.
        for (const FieldInfo* field : type->Fields())
            if (!field->readOnly())
                if (FieldValue value = field->Of(*component)) Remap(value, copies);
    }
}

}  // namespace furrow
