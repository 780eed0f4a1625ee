/*
 * Finds fields and methods by name on a registered type and calls methods on live components.
 * Lookups start at the type itself and climb through base(), which asks the registry again at each
 * step, so a derived type's entry hides a base entry of the same name. A call checks the
 * component, picks an overload, converts the argument and then runs the method, and each step that
 * fails returns a text instead of throwing.
 */
#include "platform/engine/reflection/TypeInfo.h"

#include "platform/engine/objects/Component.h"
#include "platform/engine/reflection/TypeRegistry.h"
#include "platform/text/Expected.h"
#include "platform/text/NumberParser.h"

#include <exception>

namespace furrow {

// The base is kept as a name and looked up on use, so a derived type may be registered before its
// base. An unregistered base ends the chain, and so does a type that names itself, which would
// otherwise make the lookups loop forever.
const TypeInfo* TypeInfo::base() const {
    if (baseName_.empty()) return nullptr;
    const TypeInfo* b = TypeRegistry::Find(baseName_);
    return b != this ? b : nullptr;
}

namespace {

// Every component can be switched off and on: scene files and scripts reach
// that through "enabled" on any type, as through a registered property.
const FieldInfo& EnabledField() {
    static const FieldInfo field(
        "enabled", ValueTypeOf<bool>(), [](const Component&) { return true; },
        [](Component& c) {
            // The value handed out is a copy of the flag; writing goes through SetEnabled, so the
            // component's own handling of the change runs.
            return FieldValue(ValueTypeOf<bool>(), std::make_shared<bool>(c.enabled()),
                              [&c](const void* value) { c.SetEnabled(*static_cast<const bool*>(value)); });
        });
    return field;
}

}  // namespace

const FieldInfo* TypeInfo::FindField(std::string_view name) const {
    for (const TypeInfo* t = this; t; t = t->base())
        for (const FieldInfo& f : t->fields_)
            if (f.name() == name) return &f;
    // Tried last, so a type that registers its own "enabled" field keeps it. Fields() does not
    // list this shared one.
    if (name == EnabledField().name()) return &EnabledField();
    return nullptr;
}

// The pointers lead into each type's own vector, so adding a field to a type afterwards may
// invalidate them. A name declared in both base and derived type is listed twice.
std::vector<const FieldInfo*> TypeInfo::Fields() const {
    std::vector<const FieldInfo*> all;
    if (const TypeInfo* b = base()) all = b->Fields();
    for (const FieldInfo& f : fields_) all.push_back(&f);
    return all;
}

FieldValue TypeInfo::Field(Component& component, std::string_view name) const {
    const FieldInfo* f = FindField(name);
    return f ? f->Of(component) : FieldValue();
}

bool TypeInfo::HasMethod(std::string_view name) const {
    for (const TypeInfo* t = this; t; t = t->base())
        for (const MethodInfo& m : t->methods_)
            if (m.name() == name) return true;
    return false;
}

// The overload taking exactly the given kind of argument, else the first one
// of that name (the argument may still convert to what it takes).
const MethodInfo* TypeInfo::PickMethod(std::string_view name, ArgumentKind given) const {
    // An exact match anywhere in the chain beats a nearer method that needs conversion: with a
    // text overload here and an int overload in the base, an int argument reaches the base's
    // method.
    const MethodInfo* first = nullptr;
    for (const TypeInfo* t = this; t; t = t->base())
        for (const MethodInfo& m : t->methods_) {
            if (m.name() != name) continue;
            if (m.argument() == given) return &m;
            if (!first) first = &m;
        }
    return first;
}

namespace {

const char* Describe(ArgumentKind kind) {
    switch (kind) {
    case ArgumentKind::None: return "no argument";
    case ArgumentKind::Int: return "an int argument";
    case ArgumentKind::String: return "a text argument";
    }
    return "?";
}

// The argument converted to what the method takes; nothing when it cannot be.
std::optional<MethodArgument> Convert(const MethodArgument& given, ArgumentKind wanted) {
    // Arguments are neither dropped nor invented: an int given to a method that takes none, or
    // nothing given to one that takes an int, yields no result.
    if (KindOf(given) == wanted) return given;
    if (wanted == ArgumentKind::String && KindOf(given) == ArgumentKind::Int)
        return MethodArgument(std::to_string(std::get<int>(given)));
    if (wanted == ArgumentKind::Int && KindOf(given) == ArgumentKind::String) {
        if (const std::optional<int> value = ParseNumber<int>(std::get<std::string>(given)))
            return MethodArgument(*value);
    }
    return std::nullopt;
}

}  // namespace

Expected<> TypeInfo::Call(Component& component, std::string_view method, const MethodArgument& argument) const {
    // This must come first, because the calls that TypeBuilder registers cast the component to
    // their type without checking.
    if (!IsInstance(component))
        return Fail(std::string("the component is a ") + component.TypeName() + ", not a " + name_);
    const MethodInfo* m = PickMethod(method, KindOf(argument));
    if (!m) return Fail(name_ + " has no method " + std::string(method));
    const std::optional<MethodArgument> converted = Convert(argument, m->argument());
    if (!converted) return Fail(name_ + "." + m->name() + " takes " + Describe(m->argument()));
    try {
        m->Run(component, *converted);
        return {};
    } catch (const std::exception& e) {
        return Fail(name_ + "." + m->name() + " failed: " + e.what());
    } catch (...) {
        return Fail(name_ + "." + m->name() + " failed: unknown exception");
    }
}

}  // namespace furrow
