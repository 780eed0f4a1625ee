/*
 * Ticks the engine in equal steps of frameTime_ and converts seconds into a count of them.
 */
#include "platform/engine/time/HeadlessClock.h"

#include "platform/engine/Engine.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace furrow {

int HeadlessClock::RunFrames(int n) {
    int ran = 0;
    for (; ran < n && !engine_.quitRequested(); ++ran) engine_.Tick(frameTime_);
    return ran;
}

bool HeadlessClock::TooLong(double seconds) const {
    return std::ceil(seconds / frameTime_ - kTimeEpsilon) > double(std::numeric_limits<int>::max());
}

int HeadlessClock::FramesIn(double seconds) const {
    if (!(seconds > 0)) return 0;
    // A quotient a hair above 3 stays 3 frames, not 4; the cap keeps the cast within int.
    return int(std::min(std::ceil(seconds / frameTime_ - kTimeEpsilon), double(std::numeric_limits<int>::max())));
}

}  // namespace furrow
