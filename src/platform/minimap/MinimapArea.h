#pragma once

#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/objects/Component.h"

namespace furrow {

// A rectangle on the radar (a field, a worked strip, a road): centred on its
// object, `size` world units across its own x and z, turned with its yaw.
class MinimapArea : public Component {
    FURROW_COMPONENT(MinimapArea)

public:
    bool active = true;
    Vector2 size{1, 1};
    Color color = Color::white();
    bool filled = true;  // else only its outline
};

}  // namespace furrow
