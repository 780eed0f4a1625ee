#include "platform/render/ButtonStyle.h"

#include "platform/render/UiPalette.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <imgui.h>

namespace furrow {

namespace {

Color Mixed(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a};
}

constexpr Color kBlack{0, 0, 0, 1};
constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kGrey{0.55f, 0.55f, 0.55f, 1};
constexpr Color kOnGlow{1.0f, 0.76f, 0.1f, 1};
constexpr Color kOnLamp{0.35f, 1.0f, 0.35f, 1};

float Rounding(const ImVec2& min, const ImVec2& max, float unit) {
    return std::min({(max.y - min.y) * 0.3f, (max.x - min.x) * 0.3f, 22 * unit});
}

}  // namespace

unsigned ToImColor(const Color& c) { return ImGui::ColorConvertFloat4ToU32(ImVec4(c.r, c.g, c.b, c.a)); }

float ButtonSink(const ButtonLook& look, float unit) { return look.pressed || look.toggled ? 3 * unit : 0; }

void DrawButtonFace(ImDrawList& list, const ImVec2& min, const ImVec2& max, const Color& colour, const ButtonLook& look,
                    float unit, const std::function<void(float sink)>& inside) {
    const float r = Rounding(min, max, unit);
    const float sink = ButtonSink(look, unit);
    const float depth = 5 * unit;
    Color face = colour;
    if (look.disabled) face = Mixed(face, kGrey, 0.6f);
    // A dark face lights up when pressed, a light one darkens.
    else if (look.pressed) face = face.r + face.g + face.b < 1 ? Mixed(face, kWhite, 0.3f) : Mixed(face, kBlack, 0.22f);
    // Hovered, it lights up; a face white already dims a little instead.
    else if (look.hovered)
        face = face.r + face.g + face.b > 2.7f ? Mixed(face, kBlack, 0.1f) : Mixed(face, kWhite, 0.18f);
    if (look.toggled && !look.disabled) face = Mixed(face, kOnGlow, 0.35f);
    face.a = look.disabled ? colour.a * 0.6f : colour.a;
    const auto opaqueAs = [&](Color c) {
        c.a = face.a;
        return ToImColor(c);
    };

    // Opaque parts first and the one see-through shine last, so a software
    // renderer blends as little as it can. The edge under the face shows how
    // far it can sink; a press hides most of it. Under an opaque face only
    // its lower band can show, so only that is filled.
    const float edgeTop = face.a >= 1 ? std::max(min.y + depth, max.y - r) : min.y + depth;
    list.AddRectFilled(ImVec2(min.x, edgeTop), ImVec2(max.x, max.y + depth), opaqueAs(Mixed(face, kBlack, 0.55f)), r,
                       edgeTop > min.y + depth ? ImDrawFlags_RoundCornersBottom : ImDrawFlags_RoundCornersAll);
    const ImVec2 top(min.x, min.y + sink), bottom(max.x, max.y + sink);
    list.AddRectFilled(top, bottom, ToImColor(face), r);
    list.AddRect(ImVec2(top.x + 2 * unit, top.y + 2 * unit), ImVec2(bottom.x - 2 * unit, bottom.y - 2 * unit),
                 opaqueAs(Mixed(face, kWhite, 0.45f)), std::max(0.0f, r - 2 * unit), 0, 1.5f * unit);
    if (look.toggled) {
        list.AddRect(ImVec2(top.x + 3 * unit, top.y + 3 * unit), ImVec2(bottom.x - 3 * unit, bottom.y - 3 * unit),
                     ToImColor(kOnGlow), std::max(0.0f, r - 3 * unit), 0, 5 * unit);
        const float lamp = std::clamp((bottom.y - top.y) * 0.12f, 5 * unit, 14 * unit);
        const ImVec2 at(bottom.x - r * 0.5f - lamp, top.y + r * 0.5f + lamp);
        list.AddCircleFilled(at, lamp, ToImColor(kOnLamp));
        list.AddCircle(at, lamp, ToImColor(Color{0, 0.25f, 0, 1}), 0, 1.5f * unit);
    }
    list.AddRect(top, bottom, opaqueAs(Color{0.05f, 0.05f, 0.05f, 1}), r, 0, 3 * unit);
    if (inside) inside(sink);
    // Light from above: the upper half shines.
    list.AddRectFilled(ImVec2(top.x + 3 * unit, top.y + 3 * unit),
                       ImVec2(bottom.x - 3 * unit, top.y + (bottom.y - top.y) * 0.45f),
                       ToImColor(Color{1, 1, 1, (look.pressed ? 0.06f : 0.16f) * face.a}), std::max(0.0f, r - 3 * unit),
                       ImDrawFlags_RoundCornersTop);
}

