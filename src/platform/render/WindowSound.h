#pragma once

#include "platform/sound/SoundDirector.h"
#include "platform/sound/SoundMixer.h"

#include <SDL.h>
#include <optional>

namespace furrow {

class Engine;

// The game's sounds on the machine's audio device: SDL pulls the mix on its
// own thread while the window feeds it once a frame. Without a device the
// game plays on silent, having said so once.
class WindowSound {
public:
    WindowSound() = default;
    ~WindowSound();
    WindowSound(const WindowSound&) = delete;
    WindowSound& operator=(const WindowSound&) = delete;

    void Open(Engine& engine);
    // A new run of the game in the same window (a scenario script's restart):
    // it is listened to afresh, nothing of the last run's kept.
    void Use(Engine& engine);
    // A window in the background is muted.
    void HandleEvent(const SDL_Event& event);
    // After the frame's tick; `clicks`: buttons the player clicked. The
    // volumes (0..1) are the player's, under the game's master volume.
    void Frame(Engine& engine, int clicks, float musicVolume, float effectsVolume);

private:
    static constexpr int kSampleRate = 48000;

    static void Fill(void* self, Uint8* stream, int bytes);

    SDL_AudioDeviceID device_ = 0;
    SoundMixer mixer_{kSampleRate};
    std::optional<SoundDirector> director_;
    bool background_ = false;
};

}  // namespace furrow
