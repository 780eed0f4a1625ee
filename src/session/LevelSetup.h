#pragma once

#include "core/Medal.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/objects/Component.h"

#include <string>

namespace furrow {

class FuelSystem;
class Text;

// What differs between the levels of one gameplay scene, on the level's root
// object: the countdown's start, the task the objective dialog names and a
// start fuel for a machine, and the medals' shares of the countdown. Applied when the session shows the level, before
// the level's first frame.
class LevelSetup : public Component {
    FURROW_COMPONENT(LevelSetup)

public:
    float Timer = 0;        // seconds on the countdown; 0 keeps the session's
    std::string objective;  // the objective dialog's text
    Ref<Text> objectiveText;
    Ref<FuelSystem> fuelTank;  // a machine that starts this level with startFuel
    float startFuel = -1;      // below 0: the machine's own
    // How much of the countdown a run may use for each medal.
    float goldShare = MedalShares{}.gold;
    float silverShare = MedalShares{}.silver;
    float bronzeShare = MedalShares{}.bronze;

    MedalShares medals() const { return {goldShare, silverShare, bronzeShare}; }

    void Awake() override;
};

}  // namespace furrow
