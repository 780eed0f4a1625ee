/*
 * Supplies the ploughing rules to the shared field-pass task and switches its working state.
 * Lowering and raising both go through one setter, which moves the animator, sets the flag that
 * working() reports and shows or hides the task button.
 */
#include "farm/PloughingHandler.h"

#include "platform/engine/Engine.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/reflection/TypeBuilder.h"

namespace furrow {

const FieldPassRules PloughingHandler::kRules{
    .gateTag = "Crop Gate",
    .gateLogLine = "its crop gate",
    .itemTag = "Flower",
    .finishAtOrBelow = 20,
    .countLogPrefix = "",
    .completesBeforeFinishedLine = false,
    .particles = ParticleKind::Soil,
};

void PloughingHandler::plowDown() { SetPlowDown(true); }
void PloughingHandler::plowUp() { SetPlowDown(false); }

void PloughingHandler::SetPlowDown(bool down) {
    // A missing animator costs only the movement: the flag and the button below still change, so
    // the task can be worked without it.
    if (Animator* animator = gameObject().GetComponentInChildren<Animator>()) animator->SetBool("PlowDown", down);
    else log().Info("PloughingHandler: no animator on " + gameObject().name() + " to move the plough");
    Ploug = down;
    ShowSwitchedOn(taskButton, down);
}

FURROW_REGISTER(PloughingHandler, [](auto& t) {
    t.Field("Ploug", &PloughingHandler::Ploug);
    t.ReadOnly("Crops", &PloughingHandler::StandingItems);
    // These members come from the base task; the registered names differ from theirs, so renaming
    // a member must leave the string alone.
    t.Field("TotalCrop", &PloughingHandler::total);
    t.Field("CurrentCrop", &PloughingHandler::current);
    t.Field("PlowBtn", &PloughingHandler::taskButton);
    t.Field("TaskProgress", &PloughingHandler::TaskProgress);
    t.Method("plowDown", &PloughingHandler::plowDown);
    t.Method("plowUp", &PloughingHandler::plowUp);
});

}  // namespace furrow
