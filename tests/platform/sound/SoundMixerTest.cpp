/*
 * Renders sound frames into plain float buffers and measures the result by its peak, zero
 * crossings and mean, with no audio device involved. Apply hands the mixer its new targets and
 * cues, and Render moves time on, so fades, glides and voices progress only while samples are
 * drawn. That is why many tests render a stretch and throw it away before they measure. The sounds
 * come partly from the game's own data, so editing that data can fail these tests. The last test
 * turns to SoundBook::Read and how it reports faulty entries.
 */
#include "platform/sound/ClipCues.h"
#include "platform/sound/GameSounds.h"
#include "platform/sound/SoundBook.h"
#include "platform/sound/SoundMixer.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace furrow::test {
namespace {

constexpr float kRate = 48000;

std::vector<float> Render(SoundMixer& mixer, float seconds) {
    // Rounded up, so that rendering for cue.length covers the whole cue; the checks that no voice
    // is left afterwards depend on it.
    std::vector<float> samples(std::size_t(std::ceil(seconds * kRate)));
    mixer.Render(samples.data(), int(samples.size()));
    return samples;
}

float Peak(const std::vector<float>& samples) {
    float peak = 0;
    for (float s : samples) peak = std::max(peak, std::fabs(s));
    return peak;
}

// Counts changes of sign between neighbouring samples. Zero counts as positive, so silence has no
// crossings.
int ZeroCrossings(const std::vector<float>& samples) {
    int crossings = 0;
    for (std::size_t i = 1; i < samples.size(); ++i)
        if ((samples[i - 1] < 0) != (samples[i] < 0)) ++crossings;
    return crossings;
}

// A frame with a machine running at the given speed out of a top speed of 25, plus the cues to
// start. Everything else keeps the defaults of SoundFrame.
SoundFrame Playing(float speed, std::vector<StartedCue> started = {}) {
    SoundFrame frame;
    frame.hum = HumForSpeed(speed, 25);
    frame.started = std::move(started);
    return frame;
}

TEST(SoundMixerTest, AtVolumeZeroNothingIsHeard) {
    SoundMixer mixer(kRate);
    SoundFrame frame = Playing(20, {{GameCue("complete"), 1}, {GameCue("click"), 1}});
    frame.volume = 0;
    mixer.Apply(frame);
    // The peak covers the very first sample too, so the mixer may not begin louder and glide down
    // to zero.
    EXPECT_EQ(Peak(Render(mixer, 1)), 0);
}

TEST(SoundMixerTest, PauseFallsSilentAndHoldsEverythingWhereItWas) {
    SoundMixer mixer(kRate);
    mixer.Apply(Playing(10, {{GameCue("complete"), 1}}));
    ASSERT_GT(Peak(Render(mixer, 0.2f)), 0.05f);

    SoundFrame paused = Playing(25);  // the machine speeds up meanwhile
    paused.paused = true;
    mixer.Apply(paused);
    Render(mixer, 0.02f);  // the fade out
    // Read after the fade out, since the hum may still glide while it is audible. From here on it
    // has to stand still.
    const float pitch = mixer.hum().frequency();
    EXPECT_EQ(Peak(Render(mixer, 2)), 0);
    EXPECT_EQ(mixer.voicesPlaying(), 1);  // the jingle waits, 2 s being more than it lasts
    EXPECT_FLOAT_EQ(mixer.hum().frequency(), pitch);

    // This frame starts no cue, so the voice that ends below is the held jingle going on from
    // where it stopped.
    mixer.Apply(Playing(25));
    EXPECT_GT(Peak(Render(mixer, 0.1f)), 0.05f);
    Render(mixer, GameCue("complete").length);
    EXPECT_EQ(mixer.voicesPlaying(), 0);
    // The target of speed 25 was already given during the pause, but the hum moves towards it only
    // once sound runs again.
    EXPECT_GT(mixer.hum().frequency(), pitch);
}

TEST(SoundMixerTest, TheHumRisesInPitchWithSpeedAndFollowsTheTarget) {
    int lastCrossings = 0;
    for (float speed : {0.0f, 5.0f, 15.0f, 25.0f}) {
        SoundMixer mixer(kRate);
        mixer.Apply(Playing(speed));
        Render(mixer, 0.5f);  // past the glide
        // One second is rendered, so half the crossings is the pitch in Hz: 100 crossings are 50
        // Hz.
        const int crossings = ZeroCrossings(Render(mixer, 1));
        // Two crossings a period: the pitch heard is the pitch asked for.
        EXPECT_NEAR(crossings / 2.0, HumForSpeed(speed, 25).frequency, 2) << speed << " km/h";
        EXPECT_GT(crossings, lastCrossings) << speed << " km/h";
        lastCrossings = crossings;
    }
    EXPECT_GT(HumForSpeed(25, 25).level, HumForSpeed(0, 25).level);
    // Reversing sounds like driving forward at the same speed.
    EXPECT_FLOAT_EQ(HumForSpeed(-8, 25).frequency, HumForSpeed(8, 25).frequency);
}

TEST(SoundMixerTest, WithNoMachineTheHumFadesOut) {
    SoundMixer mixer(kRate);
    mixer.Apply(Playing(10));
    Render(mixer, 0.3f);
    mixer.Apply(SoundFrame{});
    Render(mixer, 1);
    // The fade has to arrive at exactly zero, not just come close to it.
    EXPECT_EQ(Peak(Render(mixer, 0.5f)), 0);
}

TEST(SoundMixerTest, EveryCueEndsWithinItsClipAndIsHeardBeforeThat) {
    struct Case {
        std::string clip;
        float clipLength;  // 0: unknown
    };
    // The list mixes known and unknown clip lengths, a clip name with no sound of its own, and a
    // clip of only 0.01 s. Each must still give something audible.
    for (const Case& c : {Case{"complete", 0}, Case{"complete", 0.4f}, Case{"fail", 0}, Case{"fail", 3},
                          Case{"zoom", 0.3f}, Case{"music", 12}, Case{"missing", 0}, Case{"tick", 0.01f}}) {
        const SoundCue cue = ClipCues::ForClip(GameSounds(), c.clip, c.clipLength);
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
    // Three times as many cues as there are voices, all in one Apply, to show that the surplus is
    // refused and not played later.
    for (int i = 0; i < 3 * SoundMixer::kVoices; ++i)
        started.push_back({i % 2 ? GameCue("complete") : GameCue("fail"), 1});
    mixer.Apply(Playing(30, started));
    EXPECT_EQ(mixer.voicesPlaying(), SoundMixer::kVoices);  // never more at once
    const std::vector<float> samples = Render(mixer, 1.5f);
    // Above 0.7 the limiter is at work, so this makes sure that the full-scale check below is put
    // to the test.
    EXPECT_GT(Peak(samples), 0.7f);
    EXPECT_LE(Peak(samples), 1.0f);
}

TEST(SoundMixerTest, TheLimiterOnlyBendsLoudSamples) {
    EXPECT_FLOAT_EQ(SoftLimit(0.5f), 0.5f);
    EXPECT_FLOAT_EQ(SoftLimit(-0.5f), -0.5f);
    float last = 0;
    // Past the straight part the curve must keep rising, stay below 1 and treat both signs alike.
    for (float x : {0.8f, 1.0f, 1.5f, 2.0f}) {
        EXPECT_GT(SoftLimit(x), last) << x;
        EXPECT_LT(SoftLimit(x), 1.0f) << x;
        EXPECT_FLOAT_EQ(SoftLimit(-x), -SoftLimit(x)) << x;
        last = SoftLimit(x);
    }
    // For huge input the float result may round to exactly 1, so equality is allowed here but not
    // for the moderate values above.
    EXPECT_LE(SoftLimit(1e6f), 1.0f);
    EXPECT_GE(SoftLimit(-1e6f), -1.0f);
}

TEST(SoundMixerTest, TheMasterVolumeScalesWhatIsHeard) {
    // Each call builds its own mixer, so both volumes are measured over the same stretch of the
    // same hum, after the fade in.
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
    SoundFrame frame = Playing(10, {{GameCue("click"), 1}});
    frame.muted = true;
    mixer.Apply(frame);
    EXPECT_EQ(Peak(Render(mixer, 0.2f)), 0);
    EXPECT_EQ(mixer.voicesPlaying(), 0);  // played out unheard, unlike a pause
}

// Everything at once, as loud as the game gets: a loaded engine at top speed,
// every machine at work, the level's ambience, the coin chimes of a task paying
// out, the completion jingle and a flurry of clicks — and the menu's music too.
TEST(SoundMixerTest, ABusySceneNeverClipsAndCarriesNoOffset) {
    const SoundBook& book = GameSounds();
    SoundMixer mixer(kRate);
    SoundFrame frame;
    frame.hum = HumForSpeed(30, 25, 1, book.EngineOf("Harvester"));
    // Every loop in the book plays at full level at once, so a loop added to the game's data makes
    // this mix louder too.
    for (const auto& [name, shape] : book.loops) frame.loops.push_back({name, shape, 1});
    frame.music = book.music;
    std::vector<float> samples;
    for (int f = 0; f < 4 * 60; ++f) {  // four seconds of frames
        // The frame is used again for each step. Without the clear, Apply would start the cues of
        // earlier steps again.
        frame.started.clear();
        if (f % 6 == 0) frame.started.push_back({GameCue("coin"), 1});
        // Every 45 frames, 0.75 s apart, the two jingles take turns: "complete" at 0, 90 and 180,
        // "fail" at 45, 135 and 225.
        if (f % 45 == 0) frame.started.push_back({GameCue(f % 90 ? "fail" : "complete"), 1});
        if (f % 4 == 0) frame.started.push_back({GameCue("click"), 1});
        mixer.Apply(frame);
        const std::vector<float> part = Render(mixer, 1.0f / 60);
        samples.insert(samples.end(), part.begin(), part.end());
    }
    samples.erase(samples.begin(), samples.begin() + std::ptrdiff_t(kRate / 2));  // past the fade-ins
    double sum = 0;
    // Counts samples loud enough for the limiter to bend. About 168000 samples are left after the
    // cut, so the limit of 0.001 allows fewer than about 168.
    std::size_t bent = 0;
    for (float s : samples) {
        sum += s;
        if (std::fabs(s) > 0.7f) ++bent;
    }
    EXPECT_GT(Peak(samples), 0.2f);  // it is busy
    EXPECT_LT(Peak(samples), 0.95f);
    // The limiter is a safety net, not the mix: it bends hardly any sample.
    EXPECT_LT(double(bent) / double(samples.size()), 0.001);
    // The mean shows a constant offset, which a peak alone would not reveal.
    EXPECT_LT(std::fabs(sum / double(samples.size())), 0.002);
}

TEST(SoundMixerTest, ALoopTheFrameLeavesOutFadesAwayWithoutAClick) {
    SoundMixer mixer(kRate);
    SoundFrame frame;
    frame.loops.push_back({"spray", *GameSounds().FindLoop("spray"), 1});
    mixer.Apply(frame);
    Render(mixer, 1);
    // The level closes in on 1 gradually, so the test asks for nearly 1 after a second.
    EXPECT_GT(mixer.loopLevel("spray"), 0.99f);
    mixer.Apply(SoundFrame{});
    const std::vector<float> fading = Render(mixer, 0.02f);
    EXPECT_GT(Peak(fading), 0.005f);  // still heard a moment after
    Render(mixer, 2);
    EXPECT_EQ(mixer.loopLevel("spray"), 0);
    EXPECT_EQ(Peak(Render(mixer, 0.2f)), 0);
}

TEST(SoundMixerTest, TheMusicAndTheEffectsEachHaveTheirVolume) {
    const auto peakOf = [](bool music, float musicVolume, float effectsVolume) {
        SoundMixer mixer(kRate);
        SoundFrame frame;
        // Only the music or only the wind is in the frame, so whatever is heard answers to a
        // single one of the two volumes.
        if (music) frame.music = GameSounds().music;
        else frame.loops.push_back({"wind", *GameSounds().FindLoop("wind"), 1});
        frame.musicVolume = musicVolume;
        frame.effectsVolume = effectsVolume;
        mixer.Apply(frame);
        return Peak(Render(mixer, 4));
    };
    EXPECT_GT(peakOf(true, 1, 0), 0.02f);
    EXPECT_EQ(peakOf(true, 0, 1), 0);
    EXPECT_GT(peakOf(false, 0, 1), 0.01f);
    EXPECT_EQ(peakOf(false, 1, 0), 0);
    EXPECT_NEAR(peakOf(true, 0.5f, 1), peakOf(true, 1, 1) / 2, 2e-3f);
}

TEST(SoundBookTest, AFaultyEntryIsNamedAndOnlyItIsLeftOut) {
    struct Case {
        const char* sounds;
        const char* fault;  // the start of the one fault
    };
    const Case cases[] = {
        {R"({"cues": {"a": [{"for": 0.1, "hz": 400, "level": 0.2, "wave": "kazoo"}]}})", "cues.a:"},
        {R"({"cues": {"a": []}})", "cues.a:"},
        {R"({"loops": {"a": {"lowpass": 100, "highpass": 200}}})", "loops.a:"},
        {R"({"loops": {"a": {"noise": "loud"}}})", "loops.a:"},
        {R"({"engines": {"default": {"idle": 90, "top": 40}}})", "engines.default:"},
        {R"({"work": [{"type": "Plough", "flag": "down", "loop": "nowhere"}]})", "work[0]:"},
        {R"({"ambience": {"scenes": ["Farm"], "loops": ["nowhere"]}})", "ambience.loops:"},
        {R"({"music": {"tempo": 0, "beats": 4, "notes": []}})", "music:"},
        {R"({"music": {"tempo": 80, "beats": 4, "notes": [[0, 1, 262]]}})", "music:"},
        {R"({"chime": {"pref": "Coins", "cue": "nowhere"}})", "chime:"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> faults;
        nlohmann::json sounds = nlohmann::json::parse(c.sounds);
        // Adds a good cue beside the faulty entry, creating "cues" where the case has none. It
        // must still be found after the read.
        sounds["cues"]["ok"] = nlohmann::json::parse(R"([{"for": 0.1, "hz": 400, "level": 0.2}])");
        const SoundBook book = SoundBook::Read(sounds, faults);
        ASSERT_EQ(faults.size(), 1u) << c.sounds;
        // A search from the back limited to position 0 matches only at the start, so the fault
        // must begin with the path of its entry, such as "work[0]:".
        EXPECT_EQ(faults[0].rfind(c.fault, 0), 0u) << faults[0];
        EXPECT_NE(book.FindCue("ok"), nullptr) << c.sounds;
    }
}

}  // namespace
}  // namespace furrow::test
