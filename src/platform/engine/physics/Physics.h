#pragma once

#include "platform/engine/EngineSystem.h"
#include "platform/engine/core/PageAllocator.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/physics/Bounds.h"
#include "platform/engine/physics/Penetration.h"
#include "platform/engine/physics/PhysicsLayers.h"
#include "platform/engine/physics/SpatialHash.h"
#include "platform/engine/physics/WorldShape.h"

#include <cstdint>
#include <vector>

namespace furrow {

class Collider;
class Engine;
class GameObject;
class Rigidbody;

// Colliders, rigid bodies and the trigger and collision events of each fixed
// step.
//
// A step moves the bodies, then finds every overlapping pair of enabled
// colliders on active objects that has a trigger (a trigger pair) or is two
// solids of which one belongs to a non-kinematic body (a contact). A contact
// pushes the moving body out the shallowest way. Then the events go out, in
// the registration order of the two colliders:
//   - OnTriggerEnter on the first step of an overlap, OnTriggerStay on every
//     later step while it lasts (not on the first);
//   - OnCollisionEnter on the first step of a contact.
// Each side receives them on its collider's object, and also on its rigid
// body's object when the collider sits on a child of the body. A collider
// that is disabled, or whose object is deactivated, leaves all its pairs at
// once; when it comes back its overlaps begin again with an enter. Two
// colliders of one object or of one body never pair, nor do two whose
// objects' layers do not meet (PhysicsLayers).
//
// Broadphase: colliders that stand still live in a spatial hash; only moving
// ones (those of a rigid body, and any collider moved on consecutive steps)
// query it each step, so distant static colliders cost nothing. Pairs of two
// static colliders are looked up when one of them changes and carried over
// otherwise.
class Physics final : public EngineSystem {
public:
    static constexpr Vector3 kGravity{0, -9.81f, 0};

    explicit Physics(Engine& engine);
    Physics(const Physics&) = delete;
    Physics& operator=(const Physics&) = delete;

    void FixedStep(float dt) override;
    void TransformChanged(GameObject& object) override;
    void ParentChanged(GameObject& object) override;
    void LayerChanged(GameObject& object) override;

    // Enabled colliders on active objects that overlap the volume now, in
    // registration order.
    std::vector<Collider*> OverlapBox(const Vector3& center, const Vector3& halfExtents,
                                      const Quaternion& rotation = Quaternion::identity(), bool includeTriggers = true);
    std::vector<Collider*> OverlapSphere(const Vector3& center, float radius, bool includeTriggers = true);

    std::size_t colliderCount() const { return slots_.size() - freeCount_; }
    std::size_t movingColliderCount() const { return dynamic_.size(); }
    // Trigger overlaps and solid contacts found by the latest step.
    std::size_t activePairCount() const { return contacts_.size(); }

private:
    friend class Collider;
    friend class Rigidbody;

    static constexpr std::uint32_t kNone = UINT32_MAX;

    // What the pair tests read, packed apart from the rest of a slot so that
    // a broadphase candidate costs one cache line, and what taking a collider
    // out of physics needs, so that leaving reads no other line of physics.
    struct alignas(64) Volume {
        Bounds bounds;
        Collider* collider = nullptr;  // null while the slot is free
        GameObject* object = nullptr;  // the collider's
        Rigidbody* body = nullptr;
        std::uint32_t serial = 0;            // registration order; a collider that comes back gets a new one
        std::uint32_t dynamicIndex = kNone;  // position in dynamic_, or kNone while static
        std::uint32_t nextOnObject = kNone;  // the object's next collider; while free, the next free slot
        bool trigger = false;
        bool aligned = false;    // a box that is not turned: its bounds are its shape
        std::uint8_t layer = 0;  // the object's, kept here so a pair test leaves the object unread
    };
    static_assert(sizeof(Volume) == 64);
    static_assert(PhysicsLayers::kMaxLayers <= 256);
    // Step stamps are the step counter's low 32 bits: they wrap after about
    // 2.7 years of fixed steps, when a stale stamp costs one needless lookup.
    struct Slot {
        std::uint32_t lastMoveStep = UINT32_MAX;
        std::uint32_t changedStep = UINT32_MAX;  // when it last changed as a static collider
        // In shapes_ for spheres and turned boxes; an unturned box is its bounds.
        std::uint32_t shape = kNone;
        std::uint8_t moveStreak = 0;  // consecutive steps on which it moved, counted up to kMovingStreak
        bool dirty = false;           // pose or shape may have changed
        bool bodyStale = true;        // its attached body may have changed
    };
    static constexpr std::uint8_t kMovingStreak = 2;
    struct Contact {
        std::uint64_t key;            // both serials, lower first: the event order
        std::uint32_t first, second;  // slots; first has the lower serial
        Vector3 normal;               // from second towards first
        Vector3 relativeVelocity;     // second's velocity minus first's
        bool trigger;
        bool isNew;
    };
    using SlotList = std::vector<std::uint32_t, PageAllocator<std::uint32_t>>;

