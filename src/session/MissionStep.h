#pragma once

#include "platform/engine/core/Ref.h"
#include "platform/engine/objects/Component.h"

#include <vector>

namespace furrow {

class GameObject;

// A mission in steps, on the mission's root object: the first showing shows
// step 0, and every later showing (the session re-runs the mission when a
// task part is done) hides the current step and shows the next one, such as
// "now take the grain to the silo". The last step stays.
class MissionStep : public Component {
    FURROW_COMPONENT(MissionStep)

public:
    std::vector<Ref<GameObject>> steps;
    int current = -1;  // the step shown; -1 before the first showing

    void OnEnable() override;
};

}  // namespace furrow
