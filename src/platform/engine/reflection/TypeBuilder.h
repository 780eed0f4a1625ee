#pragma once

#include "platform/engine/reflection/FieldValue.h"
#include "platform/engine/reflection/TypeRegistry.h"
#include "platform/engine/reflection/ValueType.h"

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

namespace furrow {

// Collects the fields and methods of component type T. Used through
// FURROW_REGISTER in the component's own .cpp:
//
//   FURROW_REGISTER(LoadingWait_New, [](auto& t) {
//       t.Field("WaitTime", &LoadingWait_New::WaitTime);
//       t.Field("fillImage", &LoadingWait_New::fillImage);
//       t.Method("StartGame", &LoadingWait_New::StartGame);
//   });
//
// A setting whose setter must run (a collider's size changes its shape) is a
// property: t.Property("size", &BoxCollider::size, &BoxCollider::SetSize).
//
// Field types: int, float, bool, std::string, registered enums, Vector2/3/4,
// Color, Quaternion, Ref<GameObject>, Ref<SomeComponent>, ClickBinding and
// std::vector of any of those.
template <class T>
class TypeBuilder {
public:
    static_assert(std::is_base_of_v<Component, T>, "only components are registered");

    TypeBuilder() : info_(std::make_unique<TypeInfo>(T::kTypeName, Factory(), &IsInstance)) {}

    // A field of any reflectable type (see ValueType.h), declared in T or a base.
    template <class V, class B>
    requires std::is_base_of_v<B, T> TypeBuilder& Field(std::string name, V B::*member) {
        const ValueType& type = ValueTypeOf<V>();
        info_->AddField(FieldInfo(std::move(name), type, &IsInstance, [member, &type](Component& c) {
            return FieldValue(type, &(static_cast<T&>(c).*member));
        }));
        return *this;
    }

    // A field of a plain settings record that T holds, named like
    // "orbitSettings.distance": t.Field("orbitSettings.distance",
    // &Cam::orbitSettings, &CameraOrbitSettings::distance).
    template <class R, class V, class B>
    requires std::is_base_of_v<B, T> TypeBuilder& Field(std::string name, R B::*record, V R::*member) {
        const ValueType& type = ValueTypeOf<V>();
        info_->AddField(FieldInfo(std::move(name), type, &IsInstance, [record, member, &type](Component& c) {
            return FieldValue(type, &((static_cast<T&>(c).*record).*member));
        }));
        return *this;
    }

    // A value read through `getter` and written through `setter`, declared in
    // T or a base. Scene files and scripts see it as a field of that type.
    template <class B, class G, class S>
    requires std::is_base_of_v<B, T> TypeBuilder& Property(std::string name, G (B::*getter)() const,
                                                           void (B::*setter)(S)) {
        using V = std::remove_cvref_t<G>;
        static_assert(std::is_same_v<V, std::remove_cvref_t<S>>, "the getter and setter take the same type");
        static_assert(!detail::ListTraits<V>::value, "a list is a plain field: its elements are written in place");
        const ValueType& type = ValueTypeOf<V>();
        info_->AddField(FieldInfo(
            std::move(name), type, &IsInstance,
            [getter, setter, &type](Component& c) {
                T& owner = static_cast<T&>(c);
                return FieldValue(type, std::make_shared<V>((owner.*getter)()), [&owner, setter](const void* value) {
                    (owner.*setter)(*static_cast<const V*>(value));
                });
            },
            /*readOnly=*/false, /*throughSetter=*/true));
        return *this;
    }

    // A value that scripts and tools read and nothing sets (working state
    // such as a private flag, a count or a run-wide switch): `read` is a
    // const getter of T or a base, or a callable taking const T&.
    template <class F>
    requires std::is_invocable_v<F, const T&> TypeBuilder& ReadOnly(std::string name, F read) {
        using V = std::remove_cvref_t<std::invoke_result_t<F, const T&>>;
        const ValueType& type = ValueTypeOf<V>();
        info_->AddField(FieldInfo(
            std::move(name), type, &IsInstance,
            [read, &type](Component& c) {
                return FieldValue::ReadOnly(type, std::make_shared<V>(std::invoke(read, static_cast<const T&>(c))));
            },
            /*readOnly=*/true));
        return *this;
    }
    // A text constant of the type (a preference key's name), read-only.
    TypeBuilder& Constant(std::string name, std::string value) {
        return ReadOnly(std::move(name), [value](const T&) { return value; });
    }

