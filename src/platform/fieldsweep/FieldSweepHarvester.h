#pragma once

#include "platform/engine/objects/Component.h"

#include <cstdint>
#include <string>

namespace furrow {

// The field sweep's implement: counts (when asked) and hides every item it
// touches.
class FieldSweepHarvester final : public Component {
    FURROW_COMPONENT(FieldSweepHarvester)

public:
    void Start() override;
    void OnTriggerEnter(Collider& other) override;

    bool count = true;  // count the active items at each touch
    std::string tag = "Flower";
    std::int64_t touches = 0;
    std::int64_t countSum = 0;

private:
    std::uint32_t tagId_ = 0;  // `tag` in this engine, looked up at Start
};

}  // namespace furrow
