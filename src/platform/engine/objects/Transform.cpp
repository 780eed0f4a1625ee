/*
 * Stores a local pose and parent links, and works out world values by recursing up the parents on
 * each request. World setters convert their input into the parent's space and store the local
 * result. Rotation, scale and children sit in a block shared by all default transforms until
 * OwnExtras gives this one its own. Pose setters end in Changed, which tells the engine.
 */
#include "platform/engine/objects/Transform.h"

#include "platform/engine/Engine.h"
#include "platform/engine/math/MathTransform.h"
#include "platform/engine/objects/GameObject.h"

#include <algorithm>

namespace furrow {

const Transform::Extras Transform::kDefaults;

void Transform::Changed() { gameObject().engine().NotifyTransformChanged(gameObject()); }

Transform::~Transform() {
    // The shared defaults are static and must not be deleted; any other block was made by
    // OwnExtras.
    if (extras_ != &kDefaults) delete extras_;
}

Transform::Extras& Transform::OwnExtras() {
    // The new block starts with the same values as the shared one, so switching changes nothing a
    // reader sees. A reference taken from localRotation() or children() before the switch still
    // points at the shared block.
    if (extras_ == &kDefaults) extras_ = new Extras();
    return const_cast<Extras&>(*extras_);  // its own, made above
}

void Transform::AddChild(Transform* child) { OwnExtras().children.push_back(child); }

void Transform::RemoveChild(Transform* child) {
    auto& own = OwnExtras().children;  // a parent's list is its own
    // The child must be in the list: erasing at end() is undefined. The order of the remaining
    // siblings is kept.
    own.erase(std::find(own.begin(), own.end(), child));
}

void Transform::SetLocalPosition(const Vector3& p) {
    localPosition_ = p;
    Changed();
}

void Transform::SetLocalRotation(const Quaternion& q) {
    // Testing first keeps a transform on the shared block when it is given the default value. The
    // engine is notified even if nothing differs.
    if (q != extras_->rotation) OwnExtras().rotation = q;
    Changed();
}

void Transform::SetLocalScale(const Vector3& s) {
    if (s != extras_->scale) OwnExtras().scale = s;
    Changed();
}

Vector3 Transform::ParentedPosition() const { return parent_->TransformPoint(localPosition_); }
Quaternion Transform::ParentedRotation() const { return parent_->rotation() * localRotation(); }
// Scales are multiplied per axis and rotations between the levels are ignored, hence lossy: 2
// under a parent of 3 gives 6 on that axis.
Vector3 Transform::ParentedLossyScale() const { return Vector3::Scale(parent_->lossyScale(), localScale()); }

void Transform::SetPosition(const Vector3& p) { SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p); }

void Transform::SetRotation(const Quaternion& q) {
    // World rotation is parent * local, so the local one is the parent's inverse times the wanted
    // world rotation.
    SetLocalRotation(parent_ ? Quaternion::Inverse(parent_->rotation()) * q : q);
}

// Sets both parts before a single Changed, where separate setters would notify twice, the first
// time with a half-updated pose.
void Transform::SetPositionAndRotation(const Vector3& p, const Quaternion& q) {
    localPosition_ = parent_ ? parent_->InverseTransformPoint(p) : p;
    if (const Quaternion r = parent_ ? Quaternion::Inverse(parent_->rotation()) * q : q; r != extras_->rotation)
        OwnExtras().rotation = r;
    Changed();
}

Vector3 Transform::forward() const { return rotation() * Vector3::forward(); }
Vector3 Transform::right() const { return rotation() * Vector3::right(); }
Vector3 Transform::up() const { return rotation() * Vector3::up(); }

Vector3 Transform::TransformPoint(const Vector3& local) const {
    Vector3 p = furrow::TransformPoint(localPosition_, localRotation(), localScale(), local);
    return parent_ ? parent_->TransformPoint(p) : p;
}

Vector3 Transform::InverseTransformPoint(const Vector3& world) const {
    // The outermost ancestor is undone first and this transform last, the reverse of
    // TransformPoint.
    Vector3 p = parent_ ? parent_->InverseTransformPoint(world) : world;
    return furrow::InverseTransformPoint(localPosition_, localRotation(), localScale(), p);
}

Vector3 Transform::TransformDirection(const Vector3& local) const {
    return furrow::TransformDirection(rotation(), local);
}

Vector3 Transform::InverseTransformDirection(const Vector3& world) const {
    return furrow::InverseTransformDirection(rotation(), world);
}

void Transform::Rotate(const Vector3& eulerDegrees) {
    // Multiplied on the right, so the turn is about the object's own axes, not its parent's.
    SetLocalRotation(localRotation() * Quaternion::Euler(eulerDegrees));
}

void Transform::LookAt(const Vector3& target, const Vector3& worldUp) {
    SetRotation(LookAtRotation(position(), target, worldUp));
}

bool Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_) return true;
    // A link to itself or a descendant would close a loop, and every walk up the parents would
    // then run forever.
    if (newParent && (newParent == this || newParent->IsChildOf(*this))) {
        gameObject().engine().log().Warning("SetParent: " + gameObject().name() +
                                            " cannot become a child of its own descendant " +
                                            newParent->gameObject().name());
        return false;
    }
    // The world pose must be read while the old parent is still linked; afterwards the same calls
    // would answer for the new one.
    const Vector3 worldPos = position();
    const Quaternion worldRot = rotation();
    const Vector3 worldScale = lossyScale();
    if (parent_) parent_->RemoveChild(this);
    parent_ = newParent;
    if (parent_) parent_->AddChild(this);
    if (worldPositionStays) {
        localPosition_ = parent_ ? parent_->InverseTransformPoint(worldPos) : worldPos;
        const Quaternion rotation = parent_ ? Quaternion::Inverse(parent_->rotation()) * worldRot : worldRot;
        Vector3 scale = worldScale;
        if (parent_) {
            const Vector3 ps = parent_->lossyScale();
            // An axis the parent flattens to zero cannot be divided out, so the world scale is
            // kept as it is. Otherwise world 6 under a parent of 2 becomes local 3.
            auto div = [](float a, float b) { return b != 0 ? a / b : a; };
            scale = {div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)};
        }
        if (rotation != extras_->rotation || scale != extras_->scale) {
            Extras& own = OwnExtras();
            own.rotation = rotation;
            own.scale = scale;
        }
    }
    // Runs after links and pose are final, so the engine sees the finished state.
    gameObject().engine().OnParentChanged(gameObject());
    Changed();
    return true;
}

Transform* Transform::Find(const std::string& path) const {
    const Transform* at = this;
    std::size_t start = 0;
    // For "a/b" the first pass takes "a" among the children, the second "b" among that child's
    // children. A missing part sets `at` to null and ends the search. With <= a trailing slash
    // still yields a last, empty part to match.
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
    // Starts at this transform, so a transform counts as a child of itself.
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &ancestor) return true;
    return false;
}

}  // namespace furrow
