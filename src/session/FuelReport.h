#pragma once

#include "platform/engine/core/Ref.h"
#include "platform/engine/objects/Component.h"

#include <string>

namespace furrow {

class FuelSystem;
class Text;

// The fuel dialog's message, written while the dialog is up from the tank of
// the machine being driven: how full it is, what a refill adds and costs
// against the coins the player has, and what a video pays.
class FuelReport : public Component {
    FURROW_COMPONENT(FuelReport)

public:
    Ref<Text> message;      // else the Text on this object
    bool sellsFuel = true;  // the dialog has a refill button (the road's has only the video)

    // The message for a tank at `fuel` of `maxFuel` with `coins` to spend.
    static std::string Describe(float fuel, float maxFuel, int coins, bool sellsFuel = true);

    void OnEnable() override;
    void Update() override;

private:
    void Refresh();
};

}  // namespace furrow
