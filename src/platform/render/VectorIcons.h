#pragma once

#include <string_view>

struct ImDrawList;
struct ImVec2;

namespace furrow {

// The game's icons, drawn from a few lines, circles and polygons (no image
// files) on a 24-unit grid centred in a square of `size` points. `ink` (an
// ImGui colour) draws the glyph; the coin and the star keep their gold. With
// `shadow` the icon sits on a soft dark one, so it reads on any ground (the
// 3D view behind a HUD icon); a button's plain face needs none.
//
// Names: coin, lock, check, plough, spray, cut, harvest, bale, collect, fuel,
// play, back, home, restart, pause, gear, arrow-left, arrow-right, cart,
// video, star, close, and the HUD's hitch, switch (machine) and wheel (drive).
bool IsIconName(std::string_view name);
// False, drawing nothing, for a name that is no icon.
bool DrawIcon(ImDrawList& list, std::string_view name, const ImVec2& centre, float size, unsigned ink,
              bool shadow = true);

}  // namespace furrow
