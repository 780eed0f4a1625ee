/*
 * Copies a level's own settings into the session's countdown, the objective label and a machine's
 * fuel tank, once, as the component awakes. A setting left unset keeps what its target already
 * has.
 */
#include "session/LevelSetup.h"

#include "platform/engine/Engine.h"
#include "platform/engine/reflection/TypeBuilder.h"
#include "platform/engine/ui/Text.h"
#include "session/FuelSystem.h"
#include "session/GamePlayHandlerNew.h"

namespace furrow {

void LevelSetup::Awake() {
    if (Timer > 0) {
        if (GamePlayHandlerNew* session = GamePlayHandlerNew::instance(engine())) {
            session->Timer = Timer;
            // The label is written together with the session's Timer, so that the two agree from
            // the start.
            if (Text* label = session->TimeText.get()) label->SetText(GamePlayHandlerNew::FormatTime(Timer));
        } else {
            log().Info("LevelSetup: no level session to take the countdown of " + gameObject().name());
        }
    }
    if (Text* label = objectiveText.get(); label && !objective.empty()) label->SetText(objective);
    // A startFuel of 0 counts as set and is copied; a negative one leaves the tank's own.
    if (FuelSystem* tank = fuelTank.get(); tank && startFuel >= 0) tank->startFuel = startFuel;
}

FURROW_REGISTER(LevelSetup, [](auto& t) {
    t.Field("Timer", &LevelSetup::Timer);
    t.Field("objective", &LevelSetup::objective);
    t.Field("objectiveText", &LevelSetup::objectiveText);
    t.Field("fuelTank", &LevelSetup::fuelTank);
    t.Field("startFuel", &LevelSetup::startFuel);
    t.Field("goldShare", &LevelSetup::goldShare);
    t.Field("silverShare", &LevelSetup::silverShare);
    t.Field("bronzeShare", &LevelSetup::bronzeShare);
});

}  // namespace furrow