    void Register(Collider& collider);
    void Unregister(Collider& collider);
    void ShapeChanged(Collider& collider);
    void Register(Rigidbody& body);
    void Unregister(Rigidbody& body);

    enum class Change { Moved, Relinked };
    void MarkDirty(std::uint32_t slot);
    void MarkMoved(std::uint32_t slot);
    void MarkRelinked(std::uint32_t slot);
    void MarkSubtree(GameObject& object, Change change);
    void AddDynamic(std::uint32_t slot);
    void RemoveDynamic(std::uint32_t slot);
    void PlaceStatic(std::uint32_t slot);
    // True when it placed the collider in the grid, whose pairs are then to be looked up.
    bool Classify(std::uint32_t slot, bool changedWhileStatic);
    static void Drain(SlotList& list);
    bool IsCurrent(std::uint32_t slot, std::uint32_t serial) const;
    bool IsCurrent(const Contact& c) const;
    // IsCurrent, read again only when a collider has left since `checkedAt`.
    bool StillCurrent(const Contact& c, std::uint64_t& checkedAt) const;
    bool IsUndisturbedStaticPair(const Contact& c) const;
    Vector3 VelocityOf(std::uint32_t slot) const;
    void Reshape(std::uint32_t slot);
    void ReleaseShape(Slot& s);
    WorldShape ShapeOf(std::uint32_t slot) const;
    Penetration PenetrationOf(std::uint32_t a, std::uint32_t b) const;

    // Brings every cached volume up to date with the transforms.
    void Sync();
    void MoveBodies(float dt);
    void FindContacts();
    void SweepMoving();
    void Consider(std::uint32_t a, std::uint32_t b);
    // The one layer test, made where the broadphase forms a pair.
    bool LayersMeet(const Volume& a, const Volume& b) const { return layers_.Meet(a.layer, b.layer); }
    void ResolveContacts();
    void Push(Rigidbody& body, const Vector3& normal, float distance);
    void MarkNewContacts();
    void Dispatch();
    // Calls send(receiver, isFirst) for each object that hears about each
    // side of the pair, the first side first, while both colliders stay.
    template <class Send>
    void ToBothSides(const Contact& c, std::uint64_t& checkedAt, Send&& send);
    void DeliverTrigger(const Contact& c, std::uint64_t& checkedAt);
    void DeliverCollision(const Contact& c, std::uint64_t& checkedAt);
    std::vector<Collider*> Overlap(const WorldShape& shape, bool includeTriggers);

    Engine& engine_;
    const PhysicsLayers& layers_;
    std::vector<Slot, PageAllocator<Slot>> slots_;
    std::vector<Volume, PageAllocator<Volume>> volumes_;  // beside slots_, same index
    std::vector<WorldShape> shapes_;
    std::vector<std::uint32_t> freeShapes_;
    std::uint32_t firstFree_ = kNone;  // free slots, linked through their volumes
    std::uint32_t freeCount_ = 0;
    std::uint32_t nextSerial_ = 1;
    std::vector<Rigidbody*> bodies_;  // registration order

    SpatialHash grid_;                    // static colliders
    std::vector<std::uint32_t> dynamic_;  // moving colliders
    SlotList dirty_;
    SlotList pairQueries_;              // static colliders whose pairs must be looked up again
    std::vector<std::uint32_t> sweep_;  // moving colliders sorted along x
    std::vector<Contact> contacts_;     // latest step, by key
    std::vector<Contact> found_;
    std::uint32_t stepCount_ = 0;  // wraps; see Slot
    std::uint64_t releases_ = 0;   // colliders that have left physics
};

}  // namespace furrow
