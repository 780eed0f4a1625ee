/*
 * Fixes the order in which the engine calls the hooks of a component. Recorders write a line such
 * as "r.Awake" to a journal for each hook, the test runs frames and changes in between, and the
 * journal is then compared with the expected sequence. Awake and OnEnable run as soon as an object
 * becomes active, Start waits for a frame, and removal happens at the end of one. Objects built
 * inside a construction scope wake together when it closes. Each journal is declared before its
 * engine, since teardown still writes to it.
 */
#include "platform/engine/Recorder.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/scene/SceneManager.h"
#include "platform/text/Expected.h"

#include <gtest/gtest.h>

namespace furrow::test {
namespace {

using Journal = std::vector<std::string>;

// Only the life-cycle entries, without per-frame Update noise.
Journal Lifecycle(const Journal& j) {
    // Keeps the order of the remaining lines, so the result can be compared directly with an
    // expected sequence.
    Journal out;
    for (const auto& s : j)
        if (s.find(".Update") == std::string::npos) out.push_back(s);
    return out;
}

// act runs after the objects have been built and woken, so for an object active at load the
// expected list begins with hooks that ran before it. The comparison is made while the engine is
// alive, so hooks called by teardown do not belong in the list.
struct LifecycleCase {
    const char* name;
    bool activeAtLoad;
    std::function<void(Engine&, GameObject& parent, GameObject& obj, Recorder& r)> act;
    Journal expected;
};

// GoogleTest finds this by its name and prints the case with it; without it the parameter would be
// shown as raw bytes.
void PrintTo(const LifecycleCase& c, std::ostream* os) { *os << c.name; }

class LifecycleOrder : public ::testing::TestWithParam<LifecycleCase> {};

TEST_P(LifecycleOrder, HooksRunInContractOrder) {
    Journal j;  // outlives the engine, whose teardown still reports
    Engine e;
    GameObject* parent = nullptr;
    GameObject* obj = nullptr;
    Recorder* r = nullptr;
    {
        Engine::ConstructionScope load(e);  // as a scene load builds its objects
        parent = &e.CreateObject("Parent");
        obj = &e.CreateObject("Obj", &parent->transform());
        // Set before the component is attached, so the closing scope finds the object already in
        // its final state.
        obj->SetActive(GetParam().activeAtLoad);
        r = obj->AddComponent<Recorder>(&j, "r");
    }
    // The scope has closed by now, so an active object has had Awake and OnEnable but not yet
    // Start.
    GetParam().act(e, *parent, *obj, *r);
    EXPECT_EQ(Lifecycle(j), GetParam().expected);
}

// All cases share one arrangement and differ in what happens after the load. Across them Awake and
// Start appear once at most, while OnEnable and OnDisable repeat with every change.
INSTANTIATE_TEST_SUITE_P(
    EngineLifecycle, LifecycleOrder,
    ::testing::Values(LifecycleCase{"ActiveAtLoad",
                                    true,
                                    [](Engine& e, GameObject&, GameObject&, Recorder&) { Frames(e, 2); },
                                    {"r.Awake", "r.OnEnable", "r.Start"}},
                      LifecycleCase{"InactiveAtLoadActivatedLater",
                                    false,
                                    [](Engine& e, GameObject&, GameObject& o, Recorder&) {
                                        // Two frames pass without a hook, because the object was
                                        // inactive at load. Switching it on calls Awake and
                                        // OnEnable at once, and Start follows in the next frame.
                                        Frames(e, 2);
                                        o.SetActive(true);
                                        Frames(e, 1);
                                    },
                                    {"r.Awake", "r.OnEnable", "r.Start"}},
                      LifecycleCase{"DeactivatedBeforeItsFirstFrame",
                                    true,
                                    [](Engine& e, GameObject&, GameObject& o, Recorder&) {
                                        // Hidden before any frame has run, so Start is still owed.
                                        // The two hidden frames do not use it up, and it comes
                                        // after the second OnEnable.
                                        o.SetActive(false);
                                        Frames(e, 2);
                                        o.SetActive(true);
                                        Frames(e, 1);
                                    },
                                    {"r.Awake", "r.OnEnable", "r.OnDisable", "r.OnEnable", "r.Start"}},
                      LifecycleCase{"ParentDeactivatedAndBack",
                                    true,
                                    [](Engine& e, GameObject& p, GameObject&, Recorder&) {
                                        // This frame runs Start, so it is not repeated later.
                                        // Toggling the parent reaches the child although the
                                        // child's own flag does not change.
                                        Frames(e, 1);
                                        p.SetActive(false);
                                        p.SetActive(true);
                                        Frames(e, 1);
                                    },
                                    {"r.Awake", "r.OnEnable", "r.Start", "r.OnDisable", "r.OnEnable"}},
                      LifecycleCase{"ComponentDisabledThenEnabled",
                                    true,
                                    [](Engine& e, GameObject&, GameObject&, Recorder& r) {
                                        // Disabling just the component gives the same hooks as
                                        // hiding its object, and again Start waits until the
                                        // component is enabled in a frame.
                                        r.SetEnabled(false);
                                        Frames(e, 2);
                                        r.SetEnabled(true);
                                        Frames(e, 1);
                                    },
                                    {"r.Awake", "r.OnEnable", "r.OnDisable", "r.OnEnable", "r.Start"}},
                      LifecycleCase{"Destroyed",
                                    true,
                                    [](Engine& e, GameObject&, GameObject& o, Recorder&) {
                                        Frames(e, 1);
                                        // Only marks the object. OnDisable and then OnDestroy
                                        // follow in the next frame, and Awake, OnEnable and Start
                                        // are not called again.
                                        e.Destroy(o);
                                        Frames(e, 1);
                                    },
                                    {"r.Awake", "r.OnEnable", "r.Start", "r.OnDisable", "r.OnDestroy"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(EngineLifecycle, UnderInactiveParentNothingWakesUntilActivated) {
    Journal j;  // outlives the engine, whose teardown still reports
    Engine e;
    GameObject& parent = e.CreateObject("Parent");
    parent.SetActive(false);
    // The child is active itself but sits under an inactive parent, which alone is enough to hold
    // back Awake, even over three frames.
    GameObject& child = e.CreateObject("Child", &parent.transform());
    child.AddComponent<Recorder>(&j, "c");
    Frames(e, 3);
    EXPECT_TRUE(j.empty());
    EXPECT_FALSE(child.activeInHierarchy());
    // Awake and OnEnable run inside this call, so the journal can be checked before another frame.
    // Start is added only by the frame after it.
    parent.SetActive(true);
    EXPECT_EQ(j, (Journal{"c.Awake", "c.OnEnable"}));
    Frames(e, 1);
    EXPECT_EQ(Lifecycle(j), (Journal{"c.Awake", "c.OnEnable", "c.Start"}));
}

TEST(EngineLifecycle, StartRunsOnceAndBeforeTheFirstUpdate) {
    Journal j;  // outlives the engine, whose teardown still reports
    Engine e;
    GameObject& o = e.CreateObject("O");
    auto* r = o.AddComponent<Recorder>(&j, "r");
    Frames(e, 1);
    // Switching off and on between frames adds OnDisable and OnEnable but no second Start.
    o.SetActive(false);
    o.SetActive(true);
    Frames(e, 2);
    EXPECT_EQ(j, (Journal{"r.Awake", "r.OnEnable", "r.Start", "r.Update", "r.OnDisable", "r.OnEnable", "r.Update",
                          "r.Update"}));
    // The first frame already counts as an update, so three frames give three. LateUpdate leaves
    // no line in the journal and is checked by its counter alone.
    EXPECT_EQ(r->updates, 3);
    EXPECT_EQ(r->lateUpdates, 3);
}

// A component added while other components update starts in the next frame.
class Spawner : public Component {
    FURROW_COMPONENT(Spawner)
public:
    Journal* journal = nullptr;
    void Update() override {
        // Update comes every frame, and without this guard each would add another object and the
        // journal would keep growing.
        if (spawned) return;
        spawned = true;
        engine().CreateObject("Late").AddComponent<Recorder>(journal, "late");
    }
    bool spawned = false;
};

TEST(EngineLifecycle, ComponentAddedDuringUpdateStartsNextFrame) {
    Journal j;  // outlives the engine, whose teardown still reports
    Engine e;
    // The journal is set after the component has been attached, which is early enough because
    // Spawner first uses it in Update.
    e.CreateObject("S").AddComponent<Spawner>()->journal = &j;
    Frames(e, 1);
    EXPECT_EQ(j, (Journal{"late.Awake", "late.OnEnable"}));
    Frames(e, 1);
    EXPECT_EQ(j, (Journal{"late.Awake", "late.OnEnable", "late.Start", "late.Update"}));
}

// The persistent-singleton pattern: a second copy removes itself in Awake and
// must never start or update.
class Duplicate : public Recorder {
    FURROW_COMPONENT(Duplicate)
public:
    Duplicate() = default;
    Duplicate(Journal* journal, std::string label, bool removeObject = true)
        : Recorder(journal, std::move(label)), removeObject(removeObject) {}
    bool removeObject = true;
    void Awake() override {
        // Called first so that the journal shows Awake before the removal is requested.
        Recorder::Awake();
        // Destroy does not remove the component on the spot, so it is still valid when Awake
        // returns, and OnEnable is called for it afterwards.
        if (removeObject) engine().Destroy(gameObject());
        else engine().Destroy(*this);
    }
};

TEST(EngineLifecycle, AComponentDestroyedBeforeItsFirstFrameNeitherStartsNorUpdates) {
    for (const bool removeObject : {true, false}) {
        SCOPED_TRACE(removeObject ? "the object" : "the component");
        Journal j;
        Engine e;
        GameObject& o = e.CreateObject("Copy");
        // AddComponent runs Awake before it returns, so in the first round the object is already
        // marked when the child is created under it.
        o.AddComponent<Duplicate>(&j, "d", removeObject);
        GameObject& child = e.CreateObject("Child", &o.transform());
        child.AddComponent<Recorder>(&j, "child");
        Frames(e, 2);
        // A child made under a doomed object wakes up, then goes with its parent at the end of the
        // first frame without Start. If only the component is removed, the child lives on and
        // updates in both frames.
        const Journal doomedChild = {"child.Awake", "child.OnEnable", "child.OnDisable", "child.OnDestroy"};
        const Journal livingChild = {"child.Awake", "child.OnEnable", "child.Start", "child.Update", "child.Update"};
        Journal ofCopy, ofChild;
        // Splitting by label keeps the test from depending on how the lines of the two recorders
        // interleave.
        for (const std::string& line : j) (line.starts_with("d.") ? ofCopy : ofChild).push_back(line);
        EXPECT_EQ(ofCopy, (Journal{"d.Awake", "d.OnEnable", "d.OnDisable", "d.OnDestroy"}));
        EXPECT_EQ(ofChild, removeObject ? doomedChild : livingChild);
    }
}

TEST(EngineLifecycle, ADuplicateRemovedDuringASceneLoadNeitherStartsNorUpdates) {
    Journal j;
    Engine e;
    // The outer function may report faults instead; here it returns the function that builds the
    // scene. Both run during the load below, and the inner one refers to the journal, which has to
    // outlive them.
    e.scenes().AddScene("Menu", [&](Engine&) -> Expected<ScenePopulate, Faults> {
        return ScenePopulate([&](Engine& engine) {
            engine.CreateObject("Manager").AddComponent<Duplicate>(&j, "copy");
            engine.CreateObject("Label").AddComponent<Recorder>(&j, "label");
        });
    });
    ASSERT_TRUE(e.scenes().LoadSceneNow("Menu"));
    // No frame has run since the load, so loading has to carry out the pending removal itself.
    EXPECT_EQ(e.Find("Manager"), nullptr);
    Frames(e, 1);
    // Both objects wake in creation order before the duplicate is removed. Only the label is left
    // for the first frame, which starts and updates it.
    EXPECT_EQ(j, (Journal{"copy.Awake", "copy.OnEnable", "label.Awake", "label.OnEnable", "copy.OnDisable",
                          "copy.OnDestroy", "label.Start", "label.Update"}));
}

// Switched on by a hitch during a fixed step: Start before this frame's Update.
class Hitch : public Component {
    FURROW_COMPONENT(Hitch)
public:
    GameObject* implement = nullptr;
    // Runs in the fixed step, ahead of Update, so an object switched on here can still get its
    // Start and Update in the same frame. A component added during Update has to wait for the next
    // one.
    void FixedUpdate() override { implement->SetActive(true); }
};

TEST(EngineLifecycle, AnObjectShownDuringAFixedStepStartsBeforeThatFramesUpdate) {
    Journal j;
    Engine e;
    GameObject& implement = e.CreateObject("Implement");
    implement.SetActive(false);
    implement.AddComponent<Recorder>(&j, "implement");
    e.CreateObject("Tractor").AddComponent<Hitch>()->implement = &implement;
    // Lasts exactly one fixed step of 0.02 s, so FixedUpdate runs once and shows the implement.
    e.Tick(0.02);
    EXPECT_EQ(j, (Journal{"implement.Awake", "implement.OnEnable", "implement.Start", "implement.Update"}));
}

// The stall of 2 s counts as 0.25 s of game time, and 0.25 / 0.02 = 12.5 gives 12 whole fixed
// steps. With the limit raised to 1 s, the next stall brings the time to 1.25, while unscaledTime
// takes both in full and reads 4.
TEST(EngineLifecycle, OneFrameFeedsAtMostTheMaximumDeltaTime) {
    Engine e;
    auto* r = e.CreateObject("O").AddComponent<Recorder>();
    EXPECT_EQ(e.time().maximumDeltaTime, 0.25);
    e.Tick(2.0);  // a stall
    EXPECT_NEAR(e.time().time, 0.25, 1e-9);
    EXPECT_EQ(r->fixedUpdates, 12);
    e.SetMaximumDeltaTime(1.0);
    e.Tick(2.0);
    EXPECT_NEAR(e.time().time, 1.25, 1e-9);
    EXPECT_NEAR(e.time().unscaledTime, 4.0, 1e-9);
}

TEST(EngineLifecycle, SceneBuiltInAScopeWakesInCreationOrder) {
    Journal j;  // outlives the engine, whose teardown still reports
    Engine e;
    {
        Engine::ConstructionScope scope(e);
        GameObject& a = e.CreateObject("A");
        GameObject& b = e.CreateObject("B", &a.transform());
        // Attached to B first on purpose: the journal must still begin with A, so waking follows
        // the order in which the objects were made and not that of their components.
        b.AddComponent<Recorder>(&j, "b");
        a.AddComponent<Recorder>(&j, "a");
        EXPECT_TRUE(j.empty());
        // While the scope is open even a root object that is switched on does not count as active.
        // The end of this block closes the scope and wakes both.
        EXPECT_FALSE(a.activeInHierarchy());
    }
    EXPECT_EQ(j, (Journal{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"}));
}

TEST(EngineLifecycle, FixedStepsFollowScaledTimeAndStopAtTimeScaleZero) {
    Engine e;
    auto* r = e.CreateObject("O").AddComponent<Recorder>();
    Frames(e, 60);  // one second: 50 fixed steps of 0.02 s
    EXPECT_EQ(r->fixedUpdates, 50);
    // With a scale of 0 no game time passes, so no fixed steps come due and time stays at 1.
    // Update still runs for each frame, which makes 120, and unscaledTime goes on to 2.
    e.SetTimeScale(0);
    Frames(e, 60);
    EXPECT_EQ(r->fixedUpdates, 50);
    EXPECT_EQ(r->updates, 120);
    EXPECT_NEAR(e.time().time, 1.0, 1e-9);
    EXPECT_NEAR(e.time().unscaledTime, 2.0, 1e-9);
}

TEST(EngineLifecycle, ThrowingHookIsLoggedAndTheFrameGoesOn) {
    Journal j;
    Engine e;
    e.log().SetEcho(false);
    GameObject& o = e.CreateObject("Bad");
    // Attached ahead of the good recorder on the same object, so the exception is thrown before
    // the other one's turn.
    auto* bad = o.AddComponent<Recorder>(&j, "bad");
    auto* good = o.AddComponent<Recorder>(&j, "good");
    bad->throwInUpdate = true;
    Frames(e, 2);
    // Both frames have to reach the second component in Update and in LateUpdate, so the exception
    // must be caught for each hook call and not for the whole frame.
    EXPECT_EQ(good->updates, 2);
    EXPECT_EQ(good->lateUpdates, 2);
    EXPECT_TRUE(e.log().Contains("Recorder on Bad: Update failed: boom"));
}

}  // namespace
}  // namespace furrow::test

namespace furrow::test {
namespace {

// A hook overridden by an intermediate class still counts for the leaf class.
class CountingBase : public Component {
public:
    // Overridden here and not in the leaf class, so a check that looked only at hooks declared by
    // the leaf itself would miss it.
    void Update() override { ++updates; }
    int updates = 0;
};
class InheritsUpdate : public CountingBase {
    FURROW_COMPONENT(InheritsUpdate)
};

TEST(EngineLifecycle, HooksInheritedFromAnIntermediateClassRun) {
    Engine e;
    auto* c = e.CreateObject("O").AddComponent<InheritsUpdate>();
    // Compared for equality, so hooks that neither class overrides must not be reported. The
    // frames that follow show that the engine really calls the inherited one.
    EXPECT_EQ(c->FrameHooks(), kUpdateHook);
    Frames(e, 3);
    EXPECT_EQ(c->updates, 3);
}

}  // namespace
}  // namespace furrow::test
