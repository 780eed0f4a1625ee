#pragma once

#include "platform/engine/objects/Component.h"

namespace furrow {

// How the farm camera frames this machine: height above it, distance behind
// it, and how high up the machine (as a share of Height) it looks.
class CameraSetting : public Component {
    FURROW_COMPONENT(CameraSetting)

public:
    float Height = 5;
    float Distance = 10;
    float viewHeightRatio = 0.5f;
};

}  // namespace furrow
