#include "platform/engine/physics/Physics.h"

#include "platform/engine/Engine.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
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
constexpr std::uint32_t kSettleSteps = 50;
// More colliders than this changed at once (a field put in) and the grid
// makes room for all of them before they go in.
constexpr std::size_t kBatch = 1024;

std::uint64_t PairKey(std::uint32_t serialA, std::uint32_t serialB) {
    const auto lo = std::min(serialA, serialB), hi = std::max(serialA, serialB);
    return std::uint64_t(lo) << 32 | hi;
}

bool Simulated(const Rigidbody* body) { return body && !body->isKinematic(); }

}  // namespace

Physics::Physics(Engine& engine) : engine_(engine), layers_(engine.Service<PhysicsLayers>()), grid_(kCellSize) {}

Physics& Engine::physics() {
    if (!physics_) physics_ = std::make_unique<Physics>(*this);
    return static_cast<Physics&>(*physics_);
}

// --- registration -------------------------------------------------------------

void Physics::Register(Collider& collider) {
    if (collider.slot_ != Collider::kNoSlot) return;
    std::uint32_t index;
    if (firstFree_ != kNone) {
        index = firstFree_;
        firstFree_ = volumes_[index].nextOnObject;
        --freeCount_;
        slots_[index] = Slot{};
        volumes_[index] = Volume{};
    } else {
        index = std::uint32_t(slots_.size());
        slots_.emplace_back();
        volumes_.emplace_back();
    }
    Volume& v = volumes_[index];
    v.collider = &collider;
    v.object = &collider.gameObject();
    v.layer = std::uint8_t(v.object->layer());
    v.serial = nextSerial_++;
    collider.slot_ = index;
    v.nextOnObject = std::exchange(collider.gameObject().firstColliderSlot_, index);
    MarkRelinked(index);
}

void Physics::Unregister(Collider& collider) {
    const std::uint32_t index = collider.slot_;
    if (index == Collider::kNoSlot) return;
    collider.slot_ = Collider::kNoSlot;
    Volume& v = volumes_[index];
    if (v.dynamicIndex != kNone) RemoveDynamic(index);
    else grid_.Remove(index);
    std::uint32_t* link = &v.object->firstColliderSlot_;
    while (*link != index) link = &volumes_[*link].nextOnObject;
    *link = v.nextOnObject;
    // Reshape gave an unturned box's shape back: its slot need not be read.
    if (!v.aligned) ReleaseShape(slots_[index]);
    // A free slot is told by its collider alone; the rest is reset when it is taken again.
    v.collider = nullptr;
    v.nextOnObject = std::exchange(firstFree_, index);
    ++freeCount_;
    ++releases_;
}

void Physics::ShapeChanged(Collider& collider) { MarkDirty(collider.slot_); }

void Physics::Register(Rigidbody& body) {
    if (std::find(bodies_.begin(), bodies_.end(), &body) != bodies_.end()) return;
    bodies_.push_back(&body);
    body.lastStepPosition_ = body.transform().position();
    body.stepVelocity_ = Vector3::zero();
    MarkSubtree(body.gameObject(), Change::Relinked);  // its colliders now belong to it
}

void Physics::Unregister(Rigidbody& body) {
    auto it = std::find(bodies_.begin(), bodies_.end(), &body);
    if (it == bodies_.end()) return;
    bodies_.erase(it);
    body.hasMoveTarget_ = false;
    MarkSubtree(body.gameObject(), Change::Relinked);
}

void Physics::TransformChanged(GameObject& object) {
    if (colliderCount() != 0) MarkSubtree(object, Change::Moved);
}

void Physics::ParentChanged(GameObject& object) {
    if (colliderCount() != 0) MarkSubtree(object, Change::Relinked);
}

void Physics::LayerChanged(GameObject& object) {
    // Marked dirty, a static collider has its pairs looked up again.
    for (std::uint32_t i = object.firstColliderSlot_; i != kNone; i = volumes_[i].nextOnObject) {
        volumes_[i].layer = std::uint8_t(object.layer());
        MarkDirty(i);
    }
}

void Physics::MarkSubtree(GameObject& object, Change change) {
    for (std::uint32_t i = object.firstColliderSlot_; i != kNone; i = volumes_[i].nextOnObject)
        change == Change::Moved ? MarkMoved(i) : MarkRelinked(i);
    for (Transform* child : object.transform().children()) MarkSubtree(child->gameObject(), change);
}

