#pragma once

#include "platform/engine/core/Ref.h"
#include "platform/engine/objects/Component.h"

namespace furrow {

class Button;
class Text;

// One button of the bonus panel, with the text of its first child.
class BonusButton : public Component {
    FURROW_COMPONENT(BonusButton)

public:
    int _bonusId = 0;  // the bonus item it pays, set by the panel
    Ref<Button> _bonusButton;
    Ref<Text> _bonusText;

    void Awake() override;
};

}  // namespace furrow
