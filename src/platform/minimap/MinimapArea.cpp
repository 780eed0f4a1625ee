/*
 * Registers the area's fields with reflection by name; RadarMinimap::Areas reads them to build the
 * shown rectangle.
 */
#include "platform/minimap/MinimapArea.h"

#include "platform/engine/reflection/TypeBuilder.h"

namespace furrow {

FURROW_REGISTER(MinimapArea, [](auto& t) {
    t.Field("active", &MinimapArea::active);
    t.Field("size", &MinimapArea::size);
    t.Field("color", &MinimapArea::color);
    t.Field("filled", &MinimapArea::filled);
});

}  // namespace furrow
