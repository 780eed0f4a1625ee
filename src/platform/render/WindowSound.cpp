#include "platform/render/WindowSound.h"

#include "platform/engine/Engine.h"
#include "platform/engine/audio/Audio.h"

#include <string>

namespace furrow {

namespace {

// About 11 ms a buffer: a click is heard with the frame that made it.
constexpr Uint16 kBufferSamples = 512;

}  // namespace

WindowSound::~WindowSound() {
    if (device_ == 0) return;
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void WindowSound::Open(Engine& engine) {
    const auto silent = [&] {
        engine.log().Info(std::string("Sound: no audio device (") + SDL_GetError() + "); the game plays silent");
    };
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return silent();
    SDL_AudioSpec wanted{};
    wanted.freq = kSampleRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 1;
    wanted.samples = kBufferSamples;
    wanted.callback = &WindowSound::Fill;
    wanted.userdata = this;
    // SDL converts to whatever the device takes, so the mix is always this format.
    SDL_AudioSpec obtained{};
    device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    if (device_ == 0) {
        silent();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    director_.emplace(engine);
    SDL_PauseAudioDevice(device_, 0);
}

void WindowSound::Use(Engine& engine) {
    if (device_ != 0) director_.emplace(engine);
}

void WindowSound::HandleEvent(const SDL_Event& event) {
    if (event.type != SDL_WINDOWEVENT) return;
    if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) background_ = true;
    else if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) background_ = false;
}

void WindowSound::Frame(Engine& engine, int clicks, float musicVolume, float effectsVolume) {
    if (device_ == 0) return;
    SoundFrame frame = director_->Listen(engine, clicks);
    frame.muted = background_;
    frame.musicVolume = musicVolume;
    frame.effectsVolume = effectsVolume;
    // Held only while the frame is copied into the mixer.
    SDL_LockAudioDevice(device_);
    mixer_.Apply(frame);
    SDL_UnlockAudioDevice(device_);
}

void WindowSound::Fill(void* self, Uint8* stream, int bytes) {
    static_cast<WindowSound*>(self)->mixer_.Render(reinterpret_cast<float*>(stream), bytes / int(sizeof(float)));
}

}  // namespace furrow
