#pragma once

#include "platform/engine/objects/Component.h"

namespace furrow {

class GameObject;

// A point on a vehicle that a camera can sit on: the driver's view over the
// hood, or a low view beside a wheel. Placed on children of the vehicle.
class CameraMount : public Component {
    FURROW_COMPONENT(CameraMount)

public:
    enum class View { Hood, Wheel };

    View view = View::Hood;

    // The first active mount of that view on the vehicle or its children: a
    // camera parented to a hidden mount would be hidden with it.
    static CameraMount* Find(const GameObject& vehicle, View view);
};

}  // namespace furrow
