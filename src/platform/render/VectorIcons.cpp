/*
 * Draws each icon by name from a handful of ImGui shapes laid out on a 24-unit grid. DrawIcon
 * checks the name against kNames, then runs Draw with a black shadow pen, if a shadow is wanted,
 * and again with the ink pen, so a glyph is described only once. The Pen turns grid units into
 * screen points and settles the colour of each part. A new icon needs both a branch in Draw and an
 * entry in kNames.
 */
#include "platform/render/VectorIcons.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <imgui.h>
#include <numbers>
#include <optional>

namespace furrow {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr ImU32 kGold = IM_COL32(255, 200, 40, 255);
constexpr ImU32 kDarkGold = IM_COL32(150, 95, 10, 255);

// Draws on the 24-unit grid: (0, 0) is the centre, y points down.
class Pen {
public:
    // A shadow pen draws every part, gold included, in its ink.
    Pen(ImDrawList& list, ImVec2 centre, float size, ImU32 ink, bool shadow)
        : list_(list), c_(centre), u_(size / 24), ink_(ink), shadow_(shadow) {}

    // At size 48 a unit is 2 points, so (3, -1) lands 6 right of the centre and 2 above it.
    ImVec2 P(float x, float y) const { return ImVec2(c_.x + x * u_, c_.y + y * u_); }
    float U(float units) const { return units * u_; }
    ImU32 ink() const { return ink_; }
    ImU32 Own(ImU32 colour) const { return shadow_ ? ink_ : colour; }
    // The ink at another opacity, for holes and inner lines.
    ImU32 Faded(float alpha) const {
        if (shadow_) return 0;  // a hole casts no shadow of its own
        // Only the alpha byte is scaled, and the fraction is cut off: 255 at 0.3 gives 76.
        const ImU32 a = ImU32(float((ink_ >> IM_COL32_A_SHIFT) & 0xFF) * alpha);
        return (ink_ & ~IM_COL32_A_MASK) | (a << IM_COL32_A_SHIFT);
    }