void Physics::MarkRelinked(std::uint32_t slot) {
    slots_[slot].bodyStale = true;
    MarkDirty(slot);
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
    if (s.lastMoveStep != stepCount_ - 1) s.moveStreak = 1;
    else if (s.moveStreak < kMovingStreak) ++s.moveStreak;
    s.lastMoveStep = stepCount_;
}

// --- static and moving colliders ------------------------------------------------

void Physics::AddDynamic(std::uint32_t slot) {
    volumes_[slot].dynamicIndex = std::uint32_t(dynamic_.size());
    dynamic_.push_back(slot);
}

void Physics::RemoveDynamic(std::uint32_t slot) {
    const std::uint32_t at = volumes_[slot].dynamicIndex;
    dynamic_[at] = dynamic_.back();
    volumes_[dynamic_[at]].dynamicIndex = at;
    dynamic_.pop_back();
    volumes_[slot].dynamicIndex = kNone;
}

void Physics::PlaceStatic(std::uint32_t slot) {
    grid_.Insert(slot, volumes_[slot].bounds);
    slots_[slot].changedStep = stepCount_;
}

bool Physics::Classify(std::uint32_t slot, bool changedWhileStatic) {
    const Slot& s = slots_[slot];
    const bool moving =
        volumes_[slot].body || (s.moveStreak >= kMovingStreak && stepCount_ - s.lastMoveStep <= kSettleSteps);
    if (volumes_[slot].dynamicIndex == kNone) {
        if (moving) {
            grid_.Remove(slot);
            AddDynamic(slot);
        } else if (changedWhileStatic) {
            PlaceStatic(slot);
            return true;
        }
    } else if (!moving) {
        RemoveDynamic(slot);
        PlaceStatic(slot);
        return true;
    }
    return false;
}

void Physics::Sync() {
    // The colliders placed in the grid are listed for a pair query over the
    // front of the dirty list itself: a field's set-up step holds one list
    // of its items, not two.
    std::size_t placed = 0;
    if (dirty_.size() > kBatch) grid_.Reserve(dirty_.size(), std::uint32_t(slots_.size()));
    for (std::size_t i = 0; i < dirty_.size(); ++i) {
        const std::uint32_t index = dirty_[i];
        Slot& s = slots_[index];
        if (!s.dirty) continue;
        s.dirty = false;
        Volume& v = volumes_[index];
        if (!v.collider) continue;
        if (s.bodyStale) {
            s.bodyStale = false;
            v.body = v.collider->attachedRigidbody();
        }
        v.trigger = v.collider->isTrigger();
        Reshape(index);
        if (v.dynamicIndex == kNone && Classify(index, /*changedWhileStatic=*/true)) dirty_[placed++] = index;
    }
    dirty_.resize(placed);
    if (pairQueries_.empty()) pairQueries_.swap(dirty_);
    else pairQueries_.insert(pairQueries_.end(), dirty_.begin(), dirty_.end());
    Drain(dirty_);
    // Backwards, so a collider that settles and leaves the list is not skipped.
    for (std::size_t i = dynamic_.size(); i-- > 0;)
        if (Classify(dynamic_[i], /*changedWhileStatic=*/false)) pairQueries_.push_back(dynamic_[i]);
}

void Physics::Drain(SlotList& list) {
    // A list that once held a whole field gives its pages back.
    constexpr std::size_t kKept = 4096;
    if (list.capacity() > kKept) SlotList().swap(list);
    else list.clear();
}

bool Physics::IsCurrent(std::uint32_t slot, std::uint32_t serial) const {
    return volumes_[slot].collider && volumes_[slot].serial == serial;
}

bool Physics::IsCurrent(const Contact& c) const {
    return IsCurrent(c.first, std::uint32_t(c.key >> 32)) && IsCurrent(c.second, std::uint32_t(c.key));
}

bool Physics::StillCurrent(const Contact& c, std::uint64_t& checkedAt) const {
    if (checkedAt == releases_) return true;
    if (!IsCurrent(c)) return false;
    checkedAt = releases_;
    return true;
}

bool Physics::IsUndisturbedStaticPair(const Contact& c) const {
    if (!IsCurrent(c)) return false;
    const Volume& a = volumes_[c.first];
    const Volume& b = volumes_[c.second];
    return a.dynamicIndex == kNone && b.dynamicIndex == kNone && slots_[c.first].changedStep != stepCount_ &&
           slots_[c.second].changedStep != stepCount_;
}

Vector3 Physics::VelocityOf(std::uint32_t slot) const {
    const Rigidbody* body = volumes_[slot].body;
    return body ? body->stepVelocity_ : Vector3::zero();
}

