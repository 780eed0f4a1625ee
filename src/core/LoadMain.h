#pragma once

#include "platform/engine/objects/Component.h"
#include "platform/engine/time/Routine.h"

namespace furrow {

// Boot: waits a moment on the first scene, then opens the main menu.
class LoadMain : public Component {
    FURROW_COMPONENT(LoadMain)

public:
    static constexpr double kBootSeconds = 5.0;

    void Start() override;
    // Waits kBootSeconds of game time, then loads "MyMenu".
    Routine Load();
};

}  // namespace furrow
