/*
 * Treats a list of points as a road line measured in metres from its first point. Lengths are
 * taken in the ground plane, with height left out, so that the methods agree on what an along
 * value means. The pieces are walked from the start on each call.
 */
#include "traffic/TrafficLane.h"

#include "platform/engine/reflection/TypeBuilder.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace furrow {

namespace {
Vector3 Flat(Vector3 v) { return {v.x, 0, v.z}; }
}  // namespace

float TrafficLane::length() const {
    float total = 0;
    for (std::size_t i = 1; i < points.size(); ++i) total += Vector3::Distance(Flat(points[i - 1]), Flat(points[i]));
    return total;
}

Vector3 TrafficLane::PointAt(float along) const {
    if (points.empty()) return {};
    float left = std::max(0.f, along);
    for (std::size_t i = 1; i < points.size(); ++i) {
        const float piece = Vector3::Distance(Flat(points[i - 1]), Flat(points[i]));
        // The unflattened points are used, so height is interpolated too. With pieces of 10 and 20
        // metres, 15 lies a quarter into the second. Repeated points make pieces of 0, which must
        // not reach the division.
        if (left <= piece && piece > 0) return Vector3::LerpUnclamped(points[i - 1], points[i], left / piece);
        left -= piece;
    }
    return points.back();
}

Vector3 TrafficLane::DirectionAt(float along) const {
    if (points.size() < 2) return Vector3::forward();
    float left = std::max(0.f, along);
    for (std::size_t i = 1; i < points.size(); ++i) {
        const float piece = Vector3::Distance(Flat(points[i - 1]), Flat(points[i]));
        // The last piece also answers for values beyond the lane's end.
        if ((left <= piece || i + 1 == points.size()) && piece > 0) return Flat(points[i] - points[i - 1]) / piece;
        left -= piece;
    }
    return Vector3::forward();
}

TrafficLane::Place TrafficLane::Locate(const Vector3& position) const {
    // Without two distinct points the infinite aside remains, which fails the callers' width
    // tests.
    Place best{0, std::numeric_limits<float>::infinity()};
    const Vector3 p = Flat(position);
    float start = 0;
    for (std::size_t i = 1; i < points.size(); ++i) {
        const Vector3 a = Flat(points[i - 1]), b = Flat(points[i]);
        const float piece = Vector3::Distance(a, b);
        if (piece <= 0) continue;
        const Vector3 dir = (b - a) / piece;
        const float t = std::clamp(Vector3::Dot(p - a, dir), 0.f, piece);
        const float aside = Vector3::Distance(p, a + dir * t);
        // Of equally near pieces the earlier one wins.
        if (aside < best.aside) best = {start + t, aside};
        start += piece;
    }
    return best;
}

FURROW_REGISTER(TrafficLane, [](auto& t) {
    t.Field("points", &TrafficLane::points);
    t.Field("halfWidth", &TrafficLane::halfWidth);
    t.Field("yieldTo", &TrafficLane::yieldTo);
    t.Field("yieldAt", &TrafficLane::yieldAt);
    t.Field("yieldClear", &TrafficLane::yieldClear);
});

}  // namespace furrow
