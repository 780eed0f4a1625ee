#pragma once

#include "platform/engine/objects/Object.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace furrow {

class Collider;
class GameObject;
class Log;
class Routine;
class Transform;
struct Collision;
struct Time;

// Base of every component. Game scripts override the life-cycle hooks; the
// engine calls them in a fixed order (see Engine). Each concrete class starts
// with FURROW_COMPONENT(ClassName) so it can be named and copied.
class Component : public Object {
public:
    virtual const char* TypeName() const = 0;
    virtual std::unique_ptr<Component> Clone() const = 0;
    // Which of FixedUpdate, Update, LateUpdate and Start the class overrides
    // (FrameHook bits): the engine only walks the components that have a hook.
    virtual std::uint8_t FrameHooks() const = 0;
    // The class overrides a physics message (OnTriggerEnter, OnTriggerStay,
    // OnCollisionEnter): physics skips objects where no component does.
    virtual bool HearsPhysics() const = 0;

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    // Life cycle, in the order the engine calls them.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // Physics messages; `other` is the collider of the other party.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}

    // Delayed and repeating calls on scaled time, cancellable by name. They go
    // on while the component is disabled and are dropped when it is destroyed.
    void Invoke(const std::string& name, float delay, std::function<void()> call);
    void InvokeRepeating(const std::string& name, float delay, float period, std::function<void()> call);
    // The same for a method registered (reflection) on this component's type;
    // a type without that method gets a log line and nothing is scheduled.
    void Invoke(const std::string& name, float delay);
    void InvokeRepeating(const std::string& name, float delay, float period);
    void CancelInvoke(const std::string& name);
    void CancelInvoke();
    bool IsInvoking(const std::string& name) const;

    // Routines stop when this object is deactivated or destroyed.
    void StartCoroutine(const std::string& name, Routine routine);
    void StopCoroutine(const std::string& name);

    Log& log() const;
    const Time& time() const;

protected:
    Component() = default;
    Component(const Component& other) : Object(other), enabled_(other.enabled_) {}

private:
    friend class Engine;
    friend class GameObject;
    friend class RoutineRunner;

    // The flags come last, in one byte: a collider's own fields fill the
    // space after them, so a box collider stays within one cache line.
    GameObject* gameObject_ = nullptr;
    bool enabled_ : 1 = true;
    bool awoken_ : 1 = false;
    bool started_ : 1 = false;
    bool live_ : 1 = false;  // OnEnable ran and OnDisable has not since
    bool startQueued_ : 1 = false;
    bool destroyQueued_ : 1 = false;
    bool hearsPhysics_ : 1 = false;     // HearsPhysics(), kept when attached: a message skips the others unread
    bool mayHaveRoutines_ : 1 = false;  // set when a routine starts, cleared when all are stopped
};

enum FrameHook : std::uint8_t { kFixedUpdateHook = 1, kUpdateHook = 2, kLateUpdateHook = 4, kStartHook = 8 };

namespace detail {
// A hook the class does not override still has Component's member type.
template <class Fixed, class Update, class Late, class Start>
constexpr std::uint8_t FrameHookMask() {
    using Inherited = void (Component::*)();
    return (std::is_same_v<Fixed, Inherited> ? 0 : kFixedUpdateHook) |
           (std::is_same_v<Update, Inherited> ? 0 : kUpdateHook) |
           (std::is_same_v<Late, Inherited> ? 0 : kLateUpdateHook) |
           (std::is_same_v<Start, Inherited> ? 0 : kStartHook);
}
template <class Enter, class Stay, class Collide>
constexpr bool HearsPhysics() {
    return !std::is_same_v<Enter, void (Component::*)(Collider&)> ||
           !std::is_same_v<Stay, void (Component::*)(Collider&)> ||
           !std::is_same_v<Collide, void (Component::*)(const Collision&)>;
}
}  // namespace detail

// A class that starts with FURROW_COMPONENT and the file it stands in.
struct ComponentDeclaration {
    const char* typeName;
    const char* file;
};
// Every component class linked into the program, whichever folder declares
// it: FURROW_COMPONENT adds its class here before main, so a test can check
// that each one is registered for scene files.
const std::vector<ComponentDeclaration>& DeclaredComponents();
namespace detail {
bool DeclareComponent(const char* typeName, const char* file);
}  // namespace detail

}  // namespace furrow

// Names the type and gives it a copy for Instantiate. Put it first in the class.
#define FURROW_COMPONENT(Type)                                                                                 \
public:                                                                                                        \
    static inline const bool kFurrowDeclared = ::furrow::detail::DeclareComponent(#Type, __FILE__);            \
    [[maybe_unused]] static constexpr const char* kTypeName = #Type;                                           \
    const char* TypeName() const override { return #Type; }                                                    \
    std::unique_ptr<::furrow::Component> Clone() const override { return std::make_unique<Type>(*this); }      \
    std::uint8_t FrameHooks() const override {                                                                 \
        return ::furrow::detail::FrameHookMask<decltype(&Type::FixedUpdate), decltype(&Type::Update),          \
                                               decltype(&Type::LateUpdate), decltype(&Type::Start)>();         \
    }                                                                                                          \
    bool HearsPhysics() const override {                                                                       \
        return ::furrow::detail::HearsPhysics<decltype(&Type::OnTriggerEnter), decltype(&Type::OnTriggerStay), \
                                              decltype(&Type::OnCollisionEnter)>();                            \
    }                                                                                                          \
                                                                                                               \
private:
