#pragma once

#include "platform/engine/math/Color.h"

#include <functional>

struct ImDrawList;
struct ImVec2;

namespace furrow {

// An engine colour as ImGui packs it.
unsigned ToImColor(const Color& c);

// The state a button face shows.
struct ButtonLook {
    bool hovered = false;
    bool pressed = false;   // held down by a pointer, or a drive control being held
    bool toggled = false;   // a switch that is on
    bool disabled = false;  // not interactable
};

// A finished button face in [min, max] (ImGui points): rounded, lit from
// above, with a dark outline and a light inner edge that read on sand, grass
// and sky alike; it sinks when pressed, brightens when hovered, greys out when
// disabled, and an "on" switch glows amber with a lamp in its corner. `unit`
// is points per canvas unit, so strokes grow with the UI. `inside` draws
// what sits on the face (its icon), given how far the face sank, before the
// face's shine goes over it.
void DrawButtonFace(ImDrawList& list, const ImVec2& min, const ImVec2& max, const Color& colour, const ButtonLook& look,
                    float unit, const std::function<void(float sink)>& inside = {});
// Where a face in that state is drawn: pressed and toggled faces sink a little.
float ButtonSink(const ButtonLook& look, float unit);
// A ring around the button the keyboard or a controller has reached;
// `seconds` makes it pulse.
void DrawFocusRing(ImDrawList& list, const ImVec2& min, const ImVec2& max, float unit, double seconds);
// The soft shadow a raised panel casts on what is under it, `strength` 0..1.
void DrawSoftShadow(ImDrawList& list, const ImVec2& min, const ImVec2& max, float rounding, float unit, float strength);
// A panel or picture: rounded with a thin outline and a soft shadow unless it fills the screen.
void DrawPanel(ImDrawList& list, const ImVec2& min, const ImVec2& max, unsigned colour, float unit, bool rounded);

}  // namespace furrow