void Physics::Reshape(std::uint32_t slot) {
    Slot& s = slots_[slot];
    Volume& v = volumes_[slot];
    const WorldShape shape = v.collider->worldShape();
    v.bounds = shape.bounds();
    v.aligned = shape.IsAxisAlignedBox();
    if (v.aligned) {
        ReleaseShape(s);
        return;
    }
    if (s.shape == kNone) {
        if (freeShapes_.empty()) {
            s.shape = std::uint32_t(shapes_.size());
            shapes_.emplace_back();
        } else {
            s.shape = freeShapes_.back();
            freeShapes_.pop_back();
        }
    }
    shapes_[s.shape] = shape;
}

void Physics::ReleaseShape(Slot& s) {
    if (s.shape == kNone) return;
    freeShapes_.push_back(s.shape);
    s.shape = kNone;
}

WorldShape Physics::ShapeOf(std::uint32_t slot) const {
    const Volume& v = volumes_[slot];
    if (!v.aligned) return shapes_[slots_[slot].shape];
    return WorldShape::Box(v.bounds.center(), Quaternion::identity(), v.bounds.size() * 0.5f);
}

Penetration Physics::PenetrationOf(std::uint32_t a, std::uint32_t b) const {
    if (volumes_[a].aligned && volumes_[b].aligned) return FindPenetration(volumes_[a].bounds, volumes_[b].bounds);
    return FindPenetration(ShapeOf(a), ShapeOf(b));
}

// --- the step ----------------------------------------------------------------------

void Physics::FixedStep(float dt) {
    if (!(dt > 0)) return;
    MoveBodies(dt);
    Sync();
    FindContacts();
    if (!found_.empty()) ResolveContacts();
    if (!found_.empty() || !contacts_.empty()) MarkNewContacts();
    // Whatever the events move counts towards the next step.
    ++stepCount_;
    if (!contacts_.empty()) Dispatch();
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
    for (const std::uint32_t slot : pairQueries_) {
        // Placed since the last step and still there; a slot taken again by
        // another collider that was placed too is looked up twice, and its
        // pairs are found twice and merged below.
        const Volume& v = volumes_[slot];
        if (!v.collider || v.dynamicIndex != kNone || slots_[slot].changedStep != stepCount_) continue;
        grid_.Query(v.bounds, [&](std::uint32_t other) {
            if (other != slot) Consider(slot, other);
        });
    }
    Drain(pairQueries_);
    for (std::uint32_t index : dynamic_)
        grid_.Query(volumes_[index].bounds, [&](std::uint32_t other) { Consider(index, other); });

    // Moving colliders among themselves: sort and sweep along x.
    if (dynamic_.size() > 1) SweepMoving();
    if (found_.size() > 1) {
        std::sort(found_.begin(), found_.end(), [](const Contact& a, const Contact& b) { return a.key < b.key; });
        found_.erase(std::unique(found_.begin(), found_.end(),
                                 [](const Contact& a, const Contact& b) { return a.key == b.key; }),
                     found_.end());
    }
}

void Physics::SweepMoving() {
    sweep_.assign(dynamic_.begin(), dynamic_.end());
    std::sort(sweep_.begin(), sweep_.end(), [&](std::uint32_t a, std::uint32_t b) {
        const float ax = volumes_[a].bounds.min.x, bx = volumes_[b].bounds.min.x;
        return ax != bx ? ax < bx : volumes_[a].serial < volumes_[b].serial;
    });
    for (std::size_t i = 0; i < sweep_.size(); ++i) {
        const Bounds& bi = volumes_[sweep_[i]].bounds;
        for (std::size_t j = i + 1; j < sweep_.size() && volumes_[sweep_[j]].bounds.min.x < bi.max.x; ++j)
            if (bi.Intersects(volumes_[sweep_[j]].bounds)) Consider(sweep_[i], sweep_[j]);
    }
}

void Physics::Consider(std::uint32_t a, std::uint32_t b) {
    const Volume& sa = volumes_[a];
    const Volume& sb = volumes_[b];
    if (sa.object == sb.object) return;
    if (sa.body && sa.body == sb.body) return;
    if (!LayersMeet(sa, sb)) return;
    const bool trigger = sa.trigger || sb.trigger;
    if (!trigger && !Simulated(sa.body) && !Simulated(sb.body)) return;
    const std::uint32_t first = sa.serial < sb.serial ? a : b;
    const std::uint32_t second = first == a ? b : a;
    const std::uint64_t key = PairKey(sa.serial, sb.serial);
    if (trigger) {
        // A trigger reports no normal and no speed: whether they overlap is all it asks.
        const bool overlapping = sa.aligned && sb.aligned
                                     ? sa.bounds.Intersects(sb.bounds)
                                     : FindPenetration(ShapeOf(first), ShapeOf(second)).overlapping;
        if (overlapping) found_.push_back({key, first, second, {}, {}, true, true});
        return;
    }
    const Penetration p = PenetrationOf(first, second);
    if (!p.overlapping) return;
    found_.push_back({key, first, second, p.normal, VelocityOf(second) - VelocityOf(first), false, true});
}

