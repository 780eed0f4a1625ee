#pragma once

#include "platform/engine/Ref.h"
#include "platform/engine/math/Rect.h"
#include "platform/engine/math/Vector2.h"

#include <vector>

struct ImDrawList;
struct ImFont;

namespace furrow {

class Button;
class Canvas;
class Engine;
class GameObject;

// Draws every enabled canvas with Dear ImGui, lowest sorting order first and
// each in hierarchy order so children cover their parents: images as filled
// rectangles (the fill amount shows the left part), labels centred in their
// rectangles, buttons tinted when hovered, pressed or not interactable.
//
// Images and buttons catch the pointer; the topmost one under it wins, and a
// press released over the same button is a click on it (or on the nearest
// button above the image that caught it). Clicks wait until DeliverClicks, so
// a binding that changes the hierarchy never does so while it is being drawn.
class CanvasLayer {
public:
    // Inside an ImGui frame. `screenSize` is in pixels, as the Screen service
    // has it; `pointsPerPixel` maps pixels onto ImGui's units.
    void Draw(Engine& engine, const Vector2& screenSize, const Vector2& pointsPerPixel, ImFont* labelFont);
    // Runs the clicks of the last Draw; how many a button took.
    int DeliverClicks();
    // The player's UI scale: every canvas is drawn this much larger (or
    // smaller) around its anchors, and is hit where it is drawn.
    void SetUiScale(float scale) { uiScale_ = scale; }

private:
    struct Target {
        Rect rect;  // pixels, origin bottom left
        GameObject* object;
    };
    struct Frame {
        ImDrawList* list;
        ImFont* font;
        Vector2 screenSize;
        Vector2 pointsPerPixel;
        float scale;  // canvas units to pixels, with the UI scale
        Rect canvas;  // the whole screen in canvas units
    };

    // `parent` is the rectangle the object is laid out in, in canvas units.
    void DrawTree(GameObject& object, const Frame& frame, const Rect& parent, bool isCanvasRoot);
    void DrawElement(GameObject& object, const Frame& frame, const Rect& rect);
    void TrackPointer(const Vector2& screenSize, const Vector2& pointsPerPixel);
    Button* ButtonAt(const Vector2& pointer) const;

    float uiScale_ = 1;
    std::vector<Target> targets_;
    Ref<Button> hovered_;
    Ref<Button> pressed_;
    std::vector<Ref<Button>> clicks_;
};

} // namespace furrow
