/*
 * Checks how clips move objects, how an Animator picks states and fires clip events, how the older
 * Animation player starts and stops, and how both get their data from the AnimationLibrary. The
 * fixture's object starts inactive, so a test registers clips and controllers and adds components
 * first, then activates the object and ticks the engine. Results are read from the object's local
 * transform, from the calls noted by a MethodReceiver on the same object, and from the captured
 * log.
 */
#include "platform/engine/Engine.h"
#include "platform/engine/animation/Animation.h"
#include "platform/engine/animation/AnimationLibrary.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/reflection/MethodReceiver.h"
#include "platform/text/Expected.h"

#include <gtest/gtest.h>
#include <memory>

namespace furrow {
namespace {

using test::MethodReceiver;

// A single key at time 0 gives the same position at every time, so the object's height tells which
// pose is applied.
std::shared_ptr<const AnimationClip> Pose(const char* name, Vector3 position) {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = name;
    clip->tracks.push_back({"", {{0, position}}, {}, {}});
    return clip;
}

// One unit along x per second.
std::shared_ptr<AnimationClip> Slide(const char* name, float length, WrapMode wrap = WrapMode::Once) {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = name;
    clip->length = length;
    clip->wrapMode = wrap;
    // The last key has x equal to its time, so X() reads as clip time: 0.4 after four ticks of 0.1
    // s at normal speed.
    clip->tracks.push_back({"", {{0, {0, 0, 0}}, {length, {length, 0, 0}}}, {}, {}});
    return clip;
}

class AnimationTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine.log().SetEcho(false);
        object.SetActive(false);  // set up before the components wake
    }
    // An animator playing `clip` in its only state.
    Animator* PlayOnAnimator(std::shared_ptr<const AnimationClip> clip) {
        // The controller's state refers to the clip by name, so both go into the same library. The
        // state has no conditions and is therefore the one chosen from the first frame.
        library.AddClip(clip);
        library.AddController(
            std::make_shared<AnimatorController>(AnimatorController{"single", {}, {{"Only", clip->name, {}, 1}}}));
        Animator* animator = object.AddComponent<Animator>();
        animator->SetController("single");
        return animator;
    }
    // With the default step ten ticks make one second, which is the length of most clips here.
    void Frames(int n, double dt = 0.1) {
        for (int i = 0; i < n; ++i) engine.Tick(dt);
    }
    float X() const { return object.transform().localPosition().x; }

    // The engine has to stay the first member: the library, object and receiver below are
    // initialised from it, in the order of declaration.
    Engine engine;
    AnimationLibrary& library = engine.Service<AnimationLibrary>();
    GameObject& object = engine.CreateObject("Plough");
    MethodReceiver* receiver = object.AddComponent<MethodReceiver>();
};

TEST(AnimationClipKeys, KeysInterpolateLinearlyAndHoldAtTheEnds) {
    const std::vector<Vector3Key> keys = {{1, {0, 0, 0}}, {2, {10, 0, -4}}, {4, {10, 6, 0}}};
    // Time 1.5 is halfway between the keys at 1 and 2 and gives (5, 0, -2); time 3 is halfway
    // between those at 2 and 4 and gives (10, 3, -2). Times 0 and 9 lie outside the keys and take
    // the first and the last value.
    const std::pair<float, Vector3> cases[] = {
        {0, {0, 0, 0}},   {1, {0, 0, 0}},  {1.5f, {5, 0, -2}}, {2, {10, 0, -4}},
        {3, {10, 3, -2}}, {4, {10, 6, 0}}, {9, {10, 6, 0}},
    };
    for (const auto& [t, value] : cases) EXPECT_EQ(AnimationClip::Evaluate(keys, t), value) << t;
    EXPECT_EQ(AnimationClip::Evaluate({}, 1), Vector3::zero());
}

TEST(AnimationClipKeys, SamplingPosesChildrenByPathAndSkipsMissingOnes) {
    Engine engine;
    GameObject& rig = engine.CreateObject("Rig");
    GameObject& arm = engine.CreateObject("Arm", &rig.transform());
    AnimationClip clip;
    clip.tracks.push_back({"Arm", {{0, {0, 2, 0}}}, {{0, {0, 90, 0}}}, {{0, {2, 2, 2}}}});
    // The rig has no child of this name. The track must be passed over without an error and
    // without moving the rig itself, which the last check confirms.
    clip.tracks.push_back({"Missing", {{0, {9, 9, 9}}}, {}, {}});
    clip.Sample(rig.transform(), 0);
    EXPECT_EQ(arm.transform().localPosition(), (Vector3{0, 2, 0}));
    EXPECT_NEAR(arm.transform().localEulerAngles().y, 90, 1e-3f);
    EXPECT_EQ(arm.transform().localScale(), (Vector3{2, 2, 2}));
    EXPECT_EQ(rig.transform().localPosition(), Vector3::zero());
}

