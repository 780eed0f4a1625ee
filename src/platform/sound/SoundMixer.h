#pragma once

#include "platform/sound/EngineHum.h"
#include "platform/sound/LoopSound.h"
#include "platform/sound/MusicLoop.h"
#include "platform/sound/SoundFrame.h"
#include "platform/sound/Voice.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace furrow {

// Mixes the engine hum, the loops, the cues that play and the music into one
// mono stream. The game's side calls Apply once a frame; the sound device's
// thread calls Render, which neither allocates nor waits. The two never
// overlap (the device wrapper sees to it). Volume and pause changes ramp over
// a few milliseconds so they never click; the mix is limited to full scale.
class SoundMixer {
public:
    static constexpr int kVoices = 16;

    explicit SoundMixer(float sampleRate);

    // A cue started when every voice is busy takes the one playing longest.
    void Apply(const SoundFrame& frame);
    void Render(float* samples, int count);

    int voicesPlaying() const;
    const EngineHum& hum() const { return hum_; }
    // The loop of that name as heard now; 0 for one never heard.
    float loopLevel(const std::string& name) const;
    const MusicLoop& music() const { return music_; }

private:
    float MixOne();
    Voice& FreeVoice();

    float sampleRate_;
    float ramp_;  // gain change per sample
    EngineHum hum_;
    std::array<Voice, kVoices> voices_;
    // Made the first time a frame names one, kept (fading out) after.
    std::vector<std::pair<std::string, LoopSound>> loops_;
    MusicLoop music_;
    // Silent until the first frame says otherwise, then faded in.
    float volume_ = 0;
    float musicVolume_ = 1, effectsVolume_ = 1;
    float musicGain_ = 0, effectsGain_ = 0;  // heard now, ramping towards those
    bool paused_ = false;
    bool muted_ = false;
    float gain_ = 0;     // heard now, ramping towards the volume (0 when muted)
    float running_ = 1;  // ramps to 0 on pause; at 0 nothing moves on
};

// Leaves quiet samples alone and bends loud ones smoothly under full scale.
float SoftLimit(float sample);

}  // namespace furrow
