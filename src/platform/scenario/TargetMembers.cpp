/*
 * Resolves a member name on a target to a value that can be read and set, plus a label for
 * messages. Names starting with `transform.` or `animator.` go to hand-written accessors; other
 * names are looked up through the type registry. A target that names a component is searched in
 * that component alone, otherwise the object's live components are tried in order. Failures come
 * back as text for the caller to report.
 */
#include "platform/scenario/TargetMembers.h"

#include "platform/engine/animation/Animator.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/reflection/TypeRegistry.h"
#include "platform/text/Expected.h"

#include <memory>

namespace furrow {

namespace {

// `has` judges a component's type, not the instance, so fields and methods share this search.
// `kind` is just the noun for the error text. When several components qualify, the first one wins.
template <class Has>
Expected<Component*> ComponentWhere(const Target& target, std::string_view member, const char* kind, Has&& has) {
    if (target.component) {
        const TypeInfo* type = TypeRegistry::Of(*target.component);
        if (type && has(*type)) return target.component;
        return Fail(std::string(target.component->TypeName()) + " has no " + kind + " " + std::string(member));
    }
    for (const auto& c : target.object->components()) {
        // Components that are no longer alive can still be in the list; one of them must not hide
        // a live match further on.
        if (!c->alive()) continue;
        const TypeInfo* type = TypeRegistry::Of(*c);
        if (type && has(*type)) return c.get();
    }
    return Fail("no component of " + target.object->name() + " has a " + kind + " " + std::string(member));
}

// Wraps a getter's result and a setter as a FieldValue. The value is a copy taken now, while the
// setter acts on the real object. It receives an untyped pointer, which must point to a V, the
// type announced by ValueTypeOf.
template <class V, class Set>
FieldValue Settable(V value, Set set) {
    return FieldValue(ValueTypeOf<V>(), std::make_shared<V>(value),
                      [set](const void* written) { set(*static_cast<const V*>(written)); });
}

// The setters hold a reference to `t`, so the returned value must not be used after the transform
// is gone.
Expected<FieldValue> TransformValue(Transform& t, std::string_view part) {
    if (part == "position") return Settable(t.position(), [&t](const Vector3& v) { t.SetPosition(v); });
    if (part == "localPosition") return Settable(t.localPosition(), [&t](const Vector3& v) { t.SetLocalPosition(v); });
    if (part == "rotation") return Settable(t.rotation(), [&t](const Quaternion& q) { t.SetRotation(q); });
    if (part == "localRotation")
        return Settable(t.localRotation(), [&t](const Quaternion& q) { t.SetLocalRotation(q); });
    if (part == "localScale") return Settable(t.localScale(), [&t](const Vector3& v) { t.SetLocalScale(v); });
    return Fail("a transform has position, localPosition, rotation, localRotation and localScale, not " +
                std::string(part));
}

Expected<FieldValue> AnimatorValue(const Target& target, const std::string& parameter) {
    // The cast gives null both when the target names no component and when it names one of another
    // type. Either way the search goes on from the object downwards, inactive children included.
    auto* animator = dynamic_cast<Animator*>(target.component);
    if (!animator) animator = target.object->GetComponentInChildren<Animator>(/*includeInactive=*/true);
    if (!animator) return Fail("no animator on " + target.object->name() + " or below it");
    // Checked first so that a misspelt parameter is an error and does not read as a plain value.
    if (!animator->HasParameter(parameter))
        return Fail("the animator on " + animator->gameObject().name() + " has no parameter " + parameter);
    // Parameters are read and written as bools. The setter keeps a raw pointer to the animator, so
    // the animator must outlive the value.
    return Settable(animator->GetBool(parameter), [animator, parameter](bool on) { animator->SetBool(parameter, on); });
}

}  // namespace

Expected<TargetValue> ValueAt(const Target& target, std::string_view field) {
    // The dot is part of each prefix: `transform.position` leaves `position`, while a bare
    // `transform` is looked up as an ordinary component field.
    constexpr std::string_view kTransform = "transform.", kAnimator = "animator.";
    if (field.starts_with(kTransform) || field.starts_with(kAnimator)) {
        const bool transform = field.starts_with(kTransform);
        const std::string_view part = field.substr(transform ? kTransform.size() : kAnimator.size());
        Expected<FieldValue> value =
            transform ? TransformValue(target.object->transform(), part) : AnimatorValue(target, std::string(part));
        if (!value) return value.failure();
        return TargetValue{*value, target.object->name() + "." + std::string(field)};
    }
    const Expected<Component*> component = ComponentWithField(target, field);
    if (!component) return component.failure();
    // The label uses the type of the component that was found, so a message shows which one an
    // object-wide search settled on.
    return TargetValue{FindField(**component, field), std::string((*component)->TypeName()) + "." + std::string(field)};
}

// A type the registry does not know gives an empty FieldValue. ValueAt does not meet that case,
// since ComponentWithField has already found the type and the field.
FieldValue FindField(Component& component, std::string_view field) {
    const TypeInfo* type = TypeRegistry::Of(component);
    return type ? type->Field(component, field) : FieldValue();
}

Expected<Component*> ComponentWithField(const Target& target, std::string_view field) {
    return ComponentWhere(target, field, "field",
                          [&](const TypeInfo& type) { return type.FindField(field) != nullptr; });
}

// Matches by name alone; arguments play no part in the choice of component.
Expected<Component*> ComponentWithMethod(const Target& target, std::string_view method) {
    return ComponentWhere(target, method, "method", [&](const TypeInfo& type) { return type.HasMethod(method); });
}

}  // namespace furrow