void Physics::ResolveContacts() {
    for (const Contact& c : found_) {
        if (c.trigger) continue;
        // Earlier push-outs may have moved either side.
        const Penetration p = PenetrationOf(c.first, c.second);
        Rigidbody* a = Simulated(volumes_[c.first].body) ? volumes_[c.first].body : nullptr;
        Rigidbody* b = Simulated(volumes_[c.second].body) ? volumes_[c.second].body : nullptr;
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
    for (std::uint32_t index : dynamic_)
        if (volumes_[index].body == &body) Reshape(index);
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

// The objects that hear about a collider: its own, and its body's when that
// is another; an object none of whose components take physics messages is
// left out, so touching a plain item does not walk its components.
struct Receivers {
    GameObject* objects[2];
    int count;
};

Receivers ReceiversOf(GameObject& own, Rigidbody* body) {
    Receivers to{{nullptr, nullptr}, 0};
    if (own.hearsPhysics()) to.objects[to.count++] = &own;
    GameObject* bodyObject = body ? &body->gameObject() : nullptr;
    if (bodyObject && bodyObject != &own && bodyObject->hearsPhysics()) to.objects[to.count++] = bodyObject;
    return to;
}

}  // namespace

void Physics::Dispatch() {
    // Hooks may register, move or drop colliders: none of that touches
    // contacts_, and each delivery first checks that both sides are still
    // there. Every pair is current here, as nothing has run since it was found.
    const std::uint64_t releasesBefore = releases_;
    for (const Contact& c : contacts_) {
        std::uint64_t checkedAt = releasesBefore;
        if (c.trigger) DeliverTrigger(c, checkedAt);
        else if (c.isNew) DeliverCollision(c, checkedAt);
    }
}

template <class Send>
void Physics::ToBothSides(const Contact& c, std::uint64_t& checkedAt, Send&& send) {
    for (const bool isFirst : {true, false}) {
        if (!StillCurrent(c, checkedAt)) return;
        const Volume& v = volumes_[isFirst ? c.first : c.second];
        const Receivers to = ReceiversOf(*v.object, v.body);
        for (int i = 0; i < to.count; ++i) {
            if (!StillCurrent(c, checkedAt)) return;
            send(*to.objects[i], isFirst);
        }
    }
}

void Physics::DeliverTrigger(const Contact& c, std::uint64_t& checkedAt) {
    const char* what = c.isNew ? "OnTriggerEnter" : "OnTriggerStay";
    ToBothSides(c, checkedAt, [&](GameObject& receiver, bool isFirst) {
        Collider& other = *volumes_[isFirst ? c.second : c.first].collider;
        engine_.SendToComponents(receiver, what, [&](Component& component) {
            if (c.isNew) component.OnTriggerEnter(other);
            else component.OnTriggerStay(other);
        });
    });
}

void Physics::DeliverCollision(const Contact& c, std::uint64_t& checkedAt) {
    ToBothSides(c, checkedAt, [&](GameObject& receiver, bool isFirst) {
        const Volume& other = volumes_[isFirst ? c.second : c.first];
        const Collision collision{other.collider, other.body ? &other.body->gameObject() : other.object,
                                  isFirst ? c.relativeVelocity : -c.relativeVelocity, isFirst ? c.normal : -c.normal};
        engine_.SendToComponents(receiver, "OnCollisionEnter",
                                 [&](Component& component) { component.OnCollisionEnter(collision); });
    });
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
        const Volume& v = volumes_[index];
        if (!includeTriggers && v.trigger) return;
        if (v.bounds.Intersects(area) && FindPenetration(shape, ShapeOf(index)).overlapping) hits.push_back(index);
    };
    grid_.Query(area, test);
    for (std::uint32_t index : dynamic_) test(index);
    std::sort(hits.begin(), hits.end(),
              [&](std::uint32_t a, std::uint32_t b) { return volumes_[a].serial < volumes_[b].serial; });
    std::vector<Collider*> colliders;
    colliders.reserve(hits.size());
    for (std::uint32_t index : hits) colliders.push_back(volumes_[index].collider);
    return colliders;
}

}  // namespace furrow
