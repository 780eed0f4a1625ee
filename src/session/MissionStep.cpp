/*
 * Advances a mission by one step when its object is enabled, keeping just that step's object
 * active.
 */
#include "session/MissionStep.h"

#include "platform/engine/Engine.h"
#include "platform/engine/reflection/TypeBuilder.h"

namespace furrow {

void MissionStep::OnEnable() {
    if (steps.empty()) return;
    // With 3 steps, current goes from -1 to 0, 1 and 2, then stays at 2 without another log line.
    const int next = current + 1 < int(steps.size()) ? current + 1 : current;
    for (std::size_t i = 0; i < steps.size(); ++i)
        if (GameObject* step = steps[i].get()) step->SetActive(int(i) == next);
    if (next != current) log().Info("Mission step " + std::to_string(next + 1) + " of " + std::to_string(steps.size()));
    current = next;
}

FURROW_REGISTER(MissionStep, [](auto& t) {
    t.Field("steps", &MissionStep::steps);
    t.Field("current", &MissionStep::current);
});

}  // namespace furrow
