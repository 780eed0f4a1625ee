#include "platform/minimap/RadarMinimap.h"

#include "platform/engine/Engine.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/reflection/TypeBuilder.h"
#include "platform/minimap/MinimapMarker.h"

namespace furrow {

std::vector<RadarBlip> RadarMinimap::Blips() const {
    std::vector<RadarBlip> blips;
    const GameObject* centre = player.get();
    if (centre == nullptr || range <= 0) return blips;
    const Transform& pose = centre->transform();
    // Undoing the player's yaw turns its heading onto the radar's up.
    const Quaternion headingUp = Quaternion::Euler(0, -pose.eulerAngles().y, 0);
    const float pixelsPerUnit = radius / range;
    for (const MinimapMarker* marker : engine().FindObjectsOfType<MinimapMarker>()) {
        if (!marker->active || !marker->enabled() || &marker->gameObject() == centre) continue;
        const Vector3 offset = headingUp * (marker->transform().position() - pose.position());
        Vector2 flat{offset.x, offset.z};
        const float distance = flat.magnitude();
        const bool outside = distance > range;
        if (outside && !marker->keepOnEdge) continue;
        if (outside) flat = flat * (range / distance);
        blips.push_back({flat * pixelsPerUnit, marker->color, outside});
    }
    return blips;
}

FURROW_REGISTER(RadarMinimap, [](auto& t) {
    t.Field("player", &RadarMinimap::player);
    t.Field("range", &RadarMinimap::range);
    t.Field("radius", &RadarMinimap::radius);
});

}  // namespace furrow
