#include "platform/engine/Engine.h"
#include "platform/engine/audio/Audio.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/physics/Rigidbody.h"
#include "platform/sound/ClipCues.h"
#include "platform/sound/SoundDirector.h"
#include "platform/sound/SoundMixer.h"
#include "platform/vehicles/CarController.h"
#include "platform/vehicles/MobileButtonPanel.h"

#include <gtest/gtest.h>

namespace furrow::test {
namespace {

// A level in miniature: a dialog that sounds clips, and a tractor on the drive controls.
struct SoundYard : ::testing::Test {
    SoundYard() {
        engine.log().SetEcho(false);
        audio.AddClip({"complete", 1.5f});
        audio.AddClip({"zoom", 0.3f});
        Engine::ConstructionScope scope(engine);
        source = engine.CreateObject("Dialog").AddComponent<AudioSource>();
        source->SetPlayOnAwake(false);
        panel = engine.CreateObject("Controls").AddComponent<MobileButtonPanel>();
        gas = engine.CreateObject("Gas").AddComponent<MobileDriveButton>();
        gas->control = DriveControl::Gas;
        panel->gasButton = gas;
        GameObject& tractor = engine.CreateObject("Tractor");
        tractor.AddComponent<Rigidbody>()->SetUseGravity(false);
        car = tractor.AddComponent<CarController>();
    }
    void Drive(float seconds) {
        for (float t = 0; t < seconds; t += 0.02f) engine.Tick(0.02);
    }

    Engine engine;
    Audio& audio = engine.Service<Audio>();
    AudioSource* source = nullptr;
    MobileButtonPanel* panel = nullptr;
    MobileDriveButton* gas = nullptr;
    CarController* car = nullptr;
};

TEST_F(SoundYard, EachClipTheGameStartsIsHeardOnce) {
    source->PlayOneShot("zoom");  // before the window listened: not heard
    SoundDirector director(audio);
    source->SetClip("complete");
    source->Play();
    source->PlayOneShot("zoom");

    const SoundFrame first = director.Listen(engine, 0);
    ASSERT_EQ(first.started.size(), 2u);
    EXPECT_FLOAT_EQ(first.started[0].cue.length, ClipCues::ForClip("complete", 1.5f).length);
    EXPECT_FLOAT_EQ(first.started[1].cue.length, ClipCues::ForClip("zoom", 0.3f).length);
    EXPECT_TRUE(director.Listen(engine, 0).started.empty());
}

TEST_F(SoundYard, PlaysPastTheRecordsCapAreCountedNotReplayed) {
    SoundDirector director(audio);
    for (std::size_t i = 0; i < Audio::kRecordLimit + 50; ++i) source->PlayOneShot("zoom");
    EXPECT_EQ(director.Listen(engine, 0).started.size(), std::size_t(SoundMixer::kVoices));
    source->PlayOneShot("zoom");
    EXPECT_EQ(director.Listen(engine, 0).started.size(), 1u);
}

TEST_F(SoundYard, AClipKeepsItsSourcesVolumeAndTheMasterVolumeStaysTheMixers) {
    SoundDirector director(audio);
    audio.SetVolume(0.8f);
    source->SetVolume(0.5f);
    source->PlayOneShot("zoom");
    source->SetMute(true);
    source->PlayOneShot("zoom");  // muted: nothing to hear
    const SoundFrame frame = director.Listen(engine, 0);
    EXPECT_FLOAT_EQ(frame.volume, 0.8f);
    ASSERT_EQ(frame.started.size(), 1u);
    EXPECT_FLOAT_EQ(frame.started[0].gain, 0.5f);
}

TEST_F(SoundYard, ClicksAreHeardUnlessTheAudioIsPaused) {
    SoundDirector director(audio);
    EXPECT_EQ(director.Listen(engine, 2).started.size(), 2u);
    audio.SetPaused(true);
    const SoundFrame paused = director.Listen(engine, 1);
    EXPECT_TRUE(paused.paused);
    EXPECT_TRUE(paused.started.empty());
}

TEST_F(SoundYard, TheHumFollowsTheDrivenMachine) {
    SoundDirector director(audio);
    const HumTarget idle = director.Listen(engine, 0).hum;
    EXPECT_FLOAT_EQ(idle.frequency, HumForSpeed(0, car->maxspeed).frequency);
    EXPECT_GT(idle.level, 0);

    gas->Press();
    Drive(2);
    const HumTarget driving = director.Listen(engine, 0).hum;
    EXPECT_FLOAT_EQ(driving.frequency, HumForSpeed(car->speed(), car->maxspeed).frequency);
    EXPECT_GT(driving.frequency, idle.frequency);

    car->Freeze(true);  // hitched or parked: no engine of the player's to hear
    EXPECT_EQ(director.Listen(engine, 0).hum.level, 0);
    car->Freeze(false);
    car->gameObject().SetActive(false);
    EXPECT_EQ(director.Listen(engine, 0).hum.level, 0);
}

}  // namespace
}  // namespace furrow::test
