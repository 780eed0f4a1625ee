#pragma once

#include "platform/engine/core/Ref.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/GameObject.h"

namespace furrow {

// Keeps another object shown exactly while this one is: a menu panel brings
// its 3D showroom with it, a bus's card the bus on the turntable, whichever
// way the panel or card is opened or left.
class ShownAlongside : public Component {
    FURROW_COMPONENT(ShownAlongside)

public:
    Ref<GameObject> target;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace furrow
