/*
 * Holds the rules for spraying and passes one on/off value to the effect, the booms, the flag that
 * the trigger handling reads through working(), and the task button.
 */
#include "farm/FieldSprayHandler.h"

#include "platform/engine/Engine.h"
#include "platform/engine/reflection/TypeBuilder.h"
#include "platform/models/ModelHinge.h"

namespace furrow {

const FieldPassRules FieldSprayHandler::kRules{
    .gateTag = "SunFlowerGate",
    .gateLogLine = "its SunFlower gate",
    .itemTag = "SunFlower",
    .finishAtOrBelow = 60,
    .countLogPrefix = "",
    .completesBeforeFinishedLine = true,
    .particles = ParticleKind::Spray,
};

void FieldSprayHandler::startSpray() { SetSpraying(true); }
void FieldSprayHandler::stopSpray() { SetSpraying(false); }

void FieldSprayHandler::SetSpraying(bool on) {
    if (GameObject* effect = sprayParticle.get()) effect->SetActive(on);
    else log().Info("FieldSprayHandler: no sprayParticle to show");
    // Booms are optional, so their absence is not logged, and spraying counts items with or
    // without them.
    if (ModelHinge* hinge = booms.get()) hinge->SetOpen(on);
    spraying_ = on;
    ShowSwitchedOn(taskButton, on);
}

FURROW_REGISTER(FieldSprayHandler, [](auto& t) {
    t.ReadOnly("spraying", &FieldSprayHandler::working);
    t.ReadOnly("SunFlower", &FieldSprayHandler::StandingItems);
    t.Field("TotalSunFlower", &FieldSprayHandler::total);
    t.Field("CurrentSunFlower", &FieldSprayHandler::current);
    t.Field("sprayBtn", &FieldSprayHandler::taskButton);
    t.Field("sprayParticle", &FieldSprayHandler::sprayParticle);
    t.Field("booms", &FieldSprayHandler::booms);
    t.Field("TaskProgress", &FieldSprayHandler::TaskProgress);
    t.Method("startSpray", &FieldSprayHandler::startSpray);
    t.Method("stopSpray", &FieldSprayHandler::stopSpray);
});

}  // namespace furrow
