#pragma once

#include "platform/engine/objects/Component.h"

namespace furrow {

class Collider;

// A failure volume: the player's vehicle driving in fails the level once.
// Also the buttons of the failure dialog.
class GameFailHandler : public Component {
    FURROW_COMPONENT(GameFailHandler)

public:
    bool isFail = false;  // armed; cleared by the first failure

    void HomeButtonClicked();
    void RestartButtonClicked();

    void Start() override { isFail = true; }
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace furrow
