/*
 * Checks what a SoundDirector makes of a running engine: each Listen call returns a SoundFrame
 * with the cues that started, the engine hum, the work and ambience loops, and the music. Most
 * tests build a small yard from kTestSounds, change a component, a preference or the time scale,
 * and read the next frame. Listen uses up what it reports, so the order and number of calls
 * matter. The director is also built at a chosen moment, because what happened before that is not
 * reported.
 */
#include "platform/engine/Engine.h"
#include "platform/engine/audio/Audio.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/physics/Rigidbody.h"
#include "platform/engine/reflection/TypeBuilder.h"
#include "platform/engine/scene/SceneManager.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/sound/ClipCues.h"
#include "platform/sound/SoundDirector.h"
#include "platform/sound/SoundMixer.h"
#include "platform/text/Expected.h"
#include "platform/vehicles/CarController.h"
#include "platform/vehicles/MobileButtonPanel.h"

#include <gtest/gtest.h>

namespace furrow::test {

// Machines at work, as the game's own components show it: a flag each.
class SoundTestSprayer : public Component {
    FURROW_COMPONENT(SoundTestSprayer)
public:
    bool spraying = false;
};
class SoundTestPlough : public Component {
    FURROW_COMPONENT(SoundTestPlough)
public:
    bool down = false;
};
// The names registered here have to match the "type" and "flag" strings under "work" in
// kTestSounds, which is how a rule in the data reaches a field of a component.
FURROW_REGISTER(SoundTestSprayer, [](auto& t) { t.Field("spraying", &SoundTestSprayer::spraying); });
FURROW_REGISTER(SoundTestPlough, [](auto& t) { t.Field("down", &SoundTestPlough::down); });

namespace {

// The tests below rely on these numbers: idle pitches of 50 and 40, a chime gap of 0.5 s, and
// "moving" set for the scrape but not for the hiss.
constexpr const char* kTestSounds = R"({"sounds": {
  "cues": {"click": [{"for": 0.03, "hz": 1800, "level": 0.3}], "coin": [{"for": 0.2, "hz": 1300, "level": 0.2}]},
  "loops": {"hiss": {"noise": 0.1, "lowpass": 9000, "highpass": 2000}, "scrape": {"noise": 0.2, "lowpass": 700},
            "wind": {"noise": 0.05, "lowpass": 400, "highpass": 50}},
  "engines": {"default": {"idle": 50, "top": 130}, "Harvester": {"idle": 40, "top": 100}},
  "work": [{"type": "SoundTestSprayer", "flag": "spraying", "loop": "hiss"},
           {"type": "SoundTestPlough", "flag": "down", "loop": "scrape", "moving": true}],
  "ambience": {"scenes": ["Farm"], "loops": ["wind"]},
  "music": {"scenes": ["Menu"], "tempo": 80, "beats": 4, "notes": [[0, 1, 262, 0.1]]},
  "chime": {"pref": "Coins", "cue": "coin", "gap": 0.5}
}})";

// The result points into frame.loops and is null when no loop has that name. With a temporary
// frame it is valid only inside the expression that made the frame.
const HeardLoop* Loop(const SoundFrame& frame, const std::string& name) {
    for (const HeardLoop& loop : frame.loops)
        if (loop.name == name) return &loop;
    return nullptr;
}

