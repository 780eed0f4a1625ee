#include "menus/BonusButton.h"

#include "platform/engine/reflection/TypeBuilder.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"

namespace furrow {

// A scene may name the button and its status label; what it leaves unset is
// the tile's own button and its first child's label.
void BonusButton::Awake() {
    if (!_bonusButton) _bonusButton = gameObject().GetComponent<Button>();
    if (Transform* label = transform().GetChild(0); !_bonusText && label)
        _bonusText = label->gameObject().GetComponent<Text>();
}

FURROW_REGISTER(BonusButton, [](auto& t) {
    t.Field("_bonusId", &BonusButton::_bonusId);
    t.Field("_bonusButton", &BonusButton::_bonusButton);
    t.Field("_bonusText", &BonusButton::_bonusText);
});

}  // namespace furrow
