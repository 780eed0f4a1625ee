#pragma once

#include "platform/engine/objects/Component.h"

namespace furrow {

// Shows the medium-rectangle banner while the panel that carries it is active.
class ShowRectangularBanner : public Component {
    FURROW_COMPONENT(ShowRectangularBanner)

public:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace furrow
