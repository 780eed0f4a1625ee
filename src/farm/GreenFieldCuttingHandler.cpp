/*
 * Drives green-field cutting from a flag held in an engine service, not in the component. Both
 * public switches go through SetCutting, which writes the flag before updating the button and the
 * cutter bar. The trigger handling reads it back through working(), so one cutter's switch takes
 * effect for the others too.
 */
#include "farm/GreenFieldCuttingHandler.h"

#include "farm/FarmRunFlags.h"
#include "platform/engine/Engine.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/reflection/TypeBuilder.h"

namespace furrow {

const FieldPassRules GreenFieldCuttingHandler::kRules{
    .gateTag = "BushesGate",
    .gateLogLine = "",
    .itemTag = "GreenField",
    .finishAtOrBelow = 1,
    .countLogPrefix = "Bushes Available :",
    .completesBeforeFinishedLine = false,
};

bool GreenFieldCuttingHandler::working() const { return engine().Service<FarmRunFlags>().greenFieldCutting; }

void GreenFieldCuttingHandler::startCuttingGreen() { SetCutting(true); }
void GreenFieldCuttingHandler::stopCuttingGreen() { SetCutting(false); }

void GreenFieldCuttingHandler::SetCutting(bool on) {
    engine().Service<FarmRunFlags>().greenFieldCutting = on;
    ShowSwitchedOn(taskButton, on);
    if (Animator* animator = PlowAnimator.get()) animator->SetBool("PlowDown", on);
    else log().Info("GreenFieldCuttingHandler: no PlowAnimator to move the cutter bar");
}

FURROW_REGISTER(GreenFieldCuttingHandler, [](auto& t) {
    // Read-only, so scripts change it through the start and stop methods, which keep button and
    // bar in step.
    t.ReadOnly("cutting", &GreenFieldCuttingHandler::working);
    t.ReadOnly("Bushes", &GreenFieldCuttingHandler::StandingItems);
    t.Field("TotalBushes", &GreenFieldCuttingHandler::total);
    t.Field("CurrentBushes", &GreenFieldCuttingHandler::current);
    t.Field("BushesBtn", &GreenFieldCuttingHandler::taskButton);
    t.Field("PlowAnimator", &GreenFieldCuttingHandler::PlowAnimator);
    t.Field("TaskProgress", &GreenFieldCuttingHandler::TaskProgress);
    t.Method("startCuttingGreen", &GreenFieldCuttingHandler::startCuttingGreen);
    t.Method("stopCuttingGreen", &GreenFieldCuttingHandler::stopCuttingGreen);
});

}  // namespace furrow
