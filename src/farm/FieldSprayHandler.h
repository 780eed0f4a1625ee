#pragma once

#include "farm/FieldPassTask.h"

namespace furrow {

class ModelHinge;

// Spraying a sunflower field: while the spray is on, every "SunFlower" item
// met counts. The level completes at the item met while at most 60 stood.
class FieldSprayHandler : public FieldPassTask {
    FURROW_COMPONENT(FieldSprayHandler)

public:
    static const FieldPassRules kRules;

    FieldSprayHandler() : FieldPassTask(kRules) {}

    Ref<GameObject> sprayParticle;  // the spray effect
    Ref<ModelHinge> booms;          // fold out while spraying, if the model has them

    bool working() const override { return spraying_; }

    // Show or hide the spray effect, then set the working flag.
    void startSpray();
    void stopSpray();

private:
    void SetSpraying(bool on);

    bool spraying_ = false;
};

}  // namespace furrow
