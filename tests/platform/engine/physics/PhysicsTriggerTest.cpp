/*
 * Pins down when overlapping colliders send trigger messages, which objects receive them and in
 * what order. The tests build a scene with probes, run fixed steps, move or switch one party and
 * compare the recorded strings. An overlap is expected to give one enter on its first step and one
 * stay on each later step, and to begin with an enter again after a break. Harvester, Replanter
 * and Thrower act from inside OnTriggerEnter, to show what becomes of the messages still due in
 * the same step.
 */
#include "PhysicsProbe.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/engine/physics/Physics.h"

#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>

namespace furrow::test {
namespace {

using Events = std::vector<std::string>;

// The count includes the first message: 3 steps give one enter and two stays. Even a count of 0
// yields the first message.
Events Repeat(const std::string& first, const std::string& later, int steps) {
    Events e{first};
    for (int i = 1; i < steps; ++i) e.push_back(later);
    return e;
}

// Calling back() on an empty vector is undefined, so that case is answered first and a missing
// message shows up as a failed comparison instead of a crash.
std::string Last(const Events& e) { return e.empty() ? "" : e.back(); }

// Moves a collider's object the way its kind of mover would.
void Place(Collider& c, Vector3 p) {
    // A collider without a rigidbody has a null one here. Whichever way it is moved, the tests
    // expect it to be in its new place for the next fixed step.
    if (Rigidbody* body = c.attachedRigidbody()) body->MovePosition(p);
    else c.transform().SetPosition(p);
}

// B is always a box, while A may be a sphere. Each row has at least one trigger, since the
// expected messages are enter and stay.
struct MeetingCase {
    const char* name;
    bool aSphere;
    bool aTrigger;
    bool aKinematicBody;
    bool bTrigger;
    bool bKinematicBody;
};

TEST(PhysicsTriggers, EnterOnTheFirstStepOfOverlapThenStayOnEveryLaterStep) {
    const MeetingCase cases[] = {
        {"static trigger moved by its transform onto a static box", false, true, false, false, false},
        {"kinematic trigger moved onto a static box", false, true, true, false, false},
        {"static box moved onto a resting kinematic trigger", false, false, false, true, true},
        {"sphere trigger moved onto a box trigger", true, true, false, true, false},
        {"two kinematic triggers", false, true, true, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PhysicsScene s;
        // Box and sphere both reach 0.5 from their centre, so at 0.4 apart they overlap by 0.6
        // along x, and at 5 apart they are well clear.
        const Vector3 away{-5, 0, 0}, onB{0.4f, 0, 0};
        Collider& a = c.aSphere ? static_cast<Collider&>(s.Sphere("A", away, c.aTrigger))
                                : static_cast<Collider&>(s.Box("A", away, c.aTrigger));
        Collider& b = s.Box("B", Vector3::zero(), c.bTrigger);
        if (c.aKinematicBody) PhysicsScene::Body(a, true);
        if (c.bKinematicBody) PhysicsScene::Body(b, true);
        PhysicsProbe& pa = PhysicsScene::Probe(a);
        PhysicsProbe& pb = PhysicsScene::Probe(b);

        // Running apart first shows that the later enter comes from the move and not from the
        // colliders being new.
        s.Steps(2);
        EXPECT_TRUE(pa.events.empty());
        Place(a, onB);
        s.Steps(5);
        EXPECT_EQ(pa.events, Repeat("enter B", "stay B", 5));
        EXPECT_EQ(pb.events, Repeat("enter A", "stay A", 5));
        EXPECT_EQ(s.engine.physics().activePairCount(), 1u);

        Place(a, away);
        s.Steps(3);
        // The probe records no message for parting, so the end of an overlap shows only as silence
        // and as a pair count of 0.
        EXPECT_EQ(pa.events.size(), 5u) << "nothing while apart";
        EXPECT_EQ(s.engine.physics().activePairCount(), 0u);
        Place(a, onB);
        s.Steps(1);
        EXPECT_EQ(Last(pa.events), "enter B") << "meeting again starts with an enter";
        EXPECT_EQ(Last(pb.events), "enter A");
    }
}

// Ways to take one party of an overlapping pair out of physics and back.
struct SwitchCase {
    const char* name;
    // Called with false to take the party out and with true to put it back. Every switch gets both
    // colliders and uses the one it is about.
    std::function<void(Collider& trigger, Collider& box, bool on)> set;
};

// The last switch needs a box with a parent. The box's own active flag is left alone, so that row
// checks that inactivity passes down to children.
const SwitchCase kSwitches[] = {
    {"the trigger collider disabled", [](Collider& t, Collider&, bool on) { t.SetEnabled(on); }},
    {"the other collider disabled", [](Collider&, Collider& b, bool on) { b.SetEnabled(on); }},
    {"the trigger's object inactive", [](Collider& t, Collider&, bool on) { t.gameObject().SetActive(on); }},
    {"the other's parent inactive", [](Collider&, Collider& b, bool on) { b.gameObject().parent()->SetActive(on); }},
};

// Members are initialized in the order they are declared, and each one here uses those above it:
// the colliders need the scene and the parent, and the probes need the colliders. Keep that order.
// The two boxes overlap by half from the start.
struct OverlappingPair {
    PhysicsScene s;
    GameObject& parent = s.engine.CreateObject("Parent");
    BoxCollider& trigger = s.Box("Trigger", Vector3::zero(), true);
    BoxCollider& box = s.Box("Box", {0.5f, 0, 0}, false, Vector3::one(), &parent.transform());
    PhysicsProbe& tp = PhysicsScene::Probe(trigger);
    PhysicsProbe& bp = PhysicsScene::Probe(box);
};

TEST(PhysicsTriggers, NothingFromInactiveObjectsOrDisabledColliders) {
    for (const auto& sw : kSwitches) {
        SCOPED_TRACE(sw.name);
        OverlappingPair p;
        // Switched off before the first step, so physics never gets to report the pair until it is
        // switched on again.
        sw.set(p.trigger, p.box, false);
        p.s.Steps(5);
        EXPECT_TRUE(p.tp.events.empty());
        EXPECT_TRUE(p.bp.events.empty());
        EXPECT_EQ(p.s.engine.physics().activePairCount(), 0u);

        sw.set(p.trigger, p.box, true);
        p.s.Steps(3);
        EXPECT_EQ(p.tp.events, Repeat("enter Box", "stay Box", 3));
        EXPECT_EQ(p.bp.events, Repeat("enter Trigger", "stay Trigger", 3));
    }
}

TEST(PhysicsTriggers, ComingBackDuringAnOverlapGivesAFreshEnter) {
    for (const auto& sw : kSwitches) {
        SCOPED_TRACE(sw.name);
        OverlappingPair p;
        p.s.Steps(3);
        // The first three steps give an enter and two stays, the two steps while off add nothing,
        // and the last two give an enter and a stay. Neither box moves, so the new enter comes
        // from the switch alone.
        sw.set(p.trigger, p.box, false);
        p.s.Steps(2);
        sw.set(p.trigger, p.box, true);
        p.s.Steps(2);
        const Events expected{"enter Box", "stay Box", "stay Box", "enter Box", "stay Box"};
        EXPECT_EQ(p.tp.events, expected);
    }
}

TEST(PhysicsTriggers, BothSidesReceiveTheirMessages) {
    // Trigger and Solid have no rigidbody. MovingSolid gets one that is not kinematic and has
    // gravity off, which is what lets two solids report a collision.
    enum Kind { Trigger, Solid, MovingSolid };
    struct Case {
        const char* name;
        Kind a, b;
        const char* aFirst;  // first message A receives, "" for none
        const char* bFirst;
    };
    const Case cases[] = {
        {"trigger and trigger", Trigger, Trigger, "enter B", "enter A"},
        {"trigger and solid", Trigger, Solid, "enter B", "enter A"},
        {"solid and trigger", Solid, Trigger, "enter B", "enter A"},
        {"moving solid and trigger", MovingSolid, Trigger, "enter B", "enter A"},
        {"moving solid and solid", MovingSolid, Solid, "collision B", "collision A"},
        {"two static solids", Solid, Solid, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PhysicsScene s;
        Collider& a = s.Box("A", Vector3::zero(), c.a == Trigger);
        Collider& b = s.Box("B", {0.5f, 0, 0}, c.b == Trigger);
        if (c.a == MovingSolid) PhysicsScene::Body(a, /*kinematic=*/false);
        s.Steps(1);
        const Events& ea = PhysicsScene::Probe(a).events;
        const Events& eb = PhysicsScene::Probe(b).events;
        EXPECT_EQ(ea.empty() ? "" : ea.front(), std::string(c.aFirst));
        EXPECT_EQ(eb.empty() ? "" : eb.front(), std::string(c.bFirst));
        // Only the first messages are compared by text; equal counts make sure that neither side
        // hears something the other does not.
        EXPECT_EQ(ea.size(), eb.size());
    }
}

// Objects, and components, that take no physics message are skipped: one
// that gains such a component while it overlaps, whether it heard before or
// not, must start hearing at once.
TEST(PhysicsTriggers, AListenerAddedDuringAnOverlapHearsTheNextStep) {
    for (const bool heardBefore : {false, true}) {
        SCOPED_TRACE(heardBefore ? "an object that heard already" : "a plain object");
        // A bare engine is used because the scene's builders put a probe on every object, and the
        // first case needs an item without one.
        Engine e;
        GameObject& item = e.CreateObject("Item");
        item.AddComponent<BoxCollider>()->SetTrigger(true);
        PhysicsProbe* first = heardBefore ? item.AddComponent<PhysicsProbe>() : nullptr;
        EXPECT_EQ(item.hearsPhysics(), heardBefore);
        GameObject& other = e.CreateObject("Other");
        other.AddComponent<BoxCollider>();
        // One step with the late probe still absent makes the overlap an old one by the time the
        // probe is added.
        e.Tick(Time::kFixedDeltaTime);
        auto* late = item.AddComponent<PhysicsProbe>();
        EXPECT_TRUE(item.hearsPhysics());
        e.Tick(Time::kFixedDeltaTime);
        // The late probe hears a stay, because the message follows the age of the pair and not
        // that of the listener.
        EXPECT_EQ(late->events, Events{"stay Other"});
        if (first) {
            EXPECT_EQ(first->events, (Events{"enter Other", "stay Other"}));
        }
    }
}

TEST(PhysicsTriggers, ColliderEventsReachTheRigidBodysObjectOnce) {
    struct Case {
        const char* name;
        bool colliderOnChild;
    };
    for (const Case c : {Case{"collider on a child", true}, Case{"collider on the body's own object", false}}) {
        SCOPED_TRACE(c.name);
        PhysicsScene s;
        GameObject& tractor = s.Object("Tractor", {-10, 0, 0});
        Rigidbody& body = *tractor.AddComponent<Rigidbody>();
        body.SetKinematic(true);
        GameObject& holder = c.colliderOnChild ? s.Object("Hitch", {-9, 0, 0}, &tractor.transform()) : tractor;
        holder.AddComponent<BoxCollider>()->SetTrigger(true);
        GameObject& item = s.Box("Item", Vector3::zero(), false).gameObject();
        s.Steps(1);

        // With the child 1 unit ahead of the tractor, the collider ends at x = 0.5, otherwise at x
        // = -0.5. Either way it overlaps the item at the origin by half.
        body.MovePosition({-0.5f, 0, 0});  // carries the collider onto the item
        s.Steps(1);
        // The item is told of the object that holds the collider, not of the body's object. When
        // the two are the same, the tractor and holder checks read one probe, which must hold a
        // single message and not one for each role.
        const std::string other = "enter " + holder.name();
        EXPECT_EQ(PhysicsScene::Probe(tractor).events, Events{"enter Item"});
        EXPECT_EQ(PhysicsScene::Probe(holder).events, Events{"enter Item"});
        EXPECT_EQ(PhysicsScene::Probe(item).events, Events{other});
    }
}

// Hides every "Flower" it touches and notes the count before and after.
class Harvester : public Component {
    FURROW_COMPONENT(Harvester)
public:
    // Hiding happens between the two counts, so they show whether the tag count drops within the
    // hook or only after the step.
    void OnTriggerEnter(Collider& other) override {
        if (!other.gameObject().CompareTag("Flower")) return;
        before.push_back(engine().CountWithTag("Flower"));
        other.gameObject().SetActive(false);
        after.push_back(engine().CountWithTag("Flower"));
    }
    std::vector<std::size_t> before, after;
};

TEST(PhysicsTriggers, ItemsHiddenOnTouchLeaveTheTagCountAtOnce) {
    PhysicsScene s;
    std::vector<PhysicsProbe*> items;
    // Unit boxes spaced 1.25 apart leave gaps of 0.25, so the flowers do not overlap each other
    // and each can hear only the implement.
    for (int i = 0; i < 5; ++i) {
        BoxCollider& item = s.Box("Flower" + std::to_string(i), {1.25f * float(i), 0, 0}, true);
        item.gameObject().SetTag("Flower");
        items.push_back(&PhysicsScene::Probe(item));
    }
    BoxCollider& implement = s.Box("Implement", {-3, 0, 0}, true, {1, 1, 1});
    auto* harvester = implement.gameObject().AddComponent<Harvester>();
    Rigidbody& body = PhysicsScene::Body(implement, true);
    // Steps of 0.25 carry the implement from x = -3 to 7, past the last flower at 5. It overlaps
    // flower i once x exceeds 1.25 * i - 1, so it meets one flower every five steps and each count
    // falls by one.
    for (int step = 1; step <= 40; ++step) {
        body.MovePosition({-3 + 0.25f * float(step), 0, 0});
        s.Steps(1);
    }
    EXPECT_EQ(harvester->before, (std::vector<std::size_t>{5, 4, 3, 2, 1}));
    EXPECT_EQ(harvester->after, (std::vector<std::size_t>{4, 3, 2, 1, 0}));
    // A flower still gets its own enter from the pair during which it is hidden.
    for (PhysicsProbe* p : items) EXPECT_EQ(p->events, Events{"enter Implement"}) << "no stay once hidden";
    EXPECT_EQ(s.engine.physics().activePairCount(), 0u);
}

// A kinematic tractor 10 m short of a "Flower" with two trigger blades that
// both reach the flower in the same step once it moves onto it.
Rigidbody& TwoBladedTractorBeforeAFlower(PhysicsScene& s) {
    GameObject& tractor = s.Object("Tractor", {0, 0, -10});
    Rigidbody& body = *tractor.AddComponent<Rigidbody>();
    body.SetKinematic(true);
    // At x = -0.3 and 0.3 each unit-wide blade overlaps the flower by 0.7 along x, which gives the
    // flower two pairs that lead to the same body.
    for (const float x : {-0.3f, 0.3f})
        s.Object("Blade", {x, 0, -10}, &tractor.transform()).AddComponent<BoxCollider>()->SetTrigger(true);
    s.Box("Flower", Vector3::zero(), true).gameObject().SetTag("Flower");
    return body;
}

TEST(PhysicsTriggers, AnItemHiddenByOneMessageIsNotReportedByItsOtherPairs) {
    PhysicsScene s;
    Rigidbody& body = TwoBladedTractorBeforeAFlower(s);
    // The hook sits on the body's object, so it hears for both blades. The first message hides the
    // flower, and the second pair must then be dropped, or the list would hold two entries.
    auto* harvester = body.gameObject().AddComponent<Harvester>();
    s.Steps(1);
    body.MovePosition(Vector3::zero());
    s.Steps(2);
    EXPECT_EQ(harvester->before, std::vector<std::size_t>{1}) << "harvested once";
}

// Hides every "Flower" it touches and shows a spare item in its place, whose
// collider takes the slot the flower's has just left.
class Replanter : public Component {
    FURROW_COMPONENT(Replanter)
public:
    void OnTriggerEnter(Collider& other) override {
        if (!other.gameObject().CompareTag("Flower")) return;
        ++harvested;
        // The flower has to go first so that its slot is free when the spare's collider comes in.
        // In the other order the spare would not take that slot and the reuse would go untested.
        other.gameObject().SetActive(false);
        if (spare) spare->SetActive(true);
    }
    int harvested = 0;
    GameObject* spare = nullptr;
};

TEST(PhysicsTriggers, AColliderTakingAFreedSlotDuringTheMessagesHearsNothingOfTheOldPairs) {
    PhysicsScene s;
    Rigidbody& body = TwoBladedTractorBeforeAFlower(s);
    auto* replanter = body.gameObject().AddComponent<Replanter>();
    // The spare stands far from everything else, so an event in its probe could only come from a
    // pair that is not its own. It is deactivated before the first step and enters physics only
    // when the hook shows it.
    GameObject& spare = s.Box("Spare", {20, 0, 0}, true).gameObject();
    spare.SetActive(false);
    replanter->spare = &spare;
    s.Steps(1);
    body.MovePosition(Vector3::zero());
    s.Steps(2);
    EXPECT_EQ(replanter->harvested, 1);
    EXPECT_TRUE(PhysicsScene::Probe(spare).events.empty()) << "the flower's second pair is not the spare's";
    // Makes sure the spare was really shown; if it had stayed hidden, its empty event list would
    // prove nothing.
    EXPECT_TRUE(spare.activeInHierarchy());
}

TEST(PhysicsTriggers, NoMessagesWhileTimeStandsStill) {
    OverlappingPair p;
    p.s.Steps(1);
    p.s.engine.SetTimeScale(0);
    // At normal speed these frames would cover a full second of fixed steps; here they must run
    // none.
    for (int i = 0; i < 60; ++i) p.s.engine.Tick(1.0 / 60);
    EXPECT_EQ(p.tp.events, Events{"enter Box"});
    p.s.engine.SetTimeScale(1);
    p.s.Steps(1);
    EXPECT_EQ(p.tp.events, (Events{"enter Box", "stay Box"})) << "the overlap went on through the pause";
}

class Thrower : public Component {
    FURROW_COMPONENT(Thrower)
public:
    void OnTriggerEnter(Collider&) override { throw std::runtime_error("boom"); }
};

TEST(PhysicsTriggers, AThrowingHookIsLoggedAndTheStepGoesOn) {
    PhysicsScene s;
    GameObject& a = s.engine.CreateObject("A");
    // The throwing component is added before the probe on the same object. The probe must still
    // get its enter, and so must B, so one failing hook costs no other listener its message.
    a.AddComponent<Thrower>();
    a.AddComponent<PhysicsProbe>();
    a.AddComponent<BoxCollider>()->SetTrigger(true);
    BoxCollider& b = s.Box("B", {0.5f, 0, 0}, false);
    s.Steps(2);
    // The log entry names the component type, the object, the hook and the exception's text.
    EXPECT_TRUE(s.engine.log().Contains("Thrower on A: OnTriggerEnter failed: boom"));
    EXPECT_EQ(a.GetComponent<PhysicsProbe>()->events, (Events{"enter B", "stay B"}));
    EXPECT_EQ(PhysicsScene::Probe(b).events, (Events{"enter A", "stay A"}));
}

TEST(PhysicsTriggers, MessagesGoOutInRegistrationOrder) {
    PhysicsScene s;
    // At the origin its width of 3 spans x from -1.5 to 1.5, while A and C reach inwards to -0.75
    // and 0.75. All three are therefore met in the same step, and only the order of the messages
    // is left to check.
    BoxCollider& implement = s.Box("Implement", {0, 0, -10}, true, {3, 1, 1});
    Rigidbody& body = PhysicsScene::Body(implement, true);
    // Registered C, A, B, placed A, B, C from left to right.
    s.Box("C", {1.25f, 0, 0}, true);
    s.Box("A", {-1.25f, 0, 0}, true);
    s.Box("B", {0, 0, 0}, true);
    s.Steps(1);
    body.MovePosition(Vector3::zero());
    s.Steps(1);
    // The shared journal is compared because the probes' own events cannot show order between
    // objects. Pairs follow the registration order C, A, B, not the positions, and within each
    // pair the implement, registered first, hears first.
    const Events expected{"Implement enter C", "C enter Implement", "Implement enter A",
                          "A enter Implement", "Implement enter B", "B enter Implement"};
    EXPECT_EQ(s.journal, expected);
}

}  // namespace
}  // namespace furrow::test
