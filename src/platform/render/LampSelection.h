#pragma once

#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector3.h"

#include <vector>

namespace furrow {

class Light;

// A lamp as the shader takes it: where, how far it reaches, its light, and
// for a spot the axis it shines along and the cosine of its half angle
// (-2 for a point light, which lights every way).
struct LampData {
    Vector3 position;
    float range = 0;
    Color light;  // colour times intensity
    Vector3 direction;
    float coneCosine = -2;
};

// Of the lamps shown (SceneParts), those whose light may reach the view,
// nearest reach first (the distance to the eye less the lamp's range), at
// most `count`.
std::vector<LampData> NearestLamps(const std::vector<const Light*>& shown, const Vector3& eye, int count);

}  // namespace furrow