// A level in miniature: a dialog that sounds clips, and a tractor on the drive controls.
struct SoundYard : ::testing::Test {
    SoundYard() {
        engine.log().SetEcho(false);
        EXPECT_TRUE(audio.LoadText(kTestSounds, "test"));
        audio.AddClip({"complete", 1.5f});
        audio.AddClip({"zoom", 0.3f});
        Engine::ConstructionScope scope(engine);
        source = engine.CreateObject("Dialog").AddComponent<AudioSource>();
        // Keeps the source from starting by itself, so that a frame holds only the clips a test
        // plays.
        source->SetPlayOnAwake(false);
        panel = engine.CreateObject("Controls").AddComponent<MobileButtonPanel>();
        gas = engine.CreateObject("Gas").AddComponent<MobileDriveButton>();
        gas->control = DriveControl::Gas;
        panel->gasButton = gas;
        GameObject& tractor = engine.CreateObject("Tractor");
        // The yard has no ground, so with gravity on the tractor would fall while Drive runs.
        tractor.AddComponent<Rigidbody>()->SetUseGravity(false);
        car = tractor.AddComponent<CarController>();
        sprayer = tractor.AddComponent<SoundTestSprayer>();
        plough = tractor.AddComponent<SoundTestPlough>();
    }
    // Steps the engine in ticks of 0.02 s, so Drive(2) is about 100 ticks. The float sum in t is
    // rounded, so the count may be one off.
    void Drive(float seconds) {
        for (float t = 0; t < seconds; t += 0.02f) engine.Tick(0.02);
    }

    Engine engine;
    // Has to stay below engine: members are initialised in the order they are declared, and this
    // one calls into engine.
    Audio& audio = engine.Service<Audio>();
    AudioSource* source = nullptr;
    MobileButtonPanel* panel = nullptr;
    MobileDriveButton* gas = nullptr;
    CarController* car = nullptr;
    SoundTestSprayer* sprayer = nullptr;
    SoundTestPlough* plough = nullptr;
};

TEST_F(SoundYard, EachClipTheGameStartsIsHeardOnce) {
    source->PlayOneShot("zoom");  // before the window listened: not heard
    SoundDirector director(engine);
    source->SetClip("complete");
    source->Play();
    source->PlayOneShot("zoom");

    const SoundFrame first = director.Listen(engine, 0);
    ASSERT_EQ(first.started.size(), 2u);
    // The expected cues are built from the lengths given to AddClip in the fixture, 1.5 and 0.3,
    // so the check also shows that the starts come in the order they were played.
    EXPECT_FLOAT_EQ(first.started[0].cue.length, ClipCues::ForClip(director.book(), "complete", 1.5f).length);
    EXPECT_FLOAT_EQ(first.started[1].cue.length, ClipCues::ForClip(director.book(), "zoom", 0.3f).length);
    EXPECT_TRUE(director.Listen(engine, 0).started.empty());
}

TEST_F(SoundYard, PlaysPastTheRecordsCapAreCountedNotReplayed) {
    SoundDirector director(engine);
    for (std::size_t i = 0; i < Audio::kRecordLimit + 50; ++i) source->PlayOneShot("zoom");
    // One frame carries no more starts than the mixer has voices, however many plays went by. The
    // next Listen then finds just the single new play, so the surplus is dropped and not handed
    // out later.
    EXPECT_EQ(director.Listen(engine, 0).started.size(), std::size_t(SoundMixer::kVoices));
    source->PlayOneShot("zoom");
    EXPECT_EQ(director.Listen(engine, 0).started.size(), 1u);
}

TEST_F(SoundYard, AClipKeepsItsSourcesVolumeAndTheMasterVolumeStaysTheMixers) {
    SoundDirector director(engine);
    audio.SetVolume(0.8f);
    source->SetVolume(0.5f);
    source->PlayOneShot("zoom");
    source->SetMute(true);
    source->PlayOneShot("zoom");  // muted: nothing to hear
    const SoundFrame frame = director.Listen(engine, 0);
    // The two volumes travel apart: 0.8 on the frame and 0.5 on the cue. Were the master volume
    // folded into the gain as well, the gain would be 0.4 and the mixer would apply 0.8 a second
    // time.
    EXPECT_FLOAT_EQ(frame.volume, 0.8f);
    ASSERT_EQ(frame.started.size(), 1u);
    EXPECT_FLOAT_EQ(frame.started[0].gain, 0.5f);
}

