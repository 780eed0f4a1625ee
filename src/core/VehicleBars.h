#pragma once

#include <array>

namespace furrow {

// The four specification bars of a shop vehicle, as the shop's panel fills
// them: top speed, acceleration, grip and braking. The road scene drives each
// vehicle with the handling its bars promise.
struct VehicleBars {
    float topSpeed, acceleration, grip, braking;

    constexpr std::array<float, 4> fills() const { return {topSpeed, acceleration, grip, braking}; }
};

inline constexpr std::array<VehicleBars, 4> kShopVehicleBars = {{
    {0.66f, 0.77f, 0.55f, 0.88f},
    {0.77f, 0.88f, 0.66f, 0.77f},
    {0.77f, 0.77f, 0.77f, 0.77f},
    {0.77f, 0.88f, 0.77f, 0.77f},
}};

}  // namespace furrow
