/*
 * Describes at run time each C++ type that a reflected field may have, so that code holding just a
 * void* can read and write it. ValueTypeOf<V>() is the way in: on first use it has MakeValueType
 * fill a ValueType for V, and later calls return that same object. List descriptions link to the
 * description of their element, which is built the same way. A type outside the supported set
 * stops the build.
 */
#pragma once

#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/math/Vector4.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/reflection/ClickBinding.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

namespace furrow {

enum class ValueKind {
    Int,
    Float,
    Bool,
    String,
    Enum,
    Vector2,
    Vector3,
    Vector4,
    Color,
    Quaternion,
    ObjectRef,
    ComponentRef,
    ClickBinding,
    List
};

// Type-erased description of a reflectable value type: enough to read and
// write a value through a void* without knowing the C++ type.
struct ValueType {
    // Decides which of the function pointers below are set. Those of other groups stay null, so
    // check the kind before calling one.
    ValueKind kind;
    std::type_index cppType;
    std::string name;  // for messages: "int", "Ref<Image>", "list of float"

    // Enums, through their underlying integer.
    std::int64_t (*enumGet)(const void*) = nullptr;
    void (*enumSet)(void*, std::int64_t) = nullptr;

    // References: the target type's name and whether an object fits the slot.
    const char* refTarget = nullptr;
    bool (*refAccepts)(const Object&) = nullptr;
    Object* (*refGet)(const void*) = nullptr;
    void (*refSet)(void*, Object*) = nullptr;

    // Lists (std::vector of a non-list kind).
    const ValueType* element = nullptr;
    std::size_t (*listSize)(const void*) = nullptr;
    void (*listResize)(void*, std::size_t) = nullptr;
    void* (*listAt)(void*, std::size_t) = nullptr;
    void (*listEraseFront)(void*, std::size_t) = nullptr;

    bool isReference() const { return kind == ValueKind::ObjectRef || kind == ValueKind::ComponentRef; }
};

// Declared ahead of its definition because MakeValueType calls it for the element type of a list.
template <class V>
const ValueType& ValueTypeOf();

namespace detail {

// False for ordinary types; the specialisation below matches Ref<T> and exposes T as Target.
// ListTraits does the same for vectors.
template <class V>
struct RefTraits : std::false_type {};
template <class T>
struct RefTraits<Ref<T>> : std::true_type {
    using Target = T;
};
template <class V>
struct ListTraits : std::false_type {};
template <class E>
struct ListTraits<std::vector<E>> : std::true_type {
    using Element = E;
};
// Depends on V so that the static_assert using it fires when an unsupported type is actually
// instantiated, not as soon as the template is parsed.
template <class V>
inline constexpr bool kUnsupported = false;

template <class T>
const char* RefTargetName() {
    if constexpr (std::is_same_v<T, GameObject>) return "GameObject";
    else if constexpr (requires { T::kTypeName; }) return T::kTypeName;
    else return "Component";
}

template <class V>
ValueType MakeValueType() {
    // Sets just the first three members; the function pointers keep their null defaults until a
    // branch below fills them.
    auto plain = [](ValueKind kind, const char* name) { return ValueType{kind, typeid(V), name}; };
    if constexpr (std::is_same_v<V, int>) return plain(ValueKind::Int, "int");
    else if constexpr (std::is_same_v<V, float>) return plain(ValueKind::Float, "float");
    else if constexpr (std::is_same_v<V, bool>) return plain(ValueKind::Bool, "bool");
    else if constexpr (std::is_same_v<V, std::string>) return plain(ValueKind::String, "string");
    else if constexpr (std::is_same_v<V, Vector2>) return plain(ValueKind::Vector2, "Vector2");
    else if constexpr (std::is_same_v<V, Vector3>) return plain(ValueKind::Vector3, "Vector3");
    else if constexpr (std::is_same_v<V, Vector4>) return plain(ValueKind::Vector4, "Vector4");
    else if constexpr (std::is_same_v<V, Color>) return plain(ValueKind::Color, "Color");
    else if constexpr (std::is_same_v<V, Quaternion>) return plain(ValueKind::Quaternion, "Quaternion");
    else if constexpr (std::is_same_v<V, ClickBinding>) return plain(ValueKind::ClickBinding, "ClickBinding");
    else if constexpr (std::is_enum_v<V>) {
        ValueType t = plain(ValueKind::Enum, "enum");
        t.enumGet = [](const void* p) { return std::int64_t(*static_cast<const V*>(p)); };
        // The number is cast without a check that it names one of the enum's values, so that check
        // belongs to the caller.
        t.enumSet = [](void* p, std::int64_t v) { *static_cast<V*>(p) = V(v); };
        return t;
    } else if constexpr (RefTraits<V>::value) {
        using T = typename RefTraits<V>::Target;
        static_assert(std::is_same_v<T, GameObject> || std::is_base_of_v<Component, T>,
                      "references point to scene objects or components");
        constexpr bool toObject = std::is_same_v<T, GameObject>;
        // The name is left empty here and composed once the target is known: a target called
        // "Image" gives "Ref<Image>".
        ValueType t = plain(toObject ? ValueKind::ObjectRef : ValueKind::ComponentRef, "");
        t.refTarget = RefTargetName<T>();
        t.name = std::string("Ref<") + t.refTarget + ">";
        t.refAccepts = [](const Object& o) { return dynamic_cast<const T*>(&o) != nullptr; };
        t.refGet = [](const void* p) -> Object* { return static_cast<const V*>(p)->get(); };
        // An object of the wrong type casts to null and so clears the reference without an error,
        // just as a null object does. Ask refAccepts first where a mismatch must be noticed.
        t.refSet = [](void* p, Object* o) { *static_cast<V*>(p) = V(o ? dynamic_cast<T*>(o) : nullptr); };
        return t;
    } else if constexpr (ListTraits<V>::value) {
        using E = typename ListTraits<V>::Element;
        static_assert(!ListTraits<E>::value, "lists of lists cannot be reflected");
        // That vector packs its bits, so listAt could not return a pointer to an element.
        static_assert(!std::is_same_v<E, bool>, "std::vector<bool> has no addressable elements");
        ValueType t = plain(ValueKind::List, "");
        // Safe to keep as a pointer, since the element's description is a static that is never
        // moved. For floats the name becomes "list of float".
        t.element = &ValueTypeOf<E>();
        t.name = "list of " + t.element->name;
        t.listSize = [](const void* p) { return static_cast<const V*>(p)->size(); };
        // Growing appends value-initialised elements; shrinking drops them from the end.
        t.listResize = [](void* p, std::size_t n) { static_cast<V*>(p)->resize(n); };
        // The index must be below the size, and the pointer may dangle once the list is resized or
        // erased from.
        t.listAt = [](void* p, std::size_t i) -> void* { return &(*static_cast<V*>(p))[i]; };
        // Removes the first n elements and keeps the rest in order: with n = 2, a list of 5 keeps
        // its last 3. n must not exceed the size.
        t.listEraseFront = [](void* p, std::size_t n) {
            auto& list = *static_cast<V*>(p);
            list.erase(list.begin(), list.begin() + std::ptrdiff_t(n));
        };
        return t;
    } else {
        static_assert(kUnsupported<V>, "this field type cannot be reflected");
    }
}

}  // namespace detail

template <class V>
const ValueType& ValueTypeOf() {
    // One object per type, built on first use, so registrations can ask for it whenever they run
    // and keep its address, as the field accessors in TypeBuilder do.
    static const ValueType type = detail::MakeValueType<V>();
    return type;
}

}  // namespace furrow
