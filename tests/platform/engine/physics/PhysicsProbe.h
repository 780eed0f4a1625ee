/*
 * Records physics messages as short strings so that tests can compare whole sequences.
 * PhysicsScene owns a headless engine and a journal; its builders give each object a PhysicsProbe
 * before adding a collider, and Steps then drives the engine. Every message lands in the receiving
 * probe's own events and, for probes built with a journal, also in the shared one, which alone
 * shows the order between objects.
 */
#pragma once

#include "platform/engine/Engine.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/Collision.h"
#include "platform/engine/physics/Rigidbody.h"
#include "platform/engine/physics/SphereCollider.h"

#include <cmath>
#include <string>
#include <vector>

namespace furrow::test {

// Writes "<receiver> enter|stay|collision <other object>" to a shared journal
// for every physics message its object receives.
class PhysicsProbe : public Component {
    FURROW_COMPONENT(PhysicsProbe)
public:
    PhysicsProbe() = default;
    explicit PhysicsProbe(std::vector<std::string>* journal) : journal_(journal) {}

    void OnTriggerEnter(Collider& other) override { Note("enter", other); }
    void OnTriggerStay(Collider& other) override { Note("stay", other); }
    void OnCollisionEnter(const Collision& c) override {
        collisions.push_back(c);
        Note("collision", *c.collider);
    }

    // rfind from position 0 matches only at the start, so "enter" counts "enter Box" but not an
    // object whose name contains the word.
    int Count(const std::string& kind) const {
        int n = 0;
        for (const auto& e : events) n += e.rfind(kind, 0) == 0;
        return n;
    }

    std::vector<std::string> events;  // "<kind> <other object>"
    std::vector<Collision> collisions;

private:
    // The receiver's name goes only into the journal: events gets "enter Box" where the journal
    // gets "Trigger enter Box".
    void Note(const char* kind, Collider& other) {
        events.push_back(std::string(kind) + " " + other.gameObject().name());
        if (journal_) journal_->push_back(gameObject().name() + " " + events.back());
    }
    std::vector<std::string>* journal_ = nullptr;
};

// A headless engine and helpers to build physics scenes in a line or two.
struct PhysicsScene {
    Engine engine;
    // The probes keep this vector's address, so the scene must stay where it is once it has
    // objects.
    std::vector<std::string> journal;

    // The position is set after parenting and is meant in world space: a child placed at x = -9
    // under a parent at x = -10 sits 1 unit from it.
    GameObject& Object(const std::string& name, Vector3 position, Transform* parent = nullptr) {
        GameObject& go = engine.CreateObject(name, parent);
        go.transform().SetPosition(position);
        go.AddComponent<PhysicsProbe>(&journal);
        return go;
    }
    BoxCollider& Box(const std::string& name, Vector3 position, bool trigger, Vector3 size = Vector3::one(),
                     Transform* parent = nullptr) {
        auto* box = Object(name, position, parent).AddComponent<BoxCollider>();
        box->SetSize(size);
        box->SetTrigger(trigger);
        return *box;
    }
    SphereCollider& Sphere(const std::string& name, Vector3 position, bool trigger, float radius = 0.5f) {
        auto* sphere = Object(name, position).AddComponent<SphereCollider>();
        sphere->SetRadius(radius);
        sphere->SetTrigger(trigger);
        return *sphere;
    }
    static Rigidbody& Body(Collider& c, bool kinematic, bool gravity = false) {
        auto* body = c.gameObject().AddComponent<Rigidbody>();
        body->SetKinematic(kinematic);
        body->SetUseGravity(gravity);
        return *body;
    }

    static PhysicsProbe& Probe(const Collider& c) { return *c.gameObject().GetComponent<PhysicsProbe>(); }
    static PhysicsProbe& Probe(const GameObject& go) { return *go.GetComponent<PhysicsProbe>(); }

    // Rounded rather than cut off, so that a quotient just under 3 still counts as 3 steps.
    std::int64_t FixedSteps() const { return std::llround(engine.time().fixedTime / Time::kFixedDeltaTime); }
    // Runs 1/60 s frames until `steps` more fixed steps have run.
    void Steps(int steps) {
        // Counts fixed steps instead of frames, since a frame need not contain exactly one. Time
        // must be running: at a time scale of 0 the target is never reached.
        const std::int64_t target = FixedSteps() + steps;
        while (FixedSteps() < target) engine.Tick(1.0 / 60);
    }
};

}  // namespace furrow::test
