#pragma once

#include "farm/FieldTask.h"
#include "platform/engine/graphics/ParticleKind.h"

#include <string>

namespace furrow {

class Collider;

// How one pass task differs from the others.
struct FieldPassRules {
    std::string gateTag;
    std::string gateLogLine;  // empty: passing the gate writes nothing
    std::string itemTag;
    int finishAtOrBelow = 0;     // the item met while at most this many stood finishes the task
    std::string countLogPrefix;  // not empty: each item met logs this and the count, then the progress
    bool completesBeforeFinishedLine = false;
    ParticleKind particles = ParticleKind::Chaff;  // thrown up where an item is worked
};

// A task done by driving a working implement across a field (ploughing,
// spraying, cutting a green field). Passing the field's gate while idle shows
// the task button; while working, every item met is hidden, pays its coins and
// advances the progress, and the item at which few enough stood completes the
// level. Later items still count, pay and send the completion again, which the
// session ignores; items met while idle are left standing.
class FieldPassTask : public FieldTask {
public:
    Ref<GameObject> taskButton;

    void Start() override;
    void OnTriggerEnter(Collider& other) override;

    virtual bool working() const = 0;
    // The items of this task's tag standing now.
    std::vector<Ref<GameObject>> StandingItems() const { return Standing(rules_->itemTag); }

protected:
    explicit FieldPassTask(const FieldPassRules& rules) : rules_(&rules) {}

    ParticleKind WorkParticles() const override { return rules_->particles; }

private:
    void MeetItem(GameObject& item);
    void Finish();

    const FieldPassRules* rules_;
};

}  // namespace furrow
