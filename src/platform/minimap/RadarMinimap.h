#pragma once

#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/GameObject.h"

#include <vector>

namespace furrow {

// One marker as the radar shows it: pixels from the radar's centre, x to the
// right and y up, with the player's heading pointing up.
struct RadarBlip {
    Vector2 position;
    Color color;
    bool onEdge = false;
};

// A rectangle as the radar shows it: its four corners in the blips' pixels.
struct RadarArea {
    Vector2 corners[4];
    Color color;
    bool filled = true;
};

// A round radar centred on the player: markers within `range` world units
// appear within `radius` pixels of the centre, turned with the player's
// heading. The front end draws the disc and the blips.
class RadarMinimap : public Component {
    FURROW_COMPONENT(RadarMinimap)

public:
    // The machine the radar is centred on; the farm camera sets it when the
    // player switches machines.
    Ref<GameObject> player;
    float range = 100;
    float radius = 80;

    // Empty without a player.
    std::vector<RadarBlip> Blips() const;
    // The areas within reach of the radar, in the order they were made (a
    // field's outline first, its worked strips over it). Empty without a player.
    std::vector<RadarArea> Areas() const;
};

}  // namespace furrow
