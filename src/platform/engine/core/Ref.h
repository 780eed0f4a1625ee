#pragma once

#include "platform/engine/core/ObjectRegistry.h"
#include "platform/engine/objects/Object.h"

#include <type_traits>

namespace furrow {

// Weak handle to a scene object or component: reads empty once the target is
// destroyed (also across a scene load). Store these, never raw pointers.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) { Assign(target); }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) {
        Assign(other.get());
    }

    T* get() const {
        if (registry_ == nullptr) return nullptr;
        Object* o = registry_->Find(id_);
        return o ? static_cast<T*>(o) : nullptr;
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    void reset() { registry_ = nullptr, id_ = {}; }
    ObjectId id() const { return id_; }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

private:
    void Assign(T* target) {
        if (target == nullptr || !target->alive()) return;
        const Object* o = target;
        registry_ = o->registry();
        id_ = o->id_;
    }

    ObjectRegistry* registry_ = nullptr;
    ObjectId id_;
};

}  // namespace furrow
