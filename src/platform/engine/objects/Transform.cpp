#include "platform/engine/objects/Transform.h"

#include "platform/engine/Engine.h"
#include "platform/engine/math/MathTransform.h"
#include "platform/engine/objects/GameObject.h"

#include <algorithm>

namespace furrow {

const std::vector<Transform*> Transform::kNoChildren;

void Transform::Changed() { gameObject().engine().NotifyTransformChanged(gameObject()); }

Transform::~Transform() {
    if (children_ != &kNoChildren) delete children_;
}

void Transform::AddChild(Transform* child) {
    if (children_ == &kNoChildren) children_ = new std::vector<Transform*>();
    const_cast<std::vector<Transform*>*>(children_)->push_back(child);  // its own list, made above
}

void Transform::RemoveChild(Transform* child) {
    auto& own = *const_cast<std::vector<Transform*>*>(children_);  // a parent's list is its own
    own.erase(std::find(own.begin(), own.end(), child));
}

void Transform::SetLocalPosition(const Vector3& p) {
    localPosition_ = p;
    Changed();
}

void Transform::SetLocalRotation(const Quaternion& q) {
    localRotation_ = q;
    Changed();
}

void Transform::SetLocalScale(const Vector3& s) {
    localScale_ = s;
    Changed();
}

Vector3 Transform::ParentedPosition() const { return parent_->TransformPoint(localPosition_); }
Quaternion Transform::ParentedRotation() const { return parent_->rotation() * localRotation_; }
Vector3 Transform::ParentedLossyScale() const { return Vector3::Scale(parent_->lossyScale(), localScale_); }

void Transform::SetPosition(const Vector3& p) { SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p); }

void Transform::SetRotation(const Quaternion& q) {
    SetLocalRotation(parent_ ? Quaternion::Inverse(parent_->rotation()) * q : q);
}

void Transform::SetPositionAndRotation(const Vector3& p, const Quaternion& q) {
    localPosition_ = parent_ ? parent_->InverseTransformPoint(p) : p;
    localRotation_ = parent_ ? Quaternion::Inverse(parent_->rotation()) * q : q;
    Changed();
}

Vector3 Transform::forward() const { return rotation() * Vector3::forward(); }
Vector3 Transform::right() const { return rotation() * Vector3::right(); }
Vector3 Transform::up() const { return rotation() * Vector3::up(); }

Vector3 Transform::TransformPoint(const Vector3& local) const {
    Vector3 p = furrow::TransformPoint(localPosition_, localRotation_, localScale_, local);
    return parent_ ? parent_->TransformPoint(p) : p;
}

Vector3 Transform::InverseTransformPoint(const Vector3& world) const {
    Vector3 p = parent_ ? parent_->InverseTransformPoint(world) : world;
    return furrow::InverseTransformPoint(localPosition_, localRotation_, localScale_, p);
}

Vector3 Transform::TransformDirection(const Vector3& local) const {
    return furrow::TransformDirection(rotation(), local);
}

Vector3 Transform::InverseTransformDirection(const Vector3& world) const {
    return furrow::InverseTransformDirection(rotation(), world);
}

void Transform::Rotate(const Vector3& eulerDegrees) {
    SetLocalRotation(localRotation_ * Quaternion::Euler(eulerDegrees));
}

void Transform::LookAt(const Vector3& target, const Vector3& worldUp) {
    SetRotation(LookAtRotation(position(), target, worldUp));
}

bool Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_) return true;
    if (newParent && (newParent == this || newParent->IsChildOf(*this))) {
        gameObject().engine().log().Warning("SetParent: " + gameObject().name() +
                                            " cannot become a child of its own descendant " +
                                            newParent->gameObject().name());
        return false;
    }
    const Vector3 worldPos = position();
    const Quaternion worldRot = rotation();
    const Vector3 worldScale = lossyScale();
    if (parent_) parent_->RemoveChild(this);
    parent_ = newParent;
    if (parent_) parent_->AddChild(this);
    if (worldPositionStays) {
        localPosition_ = parent_ ? parent_->InverseTransformPoint(worldPos) : worldPos;
        localRotation_ = parent_ ? Quaternion::Inverse(parent_->rotation()) * worldRot : worldRot;
        if (parent_) {
            const Vector3 ps = parent_->lossyScale();
            auto div = [](float a, float b) { return b != 0 ? a / b : a; };
            localScale_ = {div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)};
        } else {
            localScale_ = worldScale;
        }
    }
    gameObject().engine().OnParentChanged(gameObject());
    Changed();
    return true;
}

Transform* Transform::Find(const std::string& path) const {
    const Transform* at = this;
    std::size_t start = 0;
    while (at && start <= path.size()) {
        const std::size_t slash = path.find('/', start);
        const std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        const Transform* next = nullptr;
        for (Transform* c : at->children())
            if (c->gameObject().name() == part) {
                next = c;
                break;
            }
        at = next;
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return const_cast<Transform*>(at);
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return *t;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &ancestor) return true;
    return false;
}

}  // namespace furrow
