#pragma once

#include "platform/sound/EngineHum.h"
#include "platform/sound/SoundCue.h"

#include <vector>

namespace furrow {

struct StartedCue {
    SoundCue cue;
    float gain = 1;  // the source's own volume; the master volume comes on top
};

// What the game sounds like as of one frame, for the mixer.
struct SoundFrame {
    float volume = 1;     // master, 0..1
    bool paused = false;  // silent, and everything holds where it is
    bool muted = false;   // silent, but time goes on (the window is in the background)
    HumTarget hum;
    std::vector<StartedCue> started;
};

}  // namespace furrow