TEST_F(AnimationTest, BoolParametersChooseThePoseClip) {
    library.AddClip(Pose("plough_down", {0, -1, 0}));
    library.AddClip(Pose("plough_up", {0, 0.5f, 0}));
    // Order matters: Up has no conditions and would fit at any time, so Down must stand before it
    // to be chosen while PlowDown is true.
    library.AddController(std::make_shared<AnimatorController>(
        AnimatorController{"plough",
                           {{"PlowDown", false}},
                           {{"Down", "plough_down", {{"PlowDown", true}}, 1}, {"Up", "plough_up", {}, 1}}}));
    Animator* animator = object.AddComponent<Animator>();
    animator->SetController("plough");
    object.SetActive(true);

    struct Step {
        bool plowDown;
        const char* state;
        float y;
    };
    // The repeated true step checks that a state stays chosen while its parameter does not change.
    const Step steps[] = {{false, "Up", 0.5f}, {true, "Down", -1}, {true, "Down", -1}, {false, "Up", 0.5f}};
    for (const Step& s : steps) {
        animator->SetBool("PlowDown", s.plowDown);
        EXPECT_EQ(animator->GetBool("PlowDown"), s.plowDown);
        Frames(1);
        EXPECT_EQ(animator->currentState(), s.state);
        EXPECT_FLOAT_EQ(object.transform().localPosition().y, s.y);
    }

    animator->SetEnabled(false);
    // On an enabled animator this would switch to Down and move the object to y -1.
    animator->SetBool("PlowDown", true);
    Frames(3);
    EXPECT_FLOAT_EQ(object.transform().localPosition().y, 0.5f);  // a disabled animator holds the pose
}

TEST_F(AnimationTest, AnUndeclaredParameterIsALogLine) {
    Animator* animator = PlayOnAnimator(Slide("idle", 1));
    object.SetActive(true);
    animator->SetBool("Lowered", true);
    // Setting an undeclared parameter does not create it, so it still reads as false.
    EXPECT_FALSE(animator->GetBool("Lowered"));
    EXPECT_EQ(engine.log().captured().back().text, "Animator on Plough: no parameter Lowered");
}

TEST_F(AnimationTest, AnEventCallsItsMethodWhenTheClipPassesItsTime) {
    auto clip = Slide("eject", 1);
    // The later event is listed first on purpose: the calls must follow the event times, not the
    // order of the list. Ping carries no argument, while Add is given 7.
    clip->events = {{1.0f, "Add", 7}, {0.5f, "Ping", {}}};
    PlayOnAnimator(clip);
    object.SetActive(true);

    // Four ticks bring the clip to 0.4 s, short of the event at 0.5; the fifth reaches it. The
    // tenth arrives at 1.0, so an event at the very end of the clip fires too.
    Frames(4);
    EXPECT_TRUE(receiver->calls.empty());
    EXPECT_NEAR(X(), 0.4f, 1e-4f);
    Frames(1);
    EXPECT_EQ(receiver->calls, (std::vector<std::string>{"MethodReceiver.Ping"}));
    Frames(4);
    EXPECT_EQ(receiver->calls.size(), 1u);
    Frames(1);
    EXPECT_EQ(receiver->calls, (std::vector<std::string>{"MethodReceiver.Ping", "Add(7)"}));
    Frames(10);
    EXPECT_EQ(receiver->calls.size(), 2u);  // a clip that plays once fires each event once
    EXPECT_FLOAT_EQ(X(), 1);
}

TEST_F(AnimationTest, AnEventThatHidesItsObjectEndsTheFrameAndEnablingStartsOver) {
    auto clip = Slide("eject", 1);
    // All three events are due at time 0. Hide deactivates the object in the middle of the list,
    // so Add must not be called, and the ticks that follow add nothing while the object stays
    // inactive.
    clip->events = {{0, "Ping", {}}, {0, "Hide", {}}, {0, "Add", 1}};
    Animator* animator = PlayOnAnimator(clip);
    object.SetActive(true);

    Frames(3);
    EXPECT_EQ(receiver->calls, (std::vector<std::string>{"MethodReceiver.Ping", "Hide"}));
    object.SetActive(true);
    Frames(1);
    // Activation restarts the clip at time 0, so Ping and Hide are called a second time: two calls
    // before and two now.
    EXPECT_EQ(receiver->calls.size(), 4u);
    EXPECT_EQ(animator->currentState(), "Only");
}

