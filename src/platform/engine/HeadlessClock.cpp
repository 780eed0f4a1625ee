#include "platform/engine/HeadlessClock.h"

#include "platform/engine/Engine.h"

#include <cmath>

namespace furrow {

int HeadlessClock::RunFrames(int n) {
    int ran = 0;
    for (; ran < n && !engine_.quitRequested(); ++ran) engine_.Tick(frameTime_);
    return ran;
}

int HeadlessClock::RunSeconds(double seconds) {
    if (!(seconds > 0)) return 0;
    return RunFrames(int(std::ceil(seconds / frameTime_ - kTimeEpsilon)));
}

} // namespace furrow
