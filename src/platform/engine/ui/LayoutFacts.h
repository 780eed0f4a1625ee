#pragma once

#include "platform/engine/math/Rect.h"
#include "platform/engine/math/Vector2.h"

#include <functional>
#include <string>
#include <vector>

namespace furrow {

class GameObject;

// One element of the canvases as the window drew it in a frame.
struct LayoutElement {
    const GameObject* object = nullptr;  // for that frame only
    std::string path;                    // names from the scene root, "MenuCanvas/MainMenu/PlayButton"
    int parent = -1;                     // the nearest drawn ancestor, an index into the same list
    Rect rect;                           // pixels, origin bottom left
    std::string text;                    // the label drawn in it; empty: none
    Rect textRect;                       // where that label's lines lie with the font and size in use
    bool catchesPointer = false;         // an image or a button: the topmost one under a pointer takes it
    bool hasButton = false;
    bool takesClicks = false;  // its button is interactable
    bool hasImage = false;
    // The element whose button a click at this element's centre reaches, by
    // the window's own hit test; -1: no button gets it.
    int clickAtCentre = -1;
};

// What the window drew on its canvases in one frame: every visible element,
// lowest first, and who gets a click where.
struct LayoutFacts {
    Vector2 screen;  // pixels
    std::vector<LayoutElement> elements;
    // The element whose button a click at a point (pixels, origin bottom left)
    // reaches, by the window's own hit test; -1: none. Valid until the next frame.
    std::function<int(const Vector2&)> clickAt;

    // The element drawn for `object`; -1 when it was not drawn.
    int Find(const GameObject* object) const;
    bool IsWithin(int element, int ancestor) const;  // the element itself or one of its descendants
    // On the window (at least half of it) and of some size.
    bool Drawn(int element) const;
    // A click at its centre reaches its own button.
    bool Clickable(int element) const { return elements[std::size_t(element)].clickAtCentre == element; }
    // Its text needs no more room than its rectangle gives it (within a pixel).
    bool Fits(int element) const;
    // The topmost pointer-catching element at its centre is itself (or a part
    // of it); -1 when so, else the element that lies over it.
    int CoveredBy(int element) const;
    // It (its text, for a label) lies wholly under a plain image of another
    // screen drawn after it (a screen opened over the one it belongs to):
    // nobody sees or reaches it, so it is in nobody's way.
    bool Beneath(int element) const;
    // A panel holds buttons of its own: a screen, a dialog, a popup.
    bool IsPanel(int element) const;
    // The topmost panel when it is a popup (over another panel, or leaving
    // much of the window around it): only its own elements are for clicking.
    // -1 when there is none.
    int Popup() const;
};

// Something wrong with what a player sees or can click on one screen; `element`
// names what is wrong by its path, never by where it was drawn.
struct LayoutFault {
    std::string kind;  // off-window, covered, misdirected, overflow, text-covered, text-overlap, leaky-popup
    std::string element;
    std::string detail;  // for a person: rectangles, the other element
};

// The layout faults of one frame: clickable elements off the window, under
// another element or whose click reaches something else; text that does not
// fit, lies under a button drawn after it or runs into other text; a popup
// that lets clicks through to what lies under it.
std::vector<LayoutFault> FindLayoutFaults(const LayoutFacts& facts);

}  // namespace furrow
