#pragma once

#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Rect.h"
#include "platform/engine/math/Vector2.h"
#include "platform/render/CanvasInput.h"
#include "platform/render/FocusNavigation.h"
#include "platform/render/LayoutRecorder.h"
#include "platform/render/ScreenTransitions.h"
#include "platform/render/TouchPointers.h"

#include <functional>
#include <map>
#include <optional>
#include <vector>

struct ImDrawList;
struct ImFont;
struct ImVec2;

namespace furrow {

class Button;
class Canvas;
class Engine;
class GameObject;
class MobileDriveButton;
class RadarMinimap;

// Draws every enabled canvas with Dear ImGui, lowest sorting order first and
// each in hierarchy order so children cover their parents: images as rounded
// panels (the fill amount shows the left part) or, when their sprite names
// one, as a vector icon; labels centred in their rectangles; buttons and drive
// controls as raised faces that show hover, press, an "on" switch and a
// disabled state, with the icon of their image beside (or instead of) their
// label. A modal panel is drawn over the rest of its canvas, dims everything
// under it and takes every pointer outside it. Canvases shrink where a shown element would leave the
// screen (CanvasFit).
//
// Images and buttons catch the pointers (the mouse and every finger); the
// topmost one under a pointer wins. A press released over the same button is
// a tap on it (or on the nearest button above the image that caught it); an
// on-screen drive control is held while a pointer is down on it, several at
// once. A radar minimap gets its blips drawn in its rectangle. The inputs
// wait until DeliverInputs, so a binding that changes the hierarchy never
// does so while it is being drawn.
class CanvasLayer {
public:
    static constexpr std::int64_t kMouse = -1;

    // Inside an ImGui frame. `screenSize` is in pixels, as the Screen service
    // has it; `pointsPerPixel` maps pixels onto ImGui's units.
    void Draw(Engine& engine, const Vector2& screenSize, const Vector2& pointsPerPixel, ImFont* labelFont);
    // The fingers on the screen for the next Draw, in pixels.
    void SetFingers(std::vector<Pointer> fingers) { fingers_ = std::move(fingers); }
    // Hears the inputs instead of their being applied here.
    void SetListener(std::function<void(const CanvasInput&)> listener) { listener_ = std::move(listener); }
    // Hands on (or applies) the inputs of the last Draw; how many of them
    // were taps on a button that takes them.
    int DeliverInputs();
    // Lets go of everything of the last run of the game (a restart shown in
    // the same window): no pointer is on anything.
    void Forget();
    // The player's UI scale: every canvas is drawn this much larger (or
    // smaller) around its anchors, and is hit where it is drawn.
    void SetUiScale(float scale) { uiScale_ = scale; }
    // Every Draw writes down what it drew, for checks of the layout.
    void RecordLayout(bool on) { recordLayout_ = on; }
    // What the last Draw drew, when recording.
    const LayoutFacts& layout() const { return layout_.facts(); }
    // The button a click at a point of the last Draw (pixels, origin bottom
    // left) reaches: the one every pointer is hit-tested with.
    Button* ButtonAt(const Vector2& pointer) const;
    // The arrow keys, d-pad, Return and A, queued for the next Draw.
    FocusNavigation& focus() { return focus_; }
    // A screen of the last Draw is still gliding in: the next one differs.
    bool transitioning() const { return transitions_.moving(); }

private:
    struct Target {
        Rect rect;  // pixels, origin bottom left
        GameObject* object;
        bool modal = false;  // a modal panel's hold on the whole screen: it hits nothing
    };
    struct Frame {
        ImDrawList* list;
        ImFont* font;
        Vector2 screenSize;
        Vector2 pointsPerPixel;
        float scale;      // canvas units to pixels, with the UI scale
        Rect canvas;      // the whole screen in canvas units
        float labelLeft;  // points: a button's icon keeps its labels right of this
        float labelSink;  // points: the labels of a pressed button sink with it
    };

    // `parent` is the rectangle the object is laid out in, in canvas units.
    // `raised`: a modal panel drawn at last, over the rest of its canvas.
    void DrawTree(GameObject& object, const Frame& frame, const Rect& parent, bool isCanvasRoot, bool raised = false);
    std::optional<Rect> DrawElement(GameObject& object, Frame& frame, const Rect& rect);
    void DrawBlips(const RadarMinimap& radar, ImVec2 min, ImVec2 max, const Frame& frame);
    void TrackPointers(const Vector2& screenSize, const Vector2& pointsPerPixel);
    const GameObject* TargetAt(const Vector2& pointer) const;
    bool Pressing(const Button& button) const;
    void FollowFocus(const Vector2& screenSize, const Vector2& pointsPerPixel);

    // A modal panel waiting to be drawn over its canvas.
    struct Raised {
        Ref<GameObject> object;
        Frame frame;
        Rect parent;
        int layoutParent;  // the recorded element it lies in
    };

    float uiScale_ = 1;
    std::vector<Raised> raised_;
    std::vector<Target> targets_;
    std::vector<Pointer> fingers_;
    Ref<Button> hovered_;
    std::map<std::int64_t, Ref<Button>> pressed_;  // by pointer: the button it went down on
    std::vector<Ref<MobileDriveButton>> held_;     // the drive controls under a pointer
    std::vector<CanvasInput> inputs_;
    std::function<void(const CanvasInput&)> listener_;
    bool recordLayout_ = false;
    LayoutRecorder layout_;
    int layoutParent_ = -1;  // while drawing: the recorded element the next one lies in
    FocusNavigation focus_;
    ScreenTransitions transitions_;
    int depth_ = 0;  // while drawing: how deep under its canvas the object is
};

}  // namespace furrow
