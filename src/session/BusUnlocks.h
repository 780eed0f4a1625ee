#pragma once

namespace furrow {

class Engine;

// The per-run flags of one vehicle-unlock rule: each unlock is written at most
// once per run of the application, whatever the profile already holds.
struct BusUnlockFlags {
    bool isBus2Unlocked = false;
    bool isBus3Unlocked = false;
    bool isBus4Unlocked = false;
};

// Completing level 3 unlocks vehicle 2, level 5 vehicle 3 and level 7
// vehicle 4 ("Bus2UnLocked" ... = 1), at most one per call.
void UnlockBusForLevel(Engine& engine, BusUnlockFlags& flags, int level);

}  // namespace furrow
