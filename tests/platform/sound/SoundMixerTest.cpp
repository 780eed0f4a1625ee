#include "platform/sound/ClipCues.h"
#include "platform/sound/SoundMixer.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace furrow::test {
namespace {

constexpr float kRate = 48000;

std::vector<float> Render(SoundMixer& mixer, float seconds) {
    std::vector<float> samples(std::size_t(std::ceil(seconds * kRate)));
    mixer.Render(samples.data(), int(samples.size()));
    return samples;
}

float Peak(const std::vector<float>& samples) {
    float peak = 0;
    for (float s : samples) peak = std::max(peak, std::fabs(s));
    return peak;
}

int ZeroCrossings(const std::vector<float>& samples) {
    int crossings = 0;
    for (std::size_t i = 1; i < samples.size(); ++i)
        if ((samples[i - 1] < 0) != (samples[i] < 0)) ++crossings;
    return crossings;
}

SoundFrame Playing(float speed, std::vector<StartedCue> started = {}) {
    SoundFrame frame;
    frame.hum = HumForSpeed(speed, 25);
    frame.started = std::move(started);
    return frame;
}

TEST(SoundMixerTest, AtVolumeZeroNothingIsHeard) {
    SoundMixer mixer(kRate);
    SoundFrame frame = Playing(20, {{ClipCues::CompletionJingle(), 1}, {ClipCues::Click(), 1}});
    frame.volume = 0;
    mixer.Apply(frame);
    EXPECT_EQ(Peak(Render(mixer, 1)), 0);
}

TEST(SoundMixerTest, PauseFallsSilentAndHoldsEverythingWhereItWas) {
    SoundMixer mixer(kRate);
    mixer.Apply(Playing(10, {{ClipCues::CompletionJingle(), 1}}));
    ASSERT_GT(Peak(Render(mixer, 0.2f)), 0.05f);

    SoundFrame paused = Playing(25);  // the machine speeds up meanwhile
    paused.paused = true;
    mixer.Apply(paused);
    Render(mixer, 0.02f);  // the fade out
    const float pitch = mixer.hum().frequency();
    EXPECT_EQ(Peak(Render(mixer, 2)), 0);
    EXPECT_EQ(mixer.voicesPlaying(), 1);  // the jingle waits, 2 s being more than it lasts
    EXPECT_FLOAT_EQ(mixer.hum().frequency(), pitch);

    mixer.Apply(Playing(25));
    EXPECT_GT(Peak(Render(mixer, 0.1f)), 0.05f);
    Render(mixer, ClipCues::CompletionJingle().length);
    EXPECT_EQ(mixer.voicesPlaying(), 0);
    EXPECT_GT(mixer.hum().frequency(), pitch);
}

TEST(SoundMixerTest, TheHumRisesInPitchWithSpeedAndFollowsTheTarget) {
    int lastCrossings = 0;
    for (float speed : {0.0f, 5.0f, 15.0f, 25.0f}) {
        SoundMixer mixer(kRate);
        mixer.Apply(Playing(speed));
        Render(mixer, 0.5f);  // past the glide
        const int crossings = ZeroCrossings(Render(mixer, 1));
        // Two crossings a period: the pitch heard is the pitch asked for.
        EXPECT_NEAR(crossings / 2.0, HumForSpeed(speed, 25).frequency, 2) << speed << " km/h";
        EXPECT_GT(crossings, lastCrossings) << speed << " km/h";
        lastCrossings = crossings;
    }
    EXPECT_GT(HumForSpeed(25, 25).level, HumForSpeed(0, 25).level);
    EXPECT_FLOAT_EQ(HumForSpeed(-8, 25).frequency, HumForSpeed(8, 25).frequency);
}

TEST(SoundMixerTest, WithNoMachineTheHumFadesOut) {
    SoundMixer mixer(kRate);
    mixer.Apply(Playing(10));
    Render(mixer, 0.3f);
    mixer.Apply(SoundFrame{});
    Render(mixer, 1);
    EXPECT_EQ(Peak(Render(mixer, 0.5f)), 0);
}

TEST(SoundMixerTest, EveryCueEndsWithinItsClipAndIsHeardBeforeThat) {
    struct Case {
        std::string clip;
        float clipLength;  // 0: unknown
    };
    for (const Case& c : {Case{"complete", 0}, Case{"complete", 0.4f}, Case{"fail", 0}, Case{"fail", 3},
                          Case{"zoom", 0.3f}, Case{"music", 12}, Case{"missing", 0}, Case{"tick", 0.01f}}) {
        const SoundCue cue = ClipCues::ForClip(c.clip, c.clipLength);
        if (c.clipLength > 0) {
            EXPECT_LE(cue.length, c.clipLength) << c.clip;
        }
        EXPECT_LE(cue.length, 1.5f) << c.clip << ": short, whatever the clip";
        SoundMixer mixer(kRate);
        SoundFrame frame;  // no machine, no hum: only the cue is heard
        frame.started = {{cue, 1}};
        mixer.Apply(frame);
        EXPECT_GT(Peak(Render(mixer, cue.length)), 0.01f) << c.clip;
        EXPECT_EQ(mixer.voicesPlaying(), 0) << c.clip;
        EXPECT_EQ(Peak(Render(mixer, 0.2f)), 0) << c.clip;
    }
}

TEST(SoundMixerTest, AMixOfManySoundsStaysWithinFullScale) {
    SoundMixer mixer(kRate);
    std::vector<StartedCue> started;
    for (int i = 0; i < 3 * SoundMixer::kVoices; ++i)
        started.push_back({i % 2 ? ClipCues::CompletionJingle() : ClipCues::FailureJingle(), 1});
    mixer.Apply(Playing(30, started));
    EXPECT_EQ(mixer.voicesPlaying(), SoundMixer::kVoices);  // never more at once
    const std::vector<float> samples = Render(mixer, 1.5f);
    EXPECT_GT(Peak(samples), 0.7f);
    EXPECT_LE(Peak(samples), 1.0f);
}

TEST(SoundMixerTest, TheLimiterOnlyBendsLoudSamples) {
    EXPECT_FLOAT_EQ(SoftLimit(0.5f), 0.5f);
    EXPECT_FLOAT_EQ(SoftLimit(-0.5f), -0.5f);
    float last = 0;
    for (float x : {0.8f, 1.0f, 1.5f, 2.0f}) {
        EXPECT_GT(SoftLimit(x), last) << x;
        EXPECT_LT(SoftLimit(x), 1.0f) << x;
        EXPECT_FLOAT_EQ(SoftLimit(-x), -SoftLimit(x)) << x;
        last = SoftLimit(x);
    }
    EXPECT_LE(SoftLimit(1e6f), 1.0f);
    EXPECT_GE(SoftLimit(-1e6f), -1.0f);
}

TEST(SoundMixerTest, TheMasterVolumeScalesWhatIsHeard) {
    const auto peakAt = [](float volume) {
        SoundMixer mixer(kRate);
        SoundFrame frame = Playing(10);
        frame.volume = volume;
        mixer.Apply(frame);
        Render(mixer, 0.3f);
        return Peak(Render(mixer, 0.2f));
    };
    EXPECT_NEAR(peakAt(0.5f), peakAt(1) / 2, 1e-3f);
}

TEST(SoundMixerTest, AMutedMixKeepsTime) {
    SoundMixer mixer(kRate);
    SoundFrame frame = Playing(10, {{ClipCues::Click(), 1}});
    frame.muted = true;
    mixer.Apply(frame);
    EXPECT_EQ(Peak(Render(mixer, 0.2f)), 0);
    EXPECT_EQ(mixer.voicesPlaying(), 0);  // played out unheard, unlike a pause
}

}  // namespace
}  // namespace furrow::test
