#pragma once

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
    // Runs frames until `seconds` of real time have passed; returns the frames run.
    int RunSeconds(double seconds) { return RunFrames(FramesIn(seconds)); }
    // How many frames make up `seconds`: the last one reaches or passes it;
    // at most as many as a frame count holds.
    int FramesIn(double seconds) const;
    // `seconds` takes more frames than a frame count holds (about 9942 h at
    // 60 frames a second).
    bool TooLong(double seconds) const;

private:
    Engine& engine_;
    double frameTime_;
};

}  // namespace furrow