    void Line(float x0, float y0, float x1, float y1, float width) {
        list_.AddLine(P(x0, y0), P(x1, y1), ink_, U(width));
    }
    void Polyline(std::initializer_list<ImVec2> grid, float width, bool closed = false) {
        // Points gather in the draw list's path until the stroke draws and empties it, so each
        // shape must end in a stroke or a fill before the next begins.
        for (const ImVec2& g : grid) list_.PathLineTo(P(g.x, g.y));
        list_.PathStroke(ink_, closed ? ImDrawFlags_Closed : ImDrawFlags_None, U(width));
    }
    void Polygon(std::initializer_list<ImVec2> grid) {
        for (const ImVec2& g : grid) list_.PathLineTo(P(g.x, g.y));
        // ImGui fills this as a convex shape, so the points must go round a convex outline in
        // order; Star, which is not convex, builds its own triangles.
        list_.PathFillConvex(ink_);
    }
    // Parts given a colour of their own (a hole, the gold) skip it when 0.
    void Box(float x0, float y0, float x1, float y1, float rounding = 0, std::optional<ImU32> colour = {}) {
        // No colour given is not the same as 0: an empty optional differs from 0u and falls back
        // to the ink, while a 0 from Faded on a shadow pen draws nothing.
        if (colour != 0u) list_.AddRectFilled(P(x0, y0), P(x1, y1), colour.value_or(ink_), U(rounding));
    }
    void Disc(float x, float y, float r, std::optional<ImU32> colour = {}) {
        if (colour != 0u) list_.AddCircleFilled(P(x, y), U(r), colour.value_or(ink_));
    }
    void Ring(float x, float y, float r, float width, std::optional<ImU32> colour = {}) {
        if (colour != 0u) list_.AddCircle(P(x, y), U(r), colour.value_or(ink_), 0, U(width));
    }
    // An arc from `from` to `to` radians (0 points right, clockwise on screen).
    void Arc(float x, float y, float r, float from, float to, float width) {
        list_.PathArcTo(P(x, y), U(r), from, to);
        list_.PathStroke(ink_, ImDrawFlags_None, U(width));
    }
    ImDrawList& list() { return list_; }

private:
    ImDrawList& list_;
    ImVec2 c_;
    float u_;
    ImU32 ink_;
    bool shadow_;
};

void Coin(Pen& pen) {
    pen.Disc(0, 0, 10.5f, pen.Own(kDarkGold));
    // Smaller than the dark disc under it by 1.5 units, which stay visible as a rim.
    pen.Disc(0, 0, 9, pen.Own(kGold));
    pen.Ring(0, 0, 6, 1.5f, pen.Own(kDarkGold));
    pen.Box(-1, -3.5f, 1, 3.5f, 0.5f, pen.Own(kDarkGold));
}

void Star(Pen& pen) {
    const ImU32 fill = pen.Own(kGold);
    std::array<ImVec2, 10> points;
    for (int i = 0; i < 10; ++i) {
        // Starts straight up and steps 36 degrees; even points are tips at 11, odd ones notches at
        // 4.8. Point 0 is (0, -11), point 1 about (2.8, -3.9).
        const float angle = -kPi / 2 + float(i) * kPi / 5;
        const float r = i % 2 ? 4.8f : 11;
        points[std::size_t(i)] = pen.P(r * std::cos(angle), r * std::sin(angle));
    }
    // Concave as a whole: a fan of triangles from the centre.
    const ImVec2 centre = pen.P(0, 0);
    for (std::size_t i = 0; i < points.size(); ++i)
        pen.list().AddTriangleFilled(centre, points[i], points[(i + 1) % points.size()], fill);
}

void Gear(Pen& pen) {
    for (int i = 0; i < 8; ++i) {
        const float a = float(i) * kPi / 4;
        // (ca, sa) points outwards and (-sa, ca) sideways, so a tooth is 4.4 wide and runs from 6
        // to 11; the first has corners (6, 2.2), (11, 2.2), (11, -2.2) and (6, -2.2).
        const float ca = std::cos(a), sa = std::sin(a), w = 2.2f;
        // A tooth: a short bar pointing out from the centre.
        pen.list().AddQuadFilled(pen.P(ca * 6 - sa * w, sa * 6 + ca * w), pen.P(ca * 11 - sa * w, sa * 11 + ca * w),
                                 pen.P(ca * 11 + sa * w, sa * 11 - ca * w), pen.P(ca * 6 + sa * w, sa * 6 - ca * w),
                                 pen.ink());
    }
    // A stroke 4 wide on radius 6 covers about 4 to 8, so it overlaps the feet of the teeth and
    // leaves the middle open.
    pen.Ring(0, 0, 6, 4);
}

void Draw(Pen& pen, std::string_view name) {
    if (name == "coin") Coin(pen);
    else if (name == "star") Star(pen);
    else if (name == "lock") {
        // With y down, pi to 2 pi is the upper half; the legs below run on to y = 1, into the body
        // that starts at 0.
        pen.Arc(0, -2, 5.5f, kPi, 2 * kPi, 2.8f);
        pen.Line(-5.5f, -2, -5.5f, 1, 2.8f);
        pen.Line(5.5f, -2, 5.5f, 1, 2.8f);
        pen.Box(-8.5f, 0, 8.5f, 11, 2);
        pen.Disc(0, 4.5f, 2, pen.Faded(0.3f));
        pen.Box(-0.8f, 5, 0.8f, 8.5f, 0, pen.Faded(0.3f));
    } else if (name == "medal") {
        // In the image's colour, so one icon serves gold, silver and bronze.
        pen.Polygon({{-7, -11}, {-2, -11}, {2, -2}, {-3, -2}});
        pen.Polygon({{7, -11}, {2, -11}, {-2, -2}, {3, -2}});
        pen.Disc(0, 4, 7.5f);
        pen.Ring(0, 4, 4.8f, 1.4f, pen.Faded(0.45f));
    } else if (name == "check") {
        pen.Polyline({{-9, 0}, {-3, 7}, {10, -7}}, 4);
    } else if (name == "plough") {
        pen.Line(-10, -9, 2, 3, 2.5f);                     // the beam
        pen.Polygon({{-1, 2}, {6, 1}, {10, 8}, {-4, 8}});  // the share
        pen.Line(-11, 11, 11, 11, 2);                      // the soil it turns
    } else if (name == "spray") {
        pen.Box(-11, -3, -2, 3, 1.5f);
        pen.Box(-9, 3, -6, 9, 1);
        pen.Line(-2, 0, 1, 0, 2);
        for (const ImVec2 drop :
             {ImVec2{5, -5}, ImVec2{6, 0}, ImVec2{5, 5}, ImVec2{10, -8}, ImVec2{11, 0}, ImVec2{10, 8}})
            pen.Disc(drop.x, drop.y, 1.5f);
    } else if (name == "cut") {
        pen.Ring(-5, 7, 3.2f, 2);
        pen.Ring(5, 7, 3.2f, 2);
        pen.Line(-3, 4.5f, 7, -10, 2.5f);
        pen.Line(3, 4.5f, -7, -10, 2.5f);
    } else if (name == "harvest") {
        // The stem; the loop below multiplies x by side, so three heights and two sides make six
        // mirrored grains.
        pen.Line(0, 11, 0, -10, 1.8f);
        // Grains leaning out from the stem, and one at the tip.
        for (const float y : {-6.0f, -1.5f, 3.0f})
            for (const float side : {-1.0f, 1.0f})
                pen.Polygon(
                    {{side * 0.8f, y + 1}, {side * 2.2f, y - 3.5f}, {side * 4.6f, y - 2}, {side * 3.6f, y + 2}});
        pen.Polygon({{0, -7}, {1.8f, -10}, {0, -13}, {-1.8f, -10}});
    } else if (name == "bale") {
        pen.Disc(0, 0, 10.5f);
        pen.Ring(0, 0, 7, 1.5f, pen.Faded(0.35f));
        pen.Ring(0, 0, 3.5f, 1.5f, pen.Faded(0.35f));
    } else if (name == "collect") {
        pen.Polyline({{-10, 1}, {-10, 10}, {10, 10}, {10, 1}}, 2.5f);
        pen.Line(0, -11, 0, 3, 2.5f);
        pen.Polygon({{-5, 0}, {5, 0}, {0, 6}});
    } else if (name == "fuel") {
        pen.Box(-9, -10, 3, 11, 2);
        pen.Box(-7, -8, 1, -3, 1, pen.Faded(0.3f));
        pen.Polyline({{3, -5}, {7, -5}, {9, -2}, {9, 7}, {7, 9}}, 2);
        pen.Box(6, -10, 9, -6, 0.5f);
    } else if (name == "play") {
        pen.Polygon({{-6, -10}, {10, 0}, {-6, 10}});
    } else if (name == "back") {
        pen.Polyline({{9, 9}, {9, 1}, {6, -2}, {-3, -2}}, 2.8f);
        pen.Polygon({{-10, -2}, {-3, -8}, {-3, 4}});
    } else if (name == "home") {
        pen.Polygon({{-11, 0}, {0, -10}, {11, 0}});
        pen.Box(-7.5f, -1, 7.5f, 10.5f);
        pen.Box(-2, 3, 2, 10.5f, 0, pen.Faded(0.3f));
    } else if (name == "restart") {
        pen.Arc(0, 0, 8.5f, -kPi * 0.35f, kPi * 1.35f, 2.8f);
        // The arc covers 306 degrees and leaves a gap at the top; the arrowhead sits on its
        // starting end, at about (3.9, -7.6).
        const float a = -kPi * 0.35f;
        const float x = 8.5f * std::cos(a), y = 8.5f * std::sin(a);
        pen.Polygon({{x - 4.5f, y - 1.5f}, {x + 4, y - 4.5f}, {x + 2, y + 4}});
    } else if (name == "pause") {
        pen.Box(-7.5f, -9, -2.5f, 9, 1);
        pen.Box(2.5f, -9, 7.5f, 9, 1);
    } else if (name == "gear") Gear(pen);
    else if (name == "arrow-left") {
        // Runs one unit past the head's base at x = -1, so no seam shows between them.
        pen.Box(-2, -3, 10, 3, 1);
        pen.Polygon({{-11, 0}, {-1, -9}, {-1, 9}});
    } else if (name == "arrow-right") {
        pen.Box(-10, -3, 2, 3, 1);
        pen.Polygon({{11, 0}, {1, 9}, {1, -9}});
    } else if (name == "cart") {
        pen.Polyline({{-11, -8}, {-7.5f, -8}, {-4.5f, 4}, {8, 4}, {10.5f, -4.5f}, {-6.5f, -4.5f}}, 2.2f);
        pen.Disc(-3, 8.5f, 2.3f);
        pen.Disc(6.5f, 8.5f, 2.3f);
    } else if (name == "video") {
        pen.Box(-11, -7, 4, 7, 2.5f);
        pen.Polygon({{4, -1}, {11, -6}, {11, 6}, {4, 1}});
        pen.Polygon({{-6, -3.5f}, {0, 0}, {-6, 3.5f}});  // a play mark on the camera
    } else if (name == "hitch") {
        pen.Ring(-4, 4, 5, 2.5f);  // the hook's eye, and the drawbar leaving it
        // Starts at the ring's edge: centre (-4, 4) and radius 5 put the edge at about (-0.5, 0.5)
        // on this diagonal.
        pen.Line(0, 0, 10, -10, 3);
        pen.Line(-11, 11, -7, 7, 3);
    } else if (name == "switch") {
        pen.Line(-9, -4, 7, -4, 2.5f);
        pen.Polygon({{11, -4}, {5, -9}, {5, 1}});
        pen.Line(9, 5, -7, 5, 2.5f);
        pen.Polygon({{-11, 5}, {-5, 0}, {-5, 10}});
    } else if (name == "wheel") {
        pen.Ring(0, 0, 9.5f, 2.8f);
        pen.Disc(0, 0, 2.8f);
        pen.Line(-9, 0, 9, 0, 2.5f);
        pen.Line(0, 0, 0, 9, 2.5f);
    } else if (name == "close") {
        pen.Line(-8, -8, 8, 8, 3.5f);
        pen.Line(8, -8, -8, 8, 3.5f);
    }
}

// Kept in step with Draw by hand: DrawIcon never reaches a branch whose name is not here, and a
// name without a branch draws nothing yet returns true. The 26 must match as well, since spare
// places would hold empty names and make IsIconName accept an empty string.
constexpr std::array<std::string_view, 26> kNames{
    "coin", "lock",  "check", "plough", "spray",   "cut",    "harvest", "bale",       "collect",
    "fuel", "play",  "back",  "home",   "restart", "pause",  "gear",    "arrow-left", "arrow-right",
    "cart", "video", "star",  "close",  "hitch",   "switch", "wheel",   "medal"};

}  // namespace

bool IsIconName(std::string_view name) { return std::find(kNames.begin(), kNames.end(), name) != kNames.end(); }

bool DrawIcon(ImDrawList& list, std::string_view name, const ImVec2& centre, float size, unsigned ink, bool shadow) {
    // A size of zero or less also draws nothing and gives false.
    if (!IsIconName(name) || size <= 0) return false;
    if (shadow) {
        // One unit right and one and a half down: 2 and 3 points at size 48. The shadow's alpha
        // follows the ink's, 255 giving 114, so a faded icon casts a faded shadow.
        const float offset = size / 24;
        const ImU32 alpha = ImU32(float((ink >> IM_COL32_A_SHIFT) & 0xFF) * 0.45f);
        Pen pen(list, ImVec2(centre.x + offset, centre.y + offset * 1.5f), size, IM_COL32(0, 0, 0, alpha), true);
        Draw(pen, name);
    }
    Pen pen(list, centre, size, ink, false);
    Draw(pen, name);
    return true;
}

}  // namespace furrow
