#pragma once

#include "platform/engine/core/Ref.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/ui/Text.h"

namespace furrow {

class CarController;
class GameObject;

// The HUD's speedometer: the speed of the machine the player drives now (the
// farm camera's current vehicle), in whole km/h, forward or reversing alike.
class SpeedText : public Component {
    FURROW_COMPONENT(SpeedText)

public:
    Ref<Text> speedText;

    // "12 km/h"
    static std::string Format(float kmh);

    void Update() override;

private:
    Ref<GameObject> carOf_;
    Ref<CarController> car_;
    Ref<Text> shownOn_;  // the label last written, and the speed it says
    long shown_ = 0;
};

}  // namespace furrow
