/*
 * Turns trigger contacts into a field task's progress: an idle contact with the gate offers the
 * task button, while a working contact with an item goes through MeetItem, which hides it, updates
 * the progress, pays, and calls Finish once few enough stood.
 */
#include "farm/FieldPassTask.h"

#include "platform/engine/Engine.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/physics/Collider.h"

namespace furrow {

void FieldPassTask::Start() {
    FirstCount(rules_->itemTag);
    OfferRunningTask(taskButton, working(), "task button");
}

void FieldPassTask::OnTriggerEnter(Collider& other) {
    GameObject& entering = other.gameObject();
    if (entering.CompareTag(rules_->gateTag) && !working()) {
        SetShown(*this, taskButton, true, "task button");
        if (!rules_->gateLogLine.empty()) log().Info(rules_->gateLogLine);
    }
    if (entering.CompareTag(rules_->itemTag) && working()) MeetItem(entering);
}

void FieldPassTask::MeetItem(GameObject& item) {
    const int standing = CountAndHide(item, rules_->itemTag);
    const bool logsEachItem = !rules_->countLogPrefix.empty();
    if (logsEachItem) log().Info(rules_->countLogPrefix + std::to_string(standing));
    // The count still includes the item just met, so the first of 80 shows 0, and the one met with
    // 60 standing shows 25.
    current = PercentOf(total - float(standing), total);
    ShowProgress(current);
    PayForItem();
    if (logsEachItem) log().Info(WholeNumberText(current));
    if (standing <= rules_->finishAtOrBelow) Finish();
}

void FieldPassTask::Finish() {
    ShowProgress(100);
    if (rules_->completesBeforeFinishedLine) {
        CompleteLevel();
        log().Info("finished");
    } else {
        log().Info("finished");
        CompleteLevel();
    }
}

}  // namespace furrow
