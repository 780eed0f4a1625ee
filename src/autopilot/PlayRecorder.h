#pragma once

#include "autopilot/Recording.h"

#include <cstdint>
#include <string>

namespace furrow {

class Engine;

// Writes down a person's play as a recording `furrow replay` plays back: how
// it started (seed, level, scene, the profile), every input with the frame it
// went into, and how it ended. The front end hands it the player's touches and
// presses of an ad's close button (Give) and says when each frame is about to
// run (BeforeFrame); the keys that went down or up since the last frame are
// read there, from the engine's input, where the front end has already put them.
class PlayRecorder {
public:
    // Before the first scene loads, with the profile open. `scene` is where
    // the run starts: a farm level's scene, or the first scene of the build list.
    PlayRecorder(Engine& engine, std::uint64_t seed, int level, std::string scene);

    // A touch or an ad closed by the player: written down for the frame about
    // to run, then applied as the player's (a touch takes the game back from
    // the autopilot).
    void Give(InputEvent input);
    void BeforeFrame();
    // The recording so far, ending now.
    Recording Finish() const;

private:
    Engine& engine_;
    Recording recording_;
    int frame_ = 0;          // the next frame to run
    std::size_t firstLine_;  // the log's first line of the run
};

}  // namespace furrow
