#pragma once

#include "platform/engine/objects/Component.h"

namespace furrow {

// A level button of the main menu's own list: usable once "CurrentLevel" has
// reached its requirement, checked every time the button is enabled.
class LevelLock : public Component {
    FURROW_COMPONENT(LevelLock)

public:
    int levelRequirement = 0;

    void OnEnable() override;
};

}  // namespace furrow
