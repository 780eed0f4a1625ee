#pragma once

#include "platform/engine/graphics/TimeOfDay.h"
#include "platform/engine/objects/Component.h"

namespace furrow {

// Lights the road scene by the time of day the player picked in the menu
// ("DayTime": 0 morning, 1 noon, 2 night; noon when none was picked): the
// sky, sun and ambient light follow it, and at night the scene's lamps
// (headlights, street lamps) are switched on, by day off.
class DayTimeLighting : public Component {
    FURROW_COMPONENT(DayTimeLighting)

public:
    // An unknown stored value is noon, with a log line.
    static TimeOfDay FromStored(int value, bool& known);

    void Awake() override;
    // The next scene is lit at noon again unless it says otherwise.
    void OnDestroy() override;
};

}  // namespace furrow
