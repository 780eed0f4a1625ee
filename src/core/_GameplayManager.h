#pragma once

#include "platform/engine/objects/Component.h"

namespace furrow {

class Engine;

// Holds the level a gameplay scene was opened for: the profile's level number,
// or the value set in the scene when running in debug mode.
class _GameplayManager : public Component {
    FURROW_COMPONENT(_GameplayManager)

public:
    static _GameplayManager* Instance(Engine& engine);

    bool Debug_Mode = false;
    int selectLevel = 0;
    int SelectedController = 0;

    void Awake() override;
    void Start() override;
};

}  // namespace furrow