void DrawFocusRing(ImDrawList& list, const ImVec2& min, const ImVec2& max, float unit, double seconds) {
    const float r = Rounding(min, max, unit) + 6 * unit;
    const float pulse = 0.75f + 0.25f * float(std::sin(seconds * 5));
    const ImVec2 a(min.x - 7 * unit, min.y - 7 * unit), b(max.x + 7 * unit, max.y + 12 * unit);
    list.AddRect(a, b, ToImColor(Color{0, 0, 0, 0.8f}), r, 0, 8 * unit);
    list.AddRect(a, b, ToImColor(Color{1, 1, 1, pulse}), r, 0, 4.5f * unit);
}

void DrawSoftShadow(ImDrawList& list, const ImVec2& min, const ImVec2& max, float rounding, float unit,
                    float strength) {
    // Rings that widen and fade, a little below the panel as under a light
    // from above. Each band between two rings is drawn once, in the alpha the
    // fainter rings stacked over it would blend to, and the inside once with
    // all of them: the same picture as stacking filled rings, with a sixth of
    // the blended pixels (a software renderer pays for every one).
    constexpr int kRings = 6;
    constexpr float kStep = 2.2f;
    const float drop = 4 * unit;
    const auto colour = [](float alpha) {
        return (UiPalette::kShadow & ~IM_COL32_A_MASK) | (ImU32(alpha * 255 + 0.5f) << IM_COL32_A_SHIFT);
    };
    // A shadow has no hard edge to smooth: without the anti-aliasing fringes
    // it is a fraction of the triangles.
    const ImDrawListFlags flags = list.Flags;
    list.Flags &= ~(ImDrawListFlags_AntiAliasedLines | ImDrawListFlags_AntiAliasedFill);
    float clear = 1;  // of what is under, left by the rings from the outermost in
    for (int i = kRings; i >= 1; --i) {
        clear *= 1 - strength * 0.07f * float(kRings + 1 - i) / kRings;
        const float grow = float(i) * kStep * unit;
        if (i == 1) {
            list.AddRectFilled(ImVec2(min.x - grow, min.y - grow + drop), ImVec2(max.x + grow, max.y + grow + drop),
                               colour(1 - clear), rounding + grow);
            break;
        }
        const float middle = grow - kStep * unit * 0.5f;
        list.AddRect(ImVec2(min.x - middle, min.y - middle + drop), ImVec2(max.x + middle, max.y + middle + drop),
                     colour(1 - clear), rounding + middle, 0, kStep * unit);
    }
    list.Flags = flags;
}

void DrawPanel(ImDrawList& list, const ImVec2& min, const ImVec2& max, unsigned colour, float unit, bool rounded) {
    if (!rounded) {
        list.AddRectFilled(min, max, colour);
        return;
    }
    const float r = std::min({(max.y - min.y) * 0.5f, (max.x - min.x) * 0.5f, 18 * unit});
    const ImU32 alpha = (colour >> IM_COL32_A_SHIFT) & 0xFF;
    DrawSoftShadow(list, min, max, r, unit, float(alpha) / 255);
    list.AddRectFilled(min, max, colour, r);
    list.AddRect(min, max, IM_COL32(0, 0, 0, alpha / 2), r, 0, 2 * unit);
}

}  // namespace furrow