TEST_F(SoundYard, ClicksAreHeardUnlessTheAudioIsPaused) {
    SoundDirector director(engine);
    // The second argument is the number of clicks since the last call, and each one becomes a
    // started cue.
    EXPECT_EQ(director.Listen(engine, 2).started.size(), 2u);
    audio.SetPaused(true);
    const SoundFrame paused = director.Listen(engine, 1);
    EXPECT_TRUE(paused.paused);
    EXPECT_TRUE(paused.started.empty());
}

TEST_F(SoundYard, TheHumFollowsTheDrivenMachine) {
    SoundDirector director(engine);
    const HumTarget idle = director.Listen(engine, 0).hum;
    // HumForSpeed takes speed, top speed, throttle and engine. At speed 0 with no throttle it
    // gives the idle pitch of the "default" engine, 50.
    EXPECT_FLOAT_EQ(idle.frequency, HumForSpeed(0, car->maxspeed, 0, director.book().engine).frequency);
    EXPECT_FLOAT_EQ(idle.frequency, 50);
    EXPECT_GT(idle.level, 0);

    gas->Press();
    Drive(2);
    const HumTarget driving = director.Listen(engine, 0).hum;
    EXPECT_FLOAT_EQ(driving.frequency, HumForSpeed(car->speed(), car->maxspeed, 1, director.book().engine).frequency);
    // Same speed, throttle 0 against 1: this separates the loudness that comes from the throttle
    // from the part that comes from speed.
    EXPECT_GT(driving.level, HumForSpeed(car->speed(), car->maxspeed, 0, director.book().engine).level);
    EXPECT_GT(driving.frequency, idle.frequency);

    car->Freeze(true);  // hitched or parked: no engine of the player's to hear
    EXPECT_EQ(director.Listen(engine, 0).hum.level, 0);
    // Thawed first, so that the silence checked next can come only from the inactive object.
    car->Freeze(false);
    car->gameObject().SetActive(false);
    EXPECT_EQ(director.Listen(engine, 0).hum.level, 0);
}

TEST_F(SoundYard, EachMachineHasItsOwnEngine) {
    SoundDirector director(engine);
    // The engine is looked up by the object's name, so the renamed tractor idles at 40 and no
    // longer at the default 50.
    car->gameObject().SetName("Harvester");
    EXPECT_FLOAT_EQ(director.Listen(engine, 0).hum.frequency, 40);
}

TEST_F(SoundYard, AMachineSoundsItsWorkWhileItsFlagIsOn) {
    SoundDirector director(engine);
    EXPECT_TRUE(director.Listen(engine, 0).loops.empty());

    sprayer->spraying = true;
    plough->down = true;
    SoundFrame standing = director.Listen(engine, 0);
    ASSERT_NE(Loop(standing, "hiss"), nullptr);
    // The hiss has no "moving" in its rule, so it is at full level while the machine stands. The
    // scrape is listed too, but at level 0.
    EXPECT_FLOAT_EQ(Loop(standing, "hiss")->level, 1);
    ASSERT_NE(Loop(standing, "scrape"), nullptr);
    EXPECT_FLOAT_EQ(Loop(standing, "scrape")->level, 0);  // a share scrapes only as it moves
    // Pulling an implement loads the engine even with the throttle let go.
    EXPECT_FLOAT_EQ(standing.hum.load, 0.6f);

    gas->Press();
    Drive(2);
    EXPECT_FLOAT_EQ(Loop(director.Listen(engine, 0), "scrape")->level, 1);

    sprayer->SetEnabled(false);  // a hidden or switched-off implement is not heard
    EXPECT_EQ(Loop(director.Listen(engine, 0), "hiss"), nullptr);
}

TEST_F(SoundYard, AMachineBuiltAnewInPlaceOfTheOldIsHeard) {
    SoundDirector director(engine);
    sprayer->spraying = true;
    // This first Listen has to come before the swap: it lets the director see the old sprayer, so
    // that anything it remembers about the old machine is out of date afterwards.
    ASSERT_NE(Loop(director.Listen(engine, 0), "hiss"), nullptr);
    // A restarted level: the machine is destroyed and another, as many objects, stands in its place.
    engine.Destroy(sprayer->gameObject());
    engine.Tick(0.02);
    GameObject* again = nullptr;
    {
        Engine::ConstructionScope scope(engine);
        again = &engine.CreateObject("Tractor");
    }
    again->AddComponent<SoundTestSprayer>()->spraying = true;
    EXPECT_NE(Loop(director.Listen(engine, 0), "hiss"), nullptr);
}