    // void(), void(int) or void(std::string / const std::string&); results are ignored.
    template <class B, class R>
    requires std::is_base_of_v<B, T> TypeBuilder& Method(std::string name, R (B::*method)()) {
        return Add(std::move(name), ArgumentKind::None, [method](T& t, const MethodArgument&) { (t.*method)(); });
    }
    template <class B, class R>
    requires std::is_base_of_v<B, T> TypeBuilder& Method(std::string name, R (B::*method)() const) {
        return Add(std::move(name), ArgumentKind::None, [method](T& t, const MethodArgument&) { (t.*method)(); });
    }
    template <class B, class R, class A>
    requires std::is_base_of_v<B, T> TypeBuilder& Method(std::string name, R (B::*method)(A)) {
        using Arg = std::remove_cvref_t<A>;
        static_assert(std::is_same_v<Arg, int> || std::is_same_v<Arg, std::string>,
                      "methods called by name take nothing, an int or a string");
        if constexpr (std::is_same_v<Arg, int>)
            return Add(std::move(name), ArgumentKind::Int,
                       [method](T& t, const MethodArgument& a) { (t.*method)(std::get<int>(a)); });
        else
            return Add(std::move(name), ArgumentKind::String,
                       [method](T& t, const MethodArgument& a) { (t.*method)(std::get<std::string>(a)); });
    }

    // Inherits the fields and methods of a registered base component type
    // (FURROW_REGISTER_DERIVED calls this).
    template <class B>
    requires(std::is_base_of_v<B, T> && !std::is_same_v<B, T>) TypeBuilder& Base() {
        info_->SetBase(B::kTypeName);
        return *this;
    }

    std::unique_ptr<TypeInfo> Finish() { return std::move(info_); }

private:
    static bool IsInstance(const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; }
    static TypeInfo::Factory Factory() {
        if constexpr (std::is_default_constructible_v<T>)
            return [] { return std::unique_ptr<Component>(std::make_unique<T>()); };
        else return nullptr;
    }
    template <class F>
    TypeBuilder& Add(std::string name, ArgumentKind kind, F call) {
        info_->AddMethod(MethodInfo(std::move(name), kind,
                                    [call](Component& c, const MethodArgument& a) { call(static_cast<T&>(c), a); }));
        return *this;
    }

    std::unique_ptr<TypeInfo> info_;
};

// Queues the registration of T during static initialisation; it runs when
// the registry is first read. `B` is the registered base type, or T itself
// when there is none. Not const: the queue links through it.
template <class T, class B = T>
class TypeRegistrar : PendingRegistration {
public:
    using Describe = void (*)(TypeBuilder<T>&);
    explicit TypeRegistrar(Describe describe) : PendingRegistration(&Register), describe_(describe) {}

private:
    static void Register(const PendingRegistration& queued) {
        TypeBuilder<T> builder;
        if constexpr (!std::is_same_v<B, T>) builder.template Base<B>();
        static_cast<const TypeRegistrar&>(queued).describe_(builder);
        TypeRegistry::Add(builder.Finish());
    }

    Describe describe_;
};

template <class E>
class EnumRegistrar : PendingRegistration {
    static_assert(std::is_enum_v<E>);

public:
    using Names = std::vector<std::pair<const char*, E>>;
    explicit EnumRegistrar(Names (*names)()) : PendingRegistration(&Register), names_(names) {}

private:
    static void Register(const PendingRegistration& queued) {
        std::vector<std::pair<std::string, std::int64_t>> values;
        for (const auto& [n, v] : static_cast<const EnumRegistrar&>(queued).names_())
            values.emplace_back(n, std::int64_t(v));
        TypeRegistry::AddEnum(typeid(E), EnumInfo(std::move(values)));
    }

    Names (*names_)();
};

}  // namespace furrow

#define FURROW_REFLECTION_JOIN2(a, b) a##b
#define FURROW_REFLECTION_JOIN(a, b) FURROW_REFLECTION_JOIN2(a, b)

// Registers component type `Type` (which starts with FURROW_COMPONENT) with the
// fields and methods that the function given after it declares.
#define FURROW_REGISTER(Type, ...)                                                                             \
    [[maybe_unused]] static ::furrow::TypeRegistrar<Type> FURROW_REFLECTION_JOIN(furrowRegistrar_, __LINE__) { \
        [](::furrow::TypeBuilder<Type>& furrowType) { (__VA_ARGS__)(furrowType); }                             \
    }

// The same for a type that inherits the fields and methods of the registered
// component type `Base`.
#define FURROW_REGISTER_DERIVED(Type, Base, ...)                                                                     \
    [[maybe_unused]] static ::furrow::TypeRegistrar<Type, Base> FURROW_REFLECTION_JOIN(furrowRegistrar_, __LINE__) { \
        [](::furrow::TypeBuilder<Type>& furrowType) { (__VA_ARGS__)(furrowType); }                                   \
    }

// Registers the names of an enum's values:
//   FURROW_REGISTER_ENUM(Mode, {"Off", Mode::Off}, {"On", Mode::On});
#define FURROW_REGISTER_ENUM(Enum, ...)                                                                            \
    [[maybe_unused]] static ::furrow::EnumRegistrar<Enum> FURROW_REFLECTION_JOIN(furrowEnumRegistrar_, __LINE__) { \
        [] { return ::furrow::EnumRegistrar<Enum>::Names{__VA_ARGS__}; }                                           \
    }
