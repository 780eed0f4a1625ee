#pragma once

#include <cstdint>

namespace furrow {

// Sums of frame times drift by rounding; a wait that is due "now" must not
// slip a frame because of it.
inline constexpr double kTimeEpsilon = 1e-9;

// The clocks of one run. Scaled time follows timeScale; real time does not.
struct Time {
    static constexpr double kFixedDeltaTime = 0.02;
    static constexpr double kDefaultMaximumDeltaTime = 0.25;

    // A stalled frame never feeds more than this much real time to the game
    // (Engine::SetMaximumDeltaTime), so a stall does not fast-forward it.
    double maximumDeltaTime = kDefaultMaximumDeltaTime;

    float deltaTime = 0;          // scaled time of this frame (fixedDeltaTime inside FixedUpdate)
    float unscaledDeltaTime = 0;  // real time of this frame
    double time = 0;              // scaled time since the run began, at this frame
    double unscaledTime = 0;      // real time since the run began, at this frame
    double fixedTime = 0;         // scaled time of the latest fixed step
    float timeScale = 1;
    float fixedDeltaTime = static_cast<float>(kFixedDeltaTime);
    std::int64_t frameCount = 0;
    bool inFixedStep = false;
};

}  // namespace furrow