TEST_F(AnimationTest, ALoopingClipFiresItsEventsEveryLoop) {
    auto clip = Slide("walk", 0.5f, WrapMode::Loop);
    clip->events = {{0.25f, "Ping", {}}};
    PlayOnAnimator(clip);
    object.SetActive(true);
    Frames(20);  // two seconds: four loops
    EXPECT_EQ(receiver->calls.size(), 4u);
    // The clip is back at the start of a loop after two seconds, so one step of 0.25 s lands
    // exactly on the event in the fifth loop.
    Frames(1, 0.25);
    EXPECT_EQ(receiver->calls.size(), 5u);
}

TEST_F(AnimationTest, AnEventWithoutAReceiverIsALogLine) {
    auto clip = Slide("eject", 1);
    // The receiver on the object has no method of this name, so the event finds nobody to call.
    clip->events = {{0.1f, "Unparent", {}}};
    PlayOnAnimator(clip);
    object.SetActive(true);
    Frames(2);
    EXPECT_TRUE(engine.log().Contains("Animator on Plough: the event Unparent of clip eject has no receiver"));
}

TEST_F(AnimationTest, TheLegacyPlayerPlaysItsDefaultClipWhenEnabledAndStops) {
    library.AddClip(Slide("walk", 1));
    library.AddClip(Slide("run", 0.5f, WrapMode::Loop));
    library.AddClip(Slide("jump", 1));
    Animation* animation = object.AddComponent<Animation>();
    animation->SetClip("walk");
    // Three ways for a clip to be known: run is in the library and on the player, fly is only on
    // the player, and jump is only in the library. Play needs both, and the checks below expect a
    // different log line for each half that is lacking.
    animation->AddClip("run");
    animation->AddClip("fly");
    object.SetActive(true);

    EXPECT_TRUE(animation->IsPlaying("walk"));
    Frames(5);
    EXPECT_NEAR(X(), 0.5f, 1e-4f);
    Frames(5);
    // Ten ticks use up the whole second of walk. It plays once, so the player stops by itself and
    // the object keeps the last key's position.
    EXPECT_FALSE(animation->isPlaying());
    EXPECT_FLOAT_EQ(X(), 1);

    EXPECT_TRUE(animation->Play("run"));
    // Three seconds are six rounds of the 0.5 s clip; only a looping clip is still playing by
    // then.
    Frames(30);
    EXPECT_TRUE(animation->IsPlaying("run"));
    EXPECT_FALSE(animation->IsPlaying("walk"));
    const float stoppedAt = X();
    animation->Stop();
    EXPECT_FALSE(animation->isPlaying());
    Frames(3);
    EXPECT_FLOAT_EQ(X(), stoppedAt);  // stopping leaves the pose where it was

    EXPECT_FALSE(animation->Play("jump"));  // in the library but not this player's
    EXPECT_EQ(engine.log().captured().back().text, "Animation on Plough: no clip named jump");
    EXPECT_FALSE(animation->Play("fly"));
    EXPECT_EQ(engine.log().captured().back().text, "Animation on Plough: the animation library has no clip named fly");
    // Without a name the player takes its default clip, walk, even though run was played last and
    // two requests have failed since.
    EXPECT_TRUE(animation->Play());
    EXPECT_TRUE(animation->IsPlaying("walk"));
}

TEST_F(AnimationTest, TheLegacyPlayerWaitsWhenItDoesNotPlayAutomatically) {
    library.AddClip(Slide("walk", 1));
    Animation* animation = object.AddComponent<Animation>();
    animation->SetClip("walk");
    // This must come before the object is activated, since activation is what starts the default
    // clip.
    animation->SetPlayAutomatically(false);
    object.SetActive(true);
    Frames(3);
    EXPECT_FALSE(animation->isPlaying());
    EXPECT_FLOAT_EQ(X(), 0);
}

