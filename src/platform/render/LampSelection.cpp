/*
 * Turns the shown lights into shader lamps and keeps the few whose lit sphere comes closest to the
 * eye. Unlit ones are dropped first, so they take up none of the `count` places.
 */
#include "platform/render/LampSelection.h"

#include "platform/engine/graphics/Light.h"
#include "platform/engine/math/Mathf.h"
#include "platform/engine/objects/Transform.h"

#include <algorithm>
#include <cmath>

namespace furrow {

std::vector<LampData> NearestLamps(const std::vector<const Light*>& shown, const Vector3& eye, int count) {
    struct Candidate {
        float reach;
        LampData lamp;
    };
    std::vector<Candidate> candidates;
    for (const Light* light : shown) {
        if (light->range() <= 0 || light->intensity() <= 0) continue;
        const Transform& transform = light->transform();
        LampData lamp;
        lamp.position = transform.position();
        lamp.range = light->range();
        lamp.light = light->color() * light->intensity();
        lamp.direction = transform.forward();
        if (light->kind() == Light::Kind::Spot)
            lamp.coneCosine = std::cos(std::clamp(light->spotAngle(), 1.0f, 179.0f) * 0.5f * Mathf::Deg2Rad);
        // Negative when the eye is inside the lamp's range. A lamp 30 away with range 25 has reach
        // 5 and goes before one 10 away with range 2, whose reach is 8.
        candidates.push_back({(lamp.position - eye).magnitude() - lamp.range, lamp});
    }
    // A negative count becomes 0 before the cast, which would otherwise make it huge.
    const std::size_t kept = std::min(candidates.size(), std::size_t(std::max(count, 0)));
    std::partial_sort(candidates.begin(), candidates.begin() + std::ptrdiff_t(kept), candidates.end(),
                      [](const Candidate& a, const Candidate& b) { return a.reach < b.reach; });
    std::vector<LampData> lamps;
    for (std::size_t i = 0; i < kept; ++i) lamps.push_back(candidates[i].lamp);
    return lamps;
}

}  // namespace furrow
