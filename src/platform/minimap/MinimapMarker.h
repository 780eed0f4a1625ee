#pragma once

#include "platform/engine/math/Color.h"
#include "platform/engine/objects/Component.h"

namespace furrow {

// Puts its object on the radar while `active` is set and the object is shown.
class MinimapMarker : public Component {
    FURROW_COMPONENT(MinimapMarker)

public:
    bool active = true;
    Color color = Color::white();
    // Out of range it stays on the radar's rim, pointing the way (a
    // destination, a fuel station), instead of dropping off.
    bool keepOnEdge = false;
};

}  // namespace furrow
