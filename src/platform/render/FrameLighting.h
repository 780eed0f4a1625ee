#pragma once

#include "platform/engine/graphics/TimeOfDay.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector3.h"

namespace furrow {

// The sun, sky and ambient light of one frame, in linear light before tone
// mapping. The fog fades into the sky's horizon colour, so far shapes melt
// into the sky behind them.
struct FrameLighting {
    Vector3 towardsSun;
    Color sun;            // on a face turned to it
    Color skyAmbient;     // on a face turned up
    Color groundAmbient;  // on a face turned down
    Color zenith;
    Color horizon;  // and the fog
    Color clouds;
    float cloudCover = 0.5f;  // 0 clear .. 1 overcast
    float sunDisc = 1;        // brightness of the disc in the sky
    float shadowStrength = 0.32f;
    float exposure = 1;

    // The camera's background colour (as authored, not linear) tints the noon sky.
    static FrameLighting For(TimeOfDay time, const Color& background);
};

// Authored colours are sRGB; light adds up in linear values.
Color ToLinear(const Color& srgb);
// Linear light to what the display shows: the shaders' filmic curve and
// gamma, for colours the renderer hands over already mapped. Alpha is kept.
Color ToDisplay(const Color& linear, float exposure);

}  // namespace furrow
