#pragma once

#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector3.h"

#include <string>
#include <vector>

namespace furrow {

class GameObject;

// Local pose plus the parent/child links of a scene object. World pose is
// derived from the chain of parents on demand.
class Transform {
public:
    ~Transform();
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    // The object it is part of (defined with GameObject, which holds it).
    GameObject& gameObject() const;

    const Vector3& localPosition() const { return localPosition_; }
    const Quaternion& localRotation() const { return extras_->rotation; }
    const Vector3& localScale() const { return extras_->scale; }
    void SetLocalPosition(const Vector3& p);
    void SetLocalRotation(const Quaternion& q);
    void SetLocalScale(const Vector3& s);
    Vector3 localEulerAngles() const { return localRotation().eulerAngles(); }
    void SetLocalEulerAngles(const Vector3& e) { SetLocalRotation(Quaternion::Euler(e)); }

    // A root's world pose is its local one: no call for the most common case.
    Vector3 position() const { return parent_ ? ParentedPosition() : localPosition_; }
    Quaternion rotation() const { return parent_ ? ParentedRotation() : localRotation(); }
    Vector3 lossyScale() const { return parent_ ? ParentedLossyScale() : localScale(); }
    void SetPosition(const Vector3& p);
    void SetRotation(const Quaternion& q);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(const Vector3& e) { SetRotation(Quaternion::Euler(e)); }
    void SetPositionAndRotation(const Vector3& p, const Quaternion& q);

    Vector3 forward() const;
    Vector3 right() const;
    Vector3 up() const;

    Vector3 TransformPoint(const Vector3& local) const;
    Vector3 InverseTransformPoint(const Vector3& world) const;
    Vector3 TransformDirection(const Vector3& local) const;
    Vector3 InverseTransformDirection(const Vector3& world) const;

    void Translate(const Vector3& delta) { SetPosition(position() + delta); }
    void Rotate(const Vector3& eulerDegrees);
    void LookAt(const Vector3& target, const Vector3& worldUp = Vector3::up());

    Transform* parent() const { return parent_; }
    // Re-parents; with worldPositionStays the world pose is kept, otherwise the
    // local pose is kept. A parent inside this object's own subtree is refused.
    bool SetParent(Transform* newParent, bool worldPositionStays = true);
    const std::vector<Transform*>& children() const { return extras_->children; }
    std::size_t childCount() const { return extras_->children.size(); }
    Transform* GetChild(std::size_t i) const { return i < childCount() ? extras_->children[i] : nullptr; }
    Transform* Find(const std::string& pathOrName) const;
    Transform& root();
    bool IsChildOf(const Transform& ancestor) const;

private:
    friend class Engine;
    // What most objects (a field's items) leave at its default: they share
    // one, and an object gets its own the first time one of them differs.
    // Reading them takes no test.
    struct Extras {
        Quaternion rotation;
        Vector3 scale{1, 1, 1};
        std::vector<Transform*> children;
    };
    static const Extras kDefaults;
    Extras& OwnExtras();
    void Changed();
    void AddChild(Transform* child);
    void RemoveChild(Transform* child);
    Vector3 ParentedPosition() const;
    Quaternion ParentedRotation() const;
    Vector3 ParentedLossyScale() const;

    friend class GameObject;
    Transform() = default;  // only as part of a GameObject, which it finds by its place in it

    Transform* parent_ = nullptr;
    const Extras* extras_ = &kDefaults;  // its own (new) once it differs
    Vector3 localPosition_;
};

}  // namespace furrow
