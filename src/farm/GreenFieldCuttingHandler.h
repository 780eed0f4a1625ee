#pragma once

#include "farm/FieldPassTask.h"

namespace furrow {

class Animator;

// Cutting a green field: while cutting, every "GreenField" item met counts,
// and the last one completes the level. The cutting flag is one value for
// every cutter for the whole run: a level left while cutting leaves the next
// green-field level's cutter cutting before its button is pressed.
class GreenFieldCuttingHandler : public FieldPassTask {
    FURROW_COMPONENT(GreenFieldCuttingHandler)

public:
    static const FieldPassRules kRules;

    GreenFieldCuttingHandler() : FieldPassTask(kRules) {}

    Ref<Animator> PlowAnimator;  // the cutter bar, with its "PlowDown" parameter

    bool working() const override;

    // Set the shared flag, then lower or raise the cutter bar.
    void startCuttingGreen();
    void stopCuttingGreen();

private:
    void SetCutting(bool on);
};

}  // namespace furrow
