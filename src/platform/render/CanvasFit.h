#pragma once

#include "platform/engine/math/Vector2.h"

namespace furrow {

class Canvas;

// How large a canvas is drawn on a screen: its own scale times the player's
// UI scale, but never so large that a shown element leaves the screen. The
// layouts are drawn for the reference resolution, with panels of its full size
// centred on the screen, so a narrow screen (800 x 600) or a big UI scale
// would push a corner button off the edge: the scale stops where the shown
// elements still fit, and where the canvas would shrink below three quarters
// of its reference size (each element fits, but those of the corners start
// to run into each other). An element that would not fit at any size (wider
// than a stretched parent, say) does not hold the scale back.
float FittedCanvasScale(const Canvas& canvas, const Vector2& screenSize, float uiScale);

// The smallest canvas size, in canvas units, at which every shown element of
// the canvas lies inside it (at least 1 x 1).
Vector2 CanvasSizeNeeded(const Canvas& canvas);

}  // namespace furrow