TEST_F(AnimationTest, ClipsAndControllersLoadFromData) {
    // A key is the time followed by x, y and z, so within one second the clip moves z from 0 to -2
    // and turns y from 0 to 90 degrees. The entry named rest shows that a clip needs nothing but a
    // name.
    ASSERT_TRUE(library.LoadText(R"({
        "clips": [{"name": "bale_eject", "length": 1, "wrap": "once",
                   "tracks": [{"position": [[0, 0, 0, 0], [1, 0, 0, -2]], "rotation": [[0, 0, 0, 0], [1, 0, 90, 0]]}],
                   "events": [{"time": 0.5, "function": "Add", "int": 4}, {"time": 1, "function": "Say", "string": "done"}]},
                  {"name": "rest"}],
        "controllers": [{"name": "bale", "parameters": {"eject": false},
                         "states": [{"name": "Eject", "clip": "bale_eject", "when": {"eject": true}, "speed": 2},
                                    {"name": "Rest", "clip": "rest"}]}]})",
                                 "bale.json"));
    Animator* animator = object.AddComponent<Animator>();
    animator->SetController("bale");
    object.SetActive(true);
    Frames(1);
    EXPECT_EQ(animator->currentState(), "Rest");
    animator->SetBool("eject", true);
    Frames(3);  // twice the speed: 0.6 s of clip
    EXPECT_EQ(animator->currentState(), "Eject");
    // At 0.6 s of a one-second clip, z is 0.6 * -2 = -1.2 and the y angle is 0.6 * 90 = 54.
    EXPECT_NEAR(object.transform().localPosition().z, -1.2f, 1e-4f);
    EXPECT_NEAR(object.transform().localEulerAngles().y, 54, 1e-2f);
    // Five ticks of 0.1 s at double speed reach the clip's end at 1 s, so both events have fired,
    // one with its whole number and one with its text.
    Frames(2);
    EXPECT_EQ(receiver->calls, (std::vector<std::string>{"Add(4)", "Say(done)"}));
}

TEST_F(AnimationTest, AFaultyEntryIsALineWithFileAndPathAndItsNeighboursStay) {
    // Each text holds one faulty entry and a sound clip named good. The message gives the path to
    // the exact spot of the fault, and a fault deep inside a clip or controller drops that whole
    // entry but not its neighbours.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"clips": [{"name": "a", "tracks": [{"position": [[0, 1, 2]]}]}, {"name": "good"}]})",
         "/clips/0/tracks/0/position/0: a key is [time, x, y, z]; clip skipped"},
        {R"({"clips": [{"name": "a", "tracks": [{"scale": [[1, 1, 1, 1], [0, 2, 2, 2]]}]}, {"name": "good"}]})",
         "/clips/0/tracks/0/scale/1: keys go back in time; clip skipped"},
        {R"({"clips": [{"length": 1}, {"name": "good"}]})", "/clips/0: \"name\" is missing; clip skipped"},
        {R"({"clips": [{"name": "a", "wrap": "bounce"}, {"name": "good"}]})",
         "/clips/0/wrap: \"bounce\" is not once, loop or clamp; clip skipped"},
        {R"({"clips": [{"name": "a", "events": [{"time": 0.5, "function": "F", "int": 1.5}]}, {"name": "good"}]})",
         "/clips/0/events/0/int: not a whole number; clip skipped"},
        {R"({"clips": [{"name": "good"}], "controllers": [{"name": "c", "states": [{"name": "s", "clip": "a", "when": {"Up": true}}]}]})",
         "/controllers/0/states/0/when/Up: not a parameter of the controller; controller skipped"},
        {R"({"clips": [{"name": "good"}], "controllers": [{"name": "c"}]})",
         "/controllers/0: \"states\" is missing; controller skipped"},
        {R"({"clips": [{"name": "good"}], "controllers": 3})", "/controllers: not a list; skipped"},
    };
    for (const auto& [text, message] : cases) {
        SCOPED_TRACE(text);
        // A new engine for each case keeps a clip loaded by an earlier one from satisfying the
        // lookups below.
        Engine fresh;
        fresh.log().SetEcho(false);
        AnimationLibrary& lib = fresh.Service<AnimationLibrary>();
        EXPECT_EQ(lib.LoadText(text, "data/animations/test.json").faults(),
                  Faults{std::string("Animations: data/animations/test.json: ") + message});
        EXPECT_NE(lib.FindClip("good"), nullptr);
        EXPECT_EQ(lib.FindClip("a"), nullptr);
    }
    // With no object at the top there are no entries to save, so the whole file is skipped with a
    // single line.
    EXPECT_EQ(library.LoadText("[1]", "x.json").faults(),
              Faults{"Animations: x.json: the top level is not a JSON object; file skipped"});
}

TEST_F(AnimationTest, AnUnknownControllerIsReportedOnce) {
    Animator* animator = object.AddComponent<Animator>();
    animator->SetController("tractor");
    object.SetActive(true);
    Frames(3);
    EXPECT_EQ(animator->currentState(), "");
    std::size_t reports = 0;
    // Counting over all captured lines shows that the three frames did not each repeat the report.
    for (const LogLine& line : engine.log().captured())
        reports += line.text == "Animator on Plough: no animator controller named tractor";
    EXPECT_EQ(reports, 1u);
}

}  // namespace
}  // namespace furrow
