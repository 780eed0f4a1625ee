#pragma once

#include "platform/engine/core/Ref.h"
#include "platform/engine/objects/Component.h"

namespace furrow {

class GameObject;

// The pause button and the pause dialog's resume, restart and home buttons.
class PauseDialogueHandler : public Component {
    FURROW_COMPONENT(PauseDialogueHandler)

public:
    Ref<GameObject> PauseDialogue;

    void PauseButtonClicked();
    void ResumeButtonClicked();
    void RestartButtonClicked();
    void HomeButtonClicked();
};

}  // namespace furrow
