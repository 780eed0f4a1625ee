#pragma once

namespace furrow {

// What a finished level earns by the share of its countdown the run used.
enum class Medal { None = 0, Bronze = 1, Silver = 2, Gold = 3 };

// The largest share of the countdown each medal allows (a level's data sets them).
struct MedalShares {
    float gold = 0.5f;
    float silver = 0.7f;
    float bronze = 0.9f;
};

// None for a level without a countdown, or a run slower than bronze allows.
Medal MedalFor(float secondsUsed, float countdownSeconds, const MedalShares& shares);
// "gold", "silver", "bronze" or "no medal".
const char* MedalName(Medal medal);

}  // namespace furrow
