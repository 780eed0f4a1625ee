/*
 * Converts world positions into radar pixels relative to the player. Blips and Areas each search
 * the engine for their components on every call, subtract the player's position, undo its yaw,
 * drop the height and scale by radius over range. They keep no state between calls, so a change of
 * player, range or radius takes effect at the next one.
 */
#include "platform/minimap/RadarMinimap.h"

#include "platform/engine/Engine.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/reflection/TypeBuilder.h"
#include "platform/minimap/MinimapArea.h"
#include "platform/minimap/MinimapMarker.h"

namespace furrow {

std::vector<RadarBlip> RadarMinimap::Blips() const {
    std::vector<RadarBlip> blips;
    const GameObject* centre = player.get();
    // The range is a divisor below, so zero or less gives an empty radar, just as a missing player
    // does.
    if (centre == nullptr || range <= 0) return blips;
    const Transform& pose = centre->transform();
    // Undoing the player's yaw turns its heading onto the radar's up.
    const Quaternion headingUp = Quaternion::Euler(0, -pose.eulerAngles().y, 0);
    const float pixelsPerUnit = radius / range;
    for (const MinimapMarker* marker : engine().FindObjectsOfType<MinimapMarker>()) {
        // The player's own marker is skipped, since it would sit on the centre.
        if (!marker->active || !marker->enabled() || &marker->gameObject() == centre) continue;
        const Vector3 offset = headingUp * (marker->transform().position() - pose.position());
        // Distance is measured on the ground plane, so a marker high above the player can still be
        // in range.
        Vector2 flat{offset.x, offset.z};
        const float distance = flat.magnitude();
        const bool outside = distance > range;
        if (outside && !marker->keepOnEdge) continue;
        // Pulled back along its own direction. With range 100 and radius 80, a marker 200 units
        // straight ahead becomes (0, 100) and then (0, 80) in pixels, on the rim; one 50 units
        // ahead lands at (0, 40).
        if (outside) flat = flat * (range / distance);
        blips.push_back({flat * pixelsPerUnit, marker->color, outside});
    }
    return blips;
}

std::vector<RadarArea> RadarMinimap::Areas() const {
    std::vector<RadarArea> areas;
    const GameObject* centre = player.get();
    if (centre == nullptr || range <= 0) return areas;
    const Transform& pose = centre->transform();
    const Quaternion headingUp = Quaternion::Euler(0, -pose.eulerAngles().y, 0);
    const float pixelsPerUnit = radius / range;
    for (const MinimapArea* area : engine().FindObjectsOfType<MinimapArea>()) {
        if (!area->active || !area->enabled()) continue;
        const Transform& t = area->transform();
        const Vector3 across = t.right() * (area->size.x / 2), along = t.forward() * (area->size.y / 2);
        // Left unturned for now, because a turn about y does not change the distance tested next;
        // the corners are turned one by one below.
        const Vector3 middle = t.position() - pose.position();
        // Far beyond the rim (more than its own half diagonal): not drawn at all.
        if (Vector2{middle.x, middle.z}.magnitude() > range + (across + along).magnitude()) continue;
        RadarArea shown{{}, area->color, area->filled};
        // Listed in order round the rectangle, so neighbours in the array share an edge. Corners
        // beyond the rim are not pulled in, so an area may reach outside the radius.
        const Vector3 corners[4] = {middle - across - along, middle + across - along, middle + across + along,
                                    middle - across + along};
        for (int i = 0; i < 4; ++i) {
            const Vector3 c = headingUp * corners[i];
            shown.corners[i] = Vector2{c.x, c.z} * pixelsPerUnit;
        }
        areas.push_back(shown);
    }
    return areas;
}

FURROW_REGISTER(RadarMinimap, [](auto& t) {
    t.Field("player", &RadarMinimap::player);
    t.Field("range", &RadarMinimap::range);
    t.Field("radius", &RadarMinimap::radius);
});

}  // namespace furrow
