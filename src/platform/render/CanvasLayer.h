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
        float scale;  // canvas units to pixels, for font sizes
    };

    void DrawTree(GameObject& object, const Frame& frame, bool isCanvasRoot);
    void DrawElement(GameObject& object, const Frame& frame);
    void TrackPointer(const Vector2& screenSize, const Vector2& pointsPerPixel);
    Button* ButtonAt(const Vector2& pointer) const;

    std::vector<Target> targets_;
    Ref<Button> hovered_;
    Ref<Button> pressed_;
    std::vector<Ref<Button>> clicks_;
};

} // namespace furrow
