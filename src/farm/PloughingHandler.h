#pragma once

#include "farm/FieldPassTask.h"

namespace furrow {

// Ploughing: the plough turns over the "Flower" items of a field once it is
// lowered. The level completes at the item met while at most 20 stood.
class PloughingHandler : public FieldPassTask {
    FURROW_COMPONENT(PloughingHandler)

public:
    static const FieldPassRules kRules;

    PloughingHandler() : FieldPassTask(kRules) {}

    bool Ploug = false;  // the plough is lowered

    bool working() const override { return Ploug; }

    // Lower and raise the plough: "PlowDown" on the first animator of the
    // plough or its children, then the working flag.
    void plowDown();
    void plowUp();

private:
    void SetPlowDown(bool down);
};

}  // namespace furrow
