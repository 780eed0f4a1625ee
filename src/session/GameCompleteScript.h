#pragma once

#include "platform/engine/objects/Component.h"

namespace furrow {

class Collider;

// The finish line of a level: the player's vehicle driving in completes the
// level once. Also the buttons of the completion dialog.
class GameCompleteScript : public Component {
    FURROW_COMPONENT(GameCompleteScript)

public:
    bool iscomp = false;   // armed; cleared by the first completion
    int currentLevel = 0;  // "CurrentLevel", read before the first frame

    void NextButtonClicked();
    void HomeButtonClicked();
    void UnlockBus();

    void Start() override;
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace furrow
