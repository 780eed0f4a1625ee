#pragma once

#include "platform/engine/core/Ref.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/GameObject.h"

#include <vector>

namespace furrow {

class BonusButton;

// The daily bonus panel: one button per bonus item, in list order; the
// player claims a shown bonus by pressing its button.
class BonusPanel_ViewPresenter : public Component {
    FURROW_COMPONENT(BonusPanel_ViewPresenter)

public:
    static constexpr const char* kAvailText = "Click to avail Bonus";
    static constexpr const char* kTakenText = "Collected";

    std::vector<Ref<BonusButton>> _bonusButtonList;
    Ref<GameObject> _coinShowerParticles;  // optional

    // Gives button i the bonus id i.
    void Awake() override;

    void Activate_Bonus_Button(int buttonId);
    // Pays the bonus of the pressed button once.
    void Avail_Bonus(BonusButton& pressed);
    // For button bindings: the button at this place of the list.
    void Avail_Bonus(int buttonIndex);
    void Close_Bonus_Panel();
};

}  // namespace furrow
