/*
 * Applies the stored time of day when the scene wakes: the number is checked, handed to the shared
 * scene lighting, and used to switch every light on or off.
 */
#include "driving/DayTimeLighting.h"

#include "core/PrefKeys.h"
#include "platform/engine/Engine.h"
#include "platform/engine/graphics/Light.h"
#include "platform/engine/reflection/TypeBuilder.h"
#include "platform/prefs/PreferenceStore.h"

#include <string>

namespace furrow {

TimeOfDay DayTimeLighting::FromStored(int value, bool& known) {
    // The range is checked before the cast, so 3 or -1 gives noon and known false.
    known = value >= 0 && value <= 2;
    return known ? TimeOfDay(value) : TimeOfDay::Noon;
}

void DayTimeLighting::Awake() {
    // A profile without the key reads as noon, which is a known value and logs nothing.
    const int stored = engine().prefs().GetInt(PrefKeys::DayTime, int(TimeOfDay::Noon));
    bool known = true;
    const TimeOfDay time = FromStored(stored, known);
    if (!known) log().Warning("DayTimeLighting: no time of day " + std::to_string(stored) + "; lit at noon");
    engine().Service<SceneLighting>().SetTimeOfDay(time);
    // Inactive lamps too: a headlight on a vehicle not shown yet is lit when it appears.
    for (Light* lamp : engine().FindObjectsOfType<Light>(true)) lamp->SetEnabled(time == TimeOfDay::Night);
}

void DayTimeLighting::OnDestroy() { engine().Service<SceneLighting>().SetTimeOfDay(TimeOfDay::Noon); }

FURROW_REGISTER(DayTimeLighting, [](auto&) {});

}  // namespace furrow
