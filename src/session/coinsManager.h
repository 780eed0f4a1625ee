#pragma once

#include "platform/engine/core/Ref.h"
#include "platform/engine/objects/Component.h"

#include <vector>

namespace furrow {

class Text;

// Every coin label of a screen shows the current "Coins", whoever changed it
// (field work, refuels, the shop, a video reward).
class coinsManager : public Component {
    FURROW_COMPONENT(coinsManager)

public:
    std::vector<Ref<Text>> coinsTexts;

    // Writes the current balance into every label.
    void Refresh();

    void Start() override { Refresh(); }
    void LateUpdate() override;

private:
    int shown_ = 0;
};

}  // namespace furrow
