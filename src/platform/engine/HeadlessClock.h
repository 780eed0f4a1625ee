#pragma once

#include <optional>

namespace furrow {

class Engine;

// The headless front end's clock: every frame advances real time by the same
// fixed amount, so runs are deterministic.
class HeadlessClock {
public:
    static constexpr double kDefaultFrameTime = 1.0 / 60.0;

    explicit HeadlessClock(Engine& engine, double frameTime = kDefaultFrameTime)
        : engine_(engine), frameTime_(frameTime > 0 ? frameTime : kDefaultFrameTime) {}

    double frameTime() const { return frameTime_; }
    // Runs n frames, or fewer when the game quits.
    int RunFrames(int n);
    // The frames that make up `seconds` of real time (none for no time);
    // nothing when they are more than a frame count can hold (about 9942 h at
    // 60 frames a second).
    std::optional<int> FramesIn(double seconds) const;
    // Runs frames until `seconds` of real time have passed, or as many as a
    // frame count holds; returns the frames run.
    int RunSeconds(double seconds);

private:
    Engine& engine_;
    double frameTime_;
};

} // namespace furrow
