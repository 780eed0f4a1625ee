#pragma once

#include "platform/engine/core/NameTable.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/ComponentList.h"
#include "platform/engine/objects/Object.h"
#include "platform/engine/objects/Transform.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace furrow {

// An entity of a scene: name, tag, own active flag, transform and components.
// Created and owned by the Engine (Engine::CreateObject, Instantiate).
class GameObject final : public Object {
public:
    GameObject(const GameObject&) = delete;
    ~GameObject() override;

    const std::string& name() const { return name_->first; }
    void SetName(std::string name);
    const std::string& tag() const;
    void SetTag(const std::string& tag);
    bool CompareTag(const std::string& tag) const { return tag == this->tag(); }
    bool CompareTag(std::uint32_t tagId) const { return tagId == tagId_; }  // a number from Engine::TagIdOf
    // The physics layer (an index of PhysicsLayers): which colliders meet.
    int layer() const { return layer_; }
    void SetLayer(int layer);

    // A component of it overrides a physics message (or did: the flag stays
    // when that component goes), so physics delivers to it.
    bool hearsPhysics() const { return hearsPhysics_; }

    bool activeSelf() const { return activeSelf_; }
    // It and every ancestor are active (and the object has finished being built).
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    GameObject* parent() const { return transform_.parent() ? &transform_.parent()->gameObject() : nullptr; }

    // Survives scene loads (applies to the object's root).
    bool persistent() const;

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        Attach(std::move(c));
        return raw;
    }
    Component* AddComponent(std::unique_ptr<Component> component) { return Attach(std::move(component)); }

    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && c->alive()) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && c->alive()) out.push_back(t);
        return out;
    }
    // This object, then its descendants depth first.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (Transform* c : transform_.children())
            if (T* t = c->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren(out, includeInactive);
        return out;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* g = this; g; g = g->parent())
            if (T* t = g->GetComponent<T>()) return t;
        return nullptr;
    }
    const ComponentList& components() const { return components_; }

private:
    friend class Engine;
    friend class Component;
    friend class TagIndex;
    friend class Physics;
    // `name`: its entry in the engine's NameTable, acquired for it.
    explicit GameObject(NameTable::Entry* name) : name_(name) {}

    Component* Attach(std::unique_ptr<Component> component);
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (T* t : GetComponents<T>()) out.push_back(t);
        for (Transform* c : transform_.children()) c->gameObject().CollectInChildren(out, includeInactive);
    }

    // What a trigger touch reads and writes comes first, in the object's
    // first cache line; the name is for finds and logs. Packed so that a
    // field's item, transform included, takes 120 bytes.
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool built_ = false;       // false while its scene or prefab copy is still being put together
    bool persistent_ = false;  // marked to survive scene loads
    bool destroyQueued_ = false;
    bool hearsPhysics_ = false;
    std::uint8_t layer_ = 0;                        // below PhysicsLayers::kMaxLayers
    std::uint32_t firstColliderSlot_ = UINT32_MAX;  // physics' list of this object's colliders
    std::uint32_t tagId_ = 0;                       // "Untagged": a number in the engine's TagIndex
    [[no_unique_address]] ComponentList components_;
    std::uint32_t tagSlot_ = 0;  // position in the TagIndex's list of that tag; in the list's tail
    NameTable::Entry* name_;     // shared with every object of that name
    Transform transform_;

    friend class Transform;
    static std::size_t TransformOffset();
};

inline std::size_t GameObject::TransformOffset() {
    // Allowed for a class without virtual bases, as GCC and clang do.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
    return offsetof(GameObject, transform_);
#pragma GCC diagnostic pop
}

// A transform is always the one inside its object, at the same place in
// every object: its owner is found without a pointer of its own.
inline GameObject& Transform::gameObject() const {
    return *reinterpret_cast<GameObject*>(reinterpret_cast<char*>(const_cast<Transform*>(this)) -
                                          GameObject::TransformOffset());
}

}  // namespace furrow
