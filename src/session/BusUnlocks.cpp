/*
 * Maps a completed level to the one vehicle it unlocks and stores that in the preferences.
 */
#include "session/BusUnlocks.h"

#include "core/PrefKeys.h"
#include "platform/engine/Engine.h"
#include "platform/prefs/PreferenceStore.h"

namespace furrow {

void UnlockBusForLevel(Engine& engine, BusUnlockFlags& flags, int level) {
    const char* key = nullptr;
    if (!flags.isBus2Unlocked && level == 3) {
        flags.isBus2Unlocked = true;
        key = PrefKeys::Bus2UnLocked;
    } else if (!flags.isBus3Unlocked && level == 5) {
        flags.isBus3Unlocked = true;
        key = PrefKeys::Bus3UnLocked;
    } else if (!flags.isBus4Unlocked && level == 7) {
        flags.isBus4Unlocked = true;
        key = PrefKeys::Bus4UnLocked;
    }
    // The key stays null for other levels and for an unlock already flagged, so nothing is written
    // then.
    if (key != nullptr) engine.prefs().SetInt(key, 1);
}

}  // namespace furrow
