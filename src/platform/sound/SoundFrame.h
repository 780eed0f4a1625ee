#pragma once

#include "platform/sound/EngineHum.h"
#include "platform/sound/LoopSound.h"
#include "platform/sound/MusicLoop.h"
#include "platform/sound/SoundCue.h"

#include <memory>
#include <string>
#include <vector>

namespace furrow {

struct StartedCue {
    SoundCue cue;
    float gain = 1;  // the source's own volume; the master volume comes on top
};

// A loop heard now at `level` (0 fades it out); one the frame leaves out fades out too.
struct HeardLoop {
    std::string name;
    LoopShape shape;
    float level = 0;
};

// What the game sounds like as of one frame, for the mixer. The music is on
// its own bus; every other sound is an effect.
struct SoundFrame {
    float volume = 1;         // master, 0..1
    float musicVolume = 1;    // 0..1, under the master
    float effectsVolume = 1;  // 0..1, under the master
    bool paused = false;      // silent, and everything holds where it is
    bool muted = false;       // silent, but time goes on (the window is in the background)
    HumTarget hum;
    std::vector<StartedCue> started;
    std::vector<HeardLoop> loops;
    std::shared_ptr<const MusicPattern> music;  // none: the music fades out
};

}  // namespace furrow
