/*
 * Checks the sound model without listening to anything: each accepted play is recorded in the
 * Audio service with its object, clip and volume, and a source keeps its own playback time as the
 * engine ticks. The fixture registers clips by name and length in seconds, and its source refers
 * to them by name. Ticks last 0.1 s, so the number of frames that a clip lasts can be read from
 * its length.
 */
#include "platform/engine/Engine.h"
#include "platform/engine/audio/Audio.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/text/Expected.h"

#include <gtest/gtest.h>

namespace furrow {
namespace {

class AudioTest : public ::testing::Test {
protected:
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Tick(0.1);
    }
    void SetUp() override {
        engine.log().SetEcho(false);
        audio.AddClip({"complete", 1});
        audio.AddClip({"engine", 1});
        audio.AddClip({"music", 10});
        audio.AddClip({"zoom", 0.3f});
    }
    Engine engine;
    Audio& audio = engine.Service<Audio>();
    GameObject& object = engine.CreateObject("Dialog");
    AudioSource* source = object.AddComponent<AudioSource>();
};

TEST_F(AudioTest, PlayRecordsTheClipAtTheVolumeItIsHeardAt) {
    source->SetClip("complete");
    struct Case {
        float master, volume;
        bool mute;
        float heard;
    };
    // The volume heard is master times source, 0.5 * 0.5 = 0.25, or 0 when muted. In the last case
    // both values are out of range: master 2 counts as 1 and volume -1 as 0.
    const Case cases[] = {
        {1, 1, false, 1}, {0.5f, 0.5f, false, 0.25f}, {1, 1, true, 0}, {0, 1, false, 0}, {2, -1, false, 0}};
    for (const Case& c : cases) {
        audio.SetVolume(c.master);
        source->SetVolume(c.volume);
        source->SetMute(c.mute);
        source->Play();
        // A play that is muted or at volume 0 is still recorded, so the list grows in each case.
        ASSERT_FALSE(audio.plays().empty());
        const AudioPlay& play = audio.plays().back();
        EXPECT_EQ(play.object, "Dialog");
        EXPECT_EQ(play.clip, "complete");
        EXPECT_FALSE(play.oneShot);
        EXPECT_FLOAT_EQ(play.volume, c.heard) << c.master << " " << c.volume << " " << c.mute;
    }
    EXPECT_FLOAT_EQ(audio.volume(), 1);  // master volume is clamped to 0..1
    EXPECT_TRUE(audio.Played("complete"));
    EXPECT_FALSE(audio.Played("zoom"));
}

TEST_F(AudioTest, AClipPlaysOnRealTimeUntilItsEndUnlessItLoops) {
    source->SetClip("engine");
    engine.SetTimeScale(0);  // a paused game still sounds
    source->Play();
    // Nine ticks reach 0.9 s of the one-second clip and the tenth ends it.
    Frames(9);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->playbackTime(), 0.9f, 1e-4f);
    Frames(1);
    EXPECT_FALSE(source->isPlaying());

    source->SetLoop(true);
    source->Play();
    Frames(25);
    EXPECT_TRUE(source->isPlaying());
    // 25 ticks are 2.5 s, which is two full rounds and half a second into the third.
    EXPECT_NEAR(source->playbackTime(), 0.5f, 1e-3f);
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioTest, TheGlobalPauseHoldsEverySource) {
    source->SetClip("engine");
    source->Play();
    audio.SetPaused(true);
    Frames(20);
    // A held source still counts as playing, but its time stands still; once released it needs the
    // full ten ticks to finish.
    EXPECT_TRUE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->playbackTime(), 0);
    audio.SetPaused(false);
    Frames(10);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioTest, OneShotsPlayOverTheClipAndEndOnTheirOwn) {
    source->SetClip("music");
    source->SetLoop(true);
    source->Play();
    source->PlayOneShot("zoom", 0.5f);
    EXPECT_TRUE(audio.plays().back().oneShot);
    EXPECT_FLOAT_EQ(audio.plays().back().volume, 0.5f);
    EXPECT_EQ(source->oneShotsPlaying(), 1u);
    // Four ticks outlast the 0.3 s one-shot but not the looping music, which must go on
    // undisturbed.
    Frames(4);
    EXPECT_EQ(source->oneShotsPlaying(), 0u);
    EXPECT_TRUE(source->isPlaying());
}

TEST_F(AudioTest, ADisabledSourceIsSilentAndPlayOnAwakeStartsItWhenEnabled) {
    source->SetClip("complete");
    object.SetActive(false);
    // While the object is inactive, requests are dropped and not kept for later, so the single
    // play recorded below comes from activation alone.
    source->Play();
    source->PlayOneShot("zoom");
    EXPECT_TRUE(audio.plays().empty());
    object.SetActive(true);  // plays on awake (the default)
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(audio.plays().size(), 1u);
    source->SetEnabled(false);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioTest, ClipsLoadFromDataAndAnUnknownClipIsALogLine) {
    const Expected<void, Faults> read = audio.LoadText(R"({"clips": [{"name": "horn", "length": 0.5},
                                                   {"name": "bad", "length": -1}, {"length": 2}]})",
                                                       "data/audio/sounds.json");
    // The result is false as soon as one entry is faulty, yet the good entry is loaded, so false
    // does not mean that nothing was read.
    EXPECT_FALSE(read);
    ASSERT_NE(audio.FindClip("horn"), nullptr);
    EXPECT_FLOAT_EQ(audio.FindClip("horn")->length, 0.5f);
    EXPECT_EQ(audio.FindClip("bad"), nullptr);
    ASSERT_EQ(read.faults().size(), 2u);
    EXPECT_EQ(read.faults()[0],
              "Audio: data/audio/sounds.json: /clips/1: a clip is {\"name\": text, \"length\": seconds}; clip skipped");
    EXPECT_EQ(audio.LoadText(R"({"sounds": []})", "other.json").faults(),
              Faults{"Audio: other.json: /clips is missing; file skipped"});

    source->SetClip("horn");
    source->Play();
    // Five ticks match the loaded length of 0.5 s, which shows that playback uses the length from
    // the data.
    Frames(5);
    EXPECT_FALSE(source->isPlaying());
    source->SetClip("siren");
    source->Play();
    EXPECT_EQ(engine.log().captured().back().text, "AudioSource on Dialog: no audio clip named siren");
    EXPECT_TRUE(audio.Played("siren"));  // still heard of: the game asked for it
}

}  // namespace
}  // namespace furrow
