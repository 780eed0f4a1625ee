#include "menus/BonusButton.h"

#include "platform/engine/Engine.h"
#include "platform/engine/reflection/TypeBuilder.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"

namespace furrow {

void BonusButton::Awake() {
    _bonusButton = gameObject().GetComponent<Button>();
    if (Transform* label = transform().GetChild(0)) _bonusText = label->gameObject().GetComponent<Text>();
}

FURROW_REGISTER(BonusButton, [](auto& t) {
    t.Field("_bonusId", &BonusButton::_bonusId);
    t.Field("_bonusButton", &BonusButton::_bonusButton);
    t.Field("_bonusText", &BonusButton::_bonusText);
});

}  // namespace furrow
