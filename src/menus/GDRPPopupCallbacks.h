#pragma once

#include "platform/engine/core/Ref.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/GameObject.h"

namespace furrow {

// The privacy-consent popup: remembers in "GDRPEnable" that the player
// confirmed it.
class GDRPPopupCallbacks : public Component {
    FURROW_COMPONENT(GDRPPopupCallbacks)

public:
    Ref<GameObject> popup;          // hidden by OK; this object when not set
    Ref<GameObject> privacyButton;  // hidden once the consent is confirmed

    // Creates "GDRPEnable" as 0 on a fresh profile.
    void Start() override;
    void OnOkButtonClicked();
    void OnPrivacyPolicyButtonClicked();
};

}  // namespace furrow
