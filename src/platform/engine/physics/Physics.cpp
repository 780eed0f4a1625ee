#include "platform/engine/physics/Physics.h"

#include "platform/engine/Engine.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/physics/Collision.h"
#include "platform/engine/physics/Penetration.h"
#include "platform/engine/physics/Rigidbody.h"

#include <algorithm>
#include <utility>

namespace furrow {

namespace {

// About the size of a crop item or an implement: a moving collider looks at a
// handful of cells.
constexpr float kCellSize = 2.0f;
// A push-out leaves solids this deep in each other, so a body resting on a
// surface keeps touching it: one collision enter, not one every other step.
constexpr float kContactSlop = 0.005f;
// A collider without a body that moved on two steps in a row counts as moving
// until it has stood still this many steps.
constexpr std::int64_t kSettleSteps = 50;

std::uint64_t PairKey(std::uint32_t serialA, std::uint32_t serialB) {
    const auto lo = std::min(serialA, serialB), hi = std::max(serialA, serialB);
    return std::uint64_t(lo) << 32 | hi;
}

bool Simulated(const Rigidbody* body) { return body && !body->isKinematic(); }

} // namespace

Physics::Physics(Engine& engine) : engine_(engine), layers_(engine.Service<PhysicsLayers>()), grid_(kCellSize) {}

Physics& Engine::physics() {
    if (!physics_) physics_ = std::make_unique<Physics>(*this);
    return static_cast<Physics&>(*physics_);
}

// --- registration -------------------------------------------------------------

void Physics::Register(Collider& collider) {
    if (collider.slot_ != Collider::kNoSlot) return;
    std::uint32_t index;
    if (!freeSlots_.empty()) {
        index = freeSlots_.back();
        freeSlots_.pop_back();
        slots_[index] = Slot{};
    } else {
        index = std::uint32_t(slots_.size());
        slots_.emplace_back();
    }
    Slot& s = slots_[index];
    s.collider = &collider;
    s.serial = nextSerial_++;
    collider.slot_ = index;
    s.nextOnObject = std::exchange(collider.gameObject().firstColliderSlot_, index);
    MarkDirty(index);
}

void Physics::Unregister(Collider& collider) {
    const std::uint32_t index = collider.slot_;
    if (index == Collider::kNoSlot) return;
    collider.slot_ = Collider::kNoSlot;
    Slot& s = slots_[index];
    if (s.dynamicIndex != kNone) RemoveDynamic(index);
    else grid_.Remove(index);
    std::uint32_t* link = &collider.gameObject().firstColliderSlot_;
    while (*link != index) link = &slots_[*link].nextOnObject;
    *link = s.nextOnObject;
    s = Slot{};
    freeSlots_.push_back(index);
}

void Physics::ShapeChanged(Collider& collider) { MarkDirty(collider.slot_); }

void Physics::Register(Rigidbody& body) {
    if (std::find(bodies_.begin(), bodies_.end(), &body) != bodies_.end()) return;
    bodies_.push_back(&body);
    body.lastStepPosition_ = body.transform().position();
    body.stepVelocity_ = Vector3::zero();
    MarkSubtree(body.gameObject(), /*moved=*/false);  // its colliders now belong to it
}

void Physics::Unregister(Rigidbody& body) {
    auto it = std::find(bodies_.begin(), bodies_.end(), &body);
    if (it == bodies_.end()) return;
    bodies_.erase(it);
    body.hasMoveTarget_ = false;
    MarkSubtree(body.gameObject(), /*moved=*/false);
}

void Physics::TransformChanged(GameObject& object) {
    if (colliderCount() != 0) MarkSubtree(object, /*moved=*/true);
}

void Physics::MarkSubtree(GameObject& object, bool moved) {
    for (std::uint32_t i = object.firstColliderSlot_; i != kNone; i = slots_[i].nextOnObject)
        moved ? MarkMoved(i) : MarkDirty(i);
    for (Transform* child : object.transform().children()) MarkSubtree(child->gameObject(), moved);
}

void Physics::MarkDirty(std::uint32_t slot) {
    Slot& s = slots_[slot];
    if (s.dirty) return;
    s.dirty = true;
    dirty_.push_back(slot);
}

void Physics::MarkMoved(std::uint32_t slot) {
    MarkDirty(slot);
    Slot& s = slots_[slot];
    if (s.lastMoveStep == stepCount_) return;
    s.moveStreak = s.lastMoveStep == stepCount_ - 1 ? s.moveStreak + 1 : 1;
    s.lastMoveStep = stepCount_;
}

// --- static and moving colliders ------------------------------------------------

void Physics::AddDynamic(std::uint32_t slot) {
    slots_[slot].dynamicIndex = std::uint32_t(dynamic_.size());
    dynamic_.push_back(slot);
}

void Physics::RemoveDynamic(std::uint32_t slot) {
    const std::uint32_t at = slots_[slot].dynamicIndex;
    dynamic_[at] = dynamic_.back();
    slots_[dynamic_[at]].dynamicIndex = at;
    dynamic_.pop_back();
    slots_[slot].dynamicIndex = kNone;
}

void Physics::PlaceStatic(std::uint32_t slot) {
    Slot& s = slots_[slot];
    grid_.Insert(slot, s.bounds);
    s.changedStep = stepCount_;
    pairQueries_.push_back({slot, s.serial});
}

void Physics::Classify(std::uint32_t slot, bool changedWhileStatic) {
    const Slot& s = slots_[slot];
    const bool moving = s.body || (s.moveStreak >= 2 && stepCount_ - s.lastMoveStep <= kSettleSteps);
    if (s.dynamicIndex == kNone) {
        if (moving) {
            grid_.Remove(slot);
            AddDynamic(slot);
        } else if (changedWhileStatic) {
            PlaceStatic(slot);
        }
    } else if (!moving) {
        RemoveDynamic(slot);
        PlaceStatic(slot);
    }
}

void Physics::Sync() {
    for (std::uint32_t index : dirty_) {
        Slot& s = slots_[index];
        if (!s.dirty) continue;
        s.dirty = false;
        if (!s.collider) continue;
        s.body = s.collider->attachedRigidbody();
        if (s.dynamicIndex != kNone) continue;  // refreshed with the moving ones below
        s.shape = s.collider->worldShape();
        s.bounds = s.shape.bounds();
        Classify(index, /*changedWhileStatic=*/true);
    }
    dirty_.clear();
    // Backwards, so a collider that settles and leaves the list is not skipped.
    for (std::size_t i = dynamic_.size(); i-- > 0;) {
        const std::uint32_t index = dynamic_[i];
        Slot& s = slots_[index];
        s.shape = s.collider->worldShape();
        s.bounds = s.shape.bounds();
        Classify(index, /*changedWhileStatic=*/false);
    }
}

bool Physics::IsCurrent(std::uint32_t slot, std::uint32_t serial) const {
    return slots_[slot].collider && slots_[slot].serial == serial;
}

bool Physics::IsCurrent(const Contact& c) const {
    return IsCurrent(c.first, std::uint32_t(c.key >> 32)) && IsCurrent(c.second, std::uint32_t(c.key));
}

bool Physics::IsUndisturbedStaticPair(const Contact& c) const {
    if (!IsCurrent(c)) return false;
    const Slot& a = slots_[c.first];
    const Slot& b = slots_[c.second];
    return a.dynamicIndex == kNone && b.dynamicIndex == kNone && a.changedStep != stepCount_ &&
           b.changedStep != stepCount_;
}

Vector3 Physics::VelocityOf(const Slot& s) const { return s.body ? s.body->stepVelocity_ : Vector3::zero(); }

// --- the step ----------------------------------------------------------------------

void Physics::FixedStep(float dt) {
    if (!(dt > 0)) return;
    MoveBodies(dt);
    Sync();
    FindContacts();
    ResolveContacts();
    MarkNewContacts();
    // Whatever the events move counts towards the next step.
    ++stepCount_;
    Dispatch();
}

void Physics::MoveBodies(float dt) {
    for (Rigidbody* body : bodies_) {
        Transform& t = body->transform();
        if (body->hasMoveTarget_) {
            body->hasMoveTarget_ = false;
            t.SetPosition(body->moveTarget_);
        }
        if (!body->isKinematic_) {
            if (body->useGravity_) body->velocity_ += kGravity * dt;
            if (body->velocity_ != Vector3::zero()) t.SetPosition(t.position() + body->velocity_ * dt);
        }
        const Vector3 now = t.position();
        body->stepVelocity_ = body->isKinematic_ ? (now - body->lastStepPosition_) / dt : body->velocity_;
        body->lastStepPosition_ = now;
    }
}

void Physics::FindContacts() {
    found_.clear();
    for (const Contact& c : contacts_)
        if (IsUndisturbedStaticPair(c)) found_.push_back(c);
    for (const SlotRef& q : pairQueries_) {
        if (!IsCurrent(q.slot, q.serial) || slots_[q.slot].dynamicIndex != kNone) continue;
        grid_.Query(slots_[q.slot].bounds, [&](std::uint32_t other) {
            if (other != q.slot) Consider(q.slot, other);
        });
    }
    pairQueries_.clear();
    for (std::uint32_t index : dynamic_)
        grid_.Query(slots_[index].bounds, [&](std::uint32_t other) { Consider(index, other); });

    // Moving colliders among themselves: sort and sweep along x.
    sweep_.assign(dynamic_.begin(), dynamic_.end());
    std::sort(sweep_.begin(), sweep_.end(), [&](std::uint32_t a, std::uint32_t b) {
        const float ax = slots_[a].bounds.min.x, bx = slots_[b].bounds.min.x;
        return ax != bx ? ax < bx : slots_[a].serial < slots_[b].serial;
    });
    for (std::size_t i = 0; i < sweep_.size(); ++i) {
        const Bounds& bi = slots_[sweep_[i]].bounds;
        for (std::size_t j = i + 1; j < sweep_.size() && slots_[sweep_[j]].bounds.min.x < bi.max.x; ++j)
            if (bi.Intersects(slots_[sweep_[j]].bounds)) Consider(sweep_[i], sweep_[j]);
    }

    std::sort(found_.begin(), found_.end(), [](const Contact& a, const Contact& b) { return a.key < b.key; });
    found_.erase(std::unique(found_.begin(), found_.end(),
                             [](const Contact& a, const Contact& b) { return a.key == b.key; }),
                 found_.end());
}

bool Physics::LayersMeet(const Slot& a, const Slot& b) const {
    return layers_.Meet(a.collider->gameObject().layer(), b.collider->gameObject().layer());
}

void Physics::Consider(std::uint32_t a, std::uint32_t b) {
    const Slot& sa = slots_[a];
    const Slot& sb = slots_[b];
    if (&sa.collider->gameObject() == &sb.collider->gameObject()) return;
    if (sa.body && sa.body == sb.body) return;
    if (!LayersMeet(sa, sb)) return;
    const bool trigger = sa.collider->isTrigger() || sb.collider->isTrigger();
    if (!trigger && !Simulated(sa.body) && !Simulated(sb.body)) return;
    const std::uint32_t first = sa.serial < sb.serial ? a : b;
    const std::uint32_t second = first == a ? b : a;
    const Penetration p = FindPenetration(slots_[first].shape, slots_[second].shape);
    if (!p.overlapping) return;
    found_.push_back({PairKey(sa.serial, sb.serial), first, second, p.normal,
                      VelocityOf(slots_[second]) - VelocityOf(slots_[first]), trigger, true});
}

void Physics::ResolveContacts() {
    for (const Contact& c : found_) {
        if (c.trigger) continue;
        // Earlier push-outs may have moved either side.
        const Penetration p = FindPenetration(slots_[c.first].shape, slots_[c.second].shape);
        Rigidbody* a = Simulated(slots_[c.first].body) ? slots_[c.first].body : nullptr;
        Rigidbody* b = Simulated(slots_[c.second].body) ? slots_[c.second].body : nullptr;
        if (!p.overlapping) continue;
        const float depth = p.depth - kContactSlop;
        // Two moving bodies share the push-out by their inverse masses.
        const float wa = a ? 1 / a->mass() : 0, wb = b ? 1 / b->mass() : 0;
        if (a) Push(*a, p.normal, depth * wa / (wa + wb));
        if (b) Push(*b, -p.normal, depth * wb / (wa + wb));
    }
}

void Physics::Push(Rigidbody& body, const Vector3& normal, float distance) {
    // The body stops moving into the surface (no bounce).
    const float into = Vector3::Dot(body.velocity_, normal);
    if (into < 0) body.velocity_ -= normal * into;
    if (distance <= 0) return;
    Transform& t = body.transform();
    t.SetPosition(t.position() + normal * distance);
    for (std::uint32_t index : dynamic_) {
        Slot& s = slots_[index];
        if (s.body != &body) continue;
        s.shape = s.collider->worldShape();
        s.bounds = s.shape.bounds();
    }
}

void Physics::MarkNewContacts() {
    std::size_t p = 0;
    for (Contact& c : found_) {
        while (p < contacts_.size() && contacts_[p].key < c.key) ++p;
        c.isNew = !(p < contacts_.size() && contacts_[p].key == c.key && contacts_[p].trigger == c.trigger);
    }
    contacts_.swap(found_);
}

// --- events ---------------------------------------------------------------------------

namespace {

// The objects that hear about a collider: its own, and its body's when that is another.
struct Receivers {
    GameObject* objects[2];
    int count;
};

Receivers ReceiversOf(Collider& collider, Rigidbody* body) {
    GameObject* own = &collider.gameObject();
    GameObject* bodyObject = body ? &body->gameObject() : nullptr;
    if (bodyObject && bodyObject != own) return {{own, bodyObject}, 2};
    return {{own, nullptr}, 1};
}

} // namespace

void Physics::Dispatch() {
    // Hooks may register, move or drop colliders: none of that touches
    // contacts_, and each delivery first checks that both sides are still there.
    for (const Contact& c : contacts_) {
        if (c.trigger) DeliverTrigger(c);
        else if (c.isNew) DeliverCollision(c);
    }
}

void Physics::DeliverTrigger(const Contact& c) {
    const char* what = c.isNew ? "OnTriggerEnter" : "OnTriggerStay";
    for (const std::uint32_t side : {c.first, c.second}) {
        if (!IsCurrent(c)) return;
        const std::uint32_t otherSide = side == c.first ? c.second : c.first;
        const Receivers to = ReceiversOf(*slots_[side].collider, slots_[side].body);
        for (int i = 0; i < to.count; ++i) {
            if (!IsCurrent(c)) return;
            Collider& other = *slots_[otherSide].collider;
            engine_.SendToComponents(*to.objects[i], what, [&](Component& component) {
                if (c.isNew) component.OnTriggerEnter(other);
                else component.OnTriggerStay(other);
            });
        }
    }
}

void Physics::DeliverCollision(const Contact& c) {
    for (const std::uint32_t side : {c.first, c.second}) {
        if (!IsCurrent(c)) return;
        const bool isFirst = side == c.first;
        const std::uint32_t otherSide = isFirst ? c.second : c.first;
        const Receivers to = ReceiversOf(*slots_[side].collider, slots_[side].body);
        for (int i = 0; i < to.count; ++i) {
            if (!IsCurrent(c)) return;
            const Slot& other = slots_[otherSide];
            const Collision collision{other.collider,
                                      other.body ? &other.body->gameObject() : &other.collider->gameObject(),
                                      isFirst ? c.relativeVelocity : -c.relativeVelocity,
                                      isFirst ? c.normal : -c.normal};
            engine_.SendToComponents(*to.objects[i], "OnCollisionEnter",
                                     [&](Component& component) { component.OnCollisionEnter(collision); });
        }
    }
}

// --- queries ------------------------------------------------------------------------------

std::vector<Collider*> Physics::OverlapBox(const Vector3& center, const Vector3& halfExtents,
                                           const Quaternion& rotation, bool includeTriggers) {
    return Overlap(WorldShape::Box(center, rotation, halfExtents), includeTriggers);
}

std::vector<Collider*> Physics::OverlapSphere(const Vector3& center, float radius, bool includeTriggers) {
    return Overlap(WorldShape::Sphere(center, radius), includeTriggers);
}

std::vector<Collider*> Physics::Overlap(const WorldShape& shape, bool includeTriggers) {
    Sync();
    const Bounds area = shape.bounds();
    std::vector<std::uint32_t> hits;
    auto test = [&](std::uint32_t index) {
        const Slot& s = slots_[index];
        if (!includeTriggers && s.collider->isTrigger()) return;
        if (s.bounds.Intersects(area) && FindPenetration(shape, s.shape).overlapping) hits.push_back(index);
    };
    grid_.Query(area, test);
    for (std::uint32_t index : dynamic_) test(index);
    std::sort(hits.begin(), hits.end(), [&](std::uint32_t a, std::uint32_t b) { return slots_[a].serial < slots_[b].serial; });
    std::vector<Collider*> colliders;
    colliders.reserve(hits.size());
    for (std::uint32_t index : hits) colliders.push_back(slots_[index].collider);
    return colliders;
}

} // namespace furrow
