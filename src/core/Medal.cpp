/*
 * Rates a run by the share of its countdown it used, testing the strictest limit first.
 */
#include "core/Medal.h"

namespace furrow {

Medal MedalFor(float secondsUsed, float countdownSeconds, const MedalShares& shares) {
    if (countdownSeconds <= 0 || secondsUsed < 0) return Medal::None;
    // 90 s of 120 is 0.75: over silver's default 0.7, within bronze's 0.9, so Bronze. Limits are
    // inclusive.
    const float share = secondsUsed / countdownSeconds;
    if (share <= shares.gold) return Medal::Gold;
    if (share <= shares.silver) return Medal::Silver;
    if (share <= shares.bronze) return Medal::Bronze;
    return Medal::None;
}

const char* MedalName(Medal medal) {
    switch (medal) {
    case Medal::Gold: return "gold";
    case Medal::Silver: return "silver";
    case Medal::Bronze: return "bronze";
    case Medal::None: break;
    }
    return "no medal";
}

}  // namespace furrow
