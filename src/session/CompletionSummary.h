#pragma once

#include "platform/engine/core/Ref.h"
#include "platform/engine/objects/Component.h"

namespace furrow {

class Text;

// The completion dialog's lines: what the level paid and the wallet
// ("UserCash") it paid into, written each time the dialog shows.
class CompletionSummary : public Component {
    FURROW_COMPONENT(CompletionSummary)

public:
    Ref<Text> rewardText;
    Ref<Text> balanceText;

    void OnEnable() override;
};

}  // namespace furrow