TEST_F(SoundYard, PausingTheLevelSilencesTheMachinesButNotTheButtons) {
    SoundDirector director(engine);
    sprayer->spraying = true;
    // A time scale of 0 is not the same as Audio::SetPaused: here the frame still carries clicks,
    // while a paused Audio gives none.
    engine.SetTimeScale(0);
    const SoundFrame paused = director.Listen(engine, 1);
    EXPECT_EQ(paused.hum.level, 0);
    EXPECT_TRUE(paused.loops.empty());
    EXPECT_EQ(paused.started.size(), 1u);  // the pause dialog's buttons still click
    engine.SetTimeScale(1);
    EXPECT_GT(director.Listen(engine, 0).hum.level, 0);
}

TEST_F(SoundYard, RisingCoinsChimeAtMostOnceAGap) {
    // Set before the director exists, so 10 is the amount it starts from.
    engine.prefs().SetInt("Coins", 10);
    SoundDirector director(engine);
    EXPECT_TRUE(director.Listen(engine, 0).started.empty());  // what the player had is no news
    // Each call moves the clock on by 0.1 s before listening, and the gap is measured against
    // that.
    const auto chimes = [&](int coins) {
        engine.prefs().SetInt("Coins", coins);
        engine.Tick(0.1);
        return director.Listen(engine, 0).started.size();
    };
    EXPECT_EQ(chimes(12), 1u);
    EXPECT_EQ(chimes(14), 0u);  // 0.1 s later: one chime stands for the run
    EXPECT_EQ(chimes(14), 0u);
    EXPECT_EQ(chimes(10), 0u);  // spent, not earned
    for (int i = 0; i < 5; ++i) engine.Tick(0.1);
    // By now 0.9 s have passed since the first chime: three calls, five bare ticks and the tick in
    // this call. That is past the gap of 0.5 s, and 16 is a rise from 10.
    EXPECT_EQ(chimes(16), 1u);
}

TEST(SoundDirectorTest, TheMenusPlayMusicAndTheLevelsTheirAmbience) {
    Engine engine;
    engine.log().SetEcho(false);
    ASSERT_TRUE(engine.Service<Audio>().LoadText(kTestSounds, "test"));
    // One scene is listed under "music", one under "ambience" and one under neither. All three are
    // empty, so only the scene's name can make the difference.
    for (const char* scene : {"Menu", "Farm", "Other"})
        engine.scenes().AddScene(
            scene, [](Engine&) { return Expected<ScenePopulate, Faults>(ScenePopulate([](Engine&) {})); });
    SoundDirector director(engine);
    ASSERT_TRUE(engine.scenes().LoadSceneNow("Menu"));
    SoundFrame menu = director.Listen(engine, 0);
    EXPECT_NE(menu.music, nullptr);
    EXPECT_TRUE(menu.loops.empty());
    ASSERT_TRUE(engine.scenes().LoadSceneNow("Farm"));
    // The same time scale empties the work loops of machines, so this shows that ambience is
    // handled apart from them.
    engine.SetTimeScale(0);  // the wind blows on under the pause dialog
    SoundFrame farm = director.Listen(engine, 0);
    EXPECT_EQ(farm.music, nullptr);
    EXPECT_NE(Loop(farm, "wind"), nullptr);
    ASSERT_TRUE(engine.scenes().LoadSceneNow("Other"));
    SoundFrame other = director.Listen(engine, 0);
    EXPECT_EQ(other.music, nullptr);
    EXPECT_TRUE(other.loops.empty());
}

}  // namespace
}  // namespace furrow::test
