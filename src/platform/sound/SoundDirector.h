#pragma once

#include "platform/sound/SoundFrame.h"

#include <cstdint>

namespace furrow {

class Audio;
class Engine;

// Listens to the game once a frame and says what it sounds like: the master
// volume and the audio pause, the hum of the machine the player drives, each
// clip the game started since the last frame (heard once), and a click for
// each button the player clicked.
class SoundDirector {
public:
    // Plays recorded before this are not heard.
    explicit SoundDirector(const Audio& audio);

    // After the frame's tick. `clicks`: buttons the player clicked this frame.
    SoundFrame Listen(Engine& engine, int clicks);

private:
    void PickUpPlays(const Audio& audio, SoundFrame& frame);

    std::uint64_t playsHeard_;
};

}  // namespace furrow
