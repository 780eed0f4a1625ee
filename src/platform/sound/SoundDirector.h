#pragma once

#include "platform/engine/core/Ref.h"
#include "platform/sound/SoundBook.h"
#include "platform/sound/SoundFrame.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace furrow {

class Audio;
class CarController;
class Component;
class Engine;
class FieldInfo;

// Listens to the game once a frame and says what it sounds like, as the
// sound book of data/audio describes it: the master volume and the audio
// pause; the engine of the machine the player drives, by its speed and load;
// what each working machine sounds; the level's ambience or the menu's music;
// each clip the game started since the last frame (heard once), a chime when
// the coins rise and a click for each button the player clicked. While the
// game stands still (a level's pause) the machines fall silent.
class SoundDirector {
public:
    // Plays recorded before this are not heard. The book's faults are log lines.
    explicit SoundDirector(Engine& engine);

    // After the frame's tick. `clicks`: buttons the player clicked this frame.
    SoundFrame Listen(Engine& engine, int clicks);
    const SoundBook& book() const { return book_; }

private:
    struct Watched {
        Ref<Component> component;
        const FieldInfo* flag;
        const WorkSound* sound;
    };

    void PickUpPlays(const Audio& audio, SoundFrame& frame);
    // True when some machine works.
    bool ListenToWork(Engine& engine, const CarController* car, SoundFrame& frame);
    void Rewatch(Engine& engine);
    void Chime(Engine& engine, SoundFrame& frame);

    SoundBook book_;
    std::uint64_t playsHeard_;
    std::vector<Watched> watched_;
    std::string watchedScene_;
    std::size_t watchedObjects_ = 0;
    std::optional<int> coins_;
    double lastChime_ = -1e9;
};

}  // namespace furrow
