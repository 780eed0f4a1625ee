/*
 * Registers the marker's fields with reflection by name; RadarMinimap::Blips reads them to place
 * it.
 */
#include "platform/minimap/MinimapMarker.h"

#include "platform/engine/reflection/TypeBuilder.h"

namespace furrow {

FURROW_REGISTER(MinimapMarker, [](auto& t) {
    t.Field("active", &MinimapMarker::active);
    t.Field("color", &MinimapMarker::color);
    t.Field("keepOnEdge", &MinimapMarker::keepOnEdge);
});

}  // namespace furrow
