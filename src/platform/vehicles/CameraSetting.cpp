/*
 * Registers the three framing values by name for reflection; there is no behaviour here.
 */
#include "platform/vehicles/CameraSetting.h"

#include "platform/engine/reflection/TypeBuilder.h"

namespace furrow {

FURROW_REGISTER(CameraSetting, [](auto& t) {
    t.Field("Height", &CameraSetting::Height);
    t.Field("Distance", &CameraSetting::Distance);
    t.Field("viewHeightRatio", &CameraSetting::viewHeightRatio);
});

}  // namespace furrow
