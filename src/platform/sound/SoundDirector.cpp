#include "platform/sound/SoundDirector.h"

#include "platform/engine/Engine.h"
#include "platform/engine/audio/Audio.h"
#include "platform/sound/ClipCues.h"
#include "platform/sound/SoundMixer.h"
#include "platform/vehicles/CarController.h"
#include "platform/vehicles/DrivenCar.h"

#include <algorithm>

namespace furrow {

SoundDirector::SoundDirector(const Audio& audio) : playsHeard_(audio.playCount()) {}

SoundFrame SoundDirector::Listen(Engine& engine, int clicks) {
    const Audio& audio = engine.Service<Audio>();
    SoundFrame frame;
    frame.volume = audio.volume();
    frame.paused = audio.paused();
    if (const CarController* car = DrivenCar(engine)) frame.hum = HumForSpeed(car->speed(), car->maxspeed);
    PickUpPlays(audio, frame);
    // A click answers the tap at once or not at all: none queue up behind a pause.
    if (!frame.paused)
        for (int i = 0; i < std::min(clicks, SoundMixer::kVoices); ++i) frame.started.push_back({ClipCues::Click(), 1});
    return frame;
}

void SoundDirector::PickUpPlays(const Audio& audio, SoundFrame& frame) {
    const std::uint64_t fresh = audio.playCount() - playsHeard_;
    playsHeard_ = audio.playCount();
    // More than the mixer's voices in one frame: only the latest could be heard anyway.
    const std::size_t heard = std::min({std::size_t(fresh), audio.plays().size(), std::size_t(SoundMixer::kVoices)});
    const float master = audio.volume();
    for (auto it = audio.plays().end() - std::ptrdiff_t(heard); it != audio.plays().end(); ++it) {
        // A play is recorded at the master volume of its start; the mixer applies the master itself.
        const float gain = master > 0 ? std::min(1.0f, it->volume / master) : 0;
        if (gain <= 0) continue;
        const AudioClip* clip = audio.FindClip(it->clip);
        frame.started.push_back({ClipCues::ForClip(it->clip, clip ? clip->length : 0), gain});
    }
}

}  // namespace furrow
