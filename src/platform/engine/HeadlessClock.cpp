/*
 * Drives the engine by whole ticks of fixed length, turning seconds into a frame count first.
 */
#include "platform/engine/HeadlessClock.h"

#include "platform/engine/Engine.h"

#include <cmath>
#include <limits>

namespace furrow {

int HeadlessClock::RunFrames(int n) {
    int ran = 0;
    for (; ran < n && !engine_.quitRequested(); ++ran) engine_.Tick(frameTime_);
    return ran;
}

std::optional<int> HeadlessClock::FramesIn(double seconds) const {
    if (!(seconds > 0)) return 0;
    // A part frame counts as whole: at 0.25 s a frame, 0.6 s is 2.4 frames, so 3 run.
    const double frames = std::ceil(seconds / frameTime_ - kTimeEpsilon);
    if (!(frames <= double(std::numeric_limits<int>::max()))) return std::nullopt;
    return int(frames);
}

int HeadlessClock::RunSeconds(double seconds) {
    return RunFrames(FramesIn(seconds).value_or(std::numeric_limits<int>::max()));
}

} // namespace furrow
