#pragma once

#include <functional>
#include <optional>

namespace furrow {

// The walkable ground of the run: its height under a point. Without one,
// agents keep the height they have.
class Navigation {
public:
    using GroundHeight = std::function<float(float x, float z)>;

    void SetGroundHeight(GroundHeight height) { groundHeight_ = std::move(height); }
    std::optional<float> GroundHeightAt(float x, float z) const {
        if (!groundHeight_) return std::nullopt;
        return groundHeight_(x, z);
    }

private:
    GroundHeight groundHeight_;
};

}  // namespace furrow
