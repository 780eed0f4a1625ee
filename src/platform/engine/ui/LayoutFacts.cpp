/*
 * Answers questions about one drawn frame and turns the answers into a list of layout faults. The
 * queries on LayoutFacts work on element indexes and rely on two things: the list runs from lowest
 * to topmost, so a later element is drawn over an earlier one, and parent links end at -1.
 * FindLayoutFaults first asks for a popup, which narrows most checks to that popup's own elements,
 * then checks clicks and last the texts.
 */
#include "platform/engine/ui/LayoutFacts.h"

#include <algorithm>

namespace furrow {

namespace {

// Rounding in the layout and in the font's metrics is not a fault.
constexpr float kSlack = 1;
// A topmost panel smaller than this share of the window is a popup even alone.
constexpr float kPopupShare = 0.9f;

bool Inside(const Rect& inner, const Rect& outer) {
    return inner.xMin() >= outer.xMin() - kSlack && inner.yMin() >= outer.yMin() - kSlack &&
           inner.xMax() <= outer.xMax() + kSlack && inner.yMax() <= outer.yMax() + kSlack;
}

// Both texts of a pair are shrunk before comparing, so they may overlap by nearly two pixels
// without a fault; against a button only the text shrinks, which allows nearly one.
Rect Shrunk(const Rect& r) { return {r.x + kSlack, r.y + kSlack, r.width - 2 * kSlack, r.height - 2 * kSlack}; }

// Sides are held at zero so that two negative ones cannot multiply into a positive area.
float Area(const Rect& r) { return std::max(0.0f, r.width) * std::max(0.0f, r.height); }

Rect Intersection(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.xMin(), b.xMin()), y0 = std::max(a.yMin(), b.yMin());
    const float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    return x1 > x0 && y1 > y0 ? Rect::MinMaxRect(x0, y0, x1, y1) : Rect{};
}

// Appended piece by piece: GCC 12's optimiser warns (falsely) of an overflow
// on `"(" + std::to_string(...)`.
std::string Describe(const Rect& r) {
    // Fractions are cut off: 10.7 prints as 10.
    std::string text = "(";
    text.append(std::to_string(int(r.x))).append(", ").append(std::to_string(int(r.y))).append(") ");
    text.append(std::to_string(int(r.width))).append(" x ").append(std::to_string(int(r.height)));
    return text;
}

}  // namespace

int LayoutFacts::Find(const GameObject* object) const {
    for (std::size_t i = 0; i < elements.size(); ++i)
        if (elements[i].object == object) return int(i);
    return -1;
}

// Climbs the parent links until it meets the ancestor or runs out. An ancestor of -1 is never met
// and gives false.
bool LayoutFacts::IsWithin(int element, int ancestor) const {
    for (int at = element; at >= 0; at = elements[std::size_t(at)].parent)
        if (at == ancestor) return true;
    return false;
}

bool LayoutFacts::Drawn(int element) const {
    const Rect& r = elements[std::size_t(element)].rect;
    if (r.width < kSlack || r.height < kSlack) return false;
    // A button 100 pixels wide with 40 of them on the window gives 80 against 100 and is not
    // drawn; with 50 it just is.
    return Area(Intersection(r, {0, 0, screen.x, screen.y})) * 2 >= Area(r);
}

bool LayoutFacts::Fits(int element) const {
    const LayoutElement& e = elements[std::size_t(element)];
    return e.text.empty() || Inside(e.textRect, e.rect);
}

int LayoutFacts::CoveredBy(int element) const {
    const Vector2 centre = elements[std::size_t(element)].rect.center();
    // Searches from the topmost element down to the one just above this one, so the answer is the
    // highest cover. Descendants are passed over, since a button's own icon does not cover it.
    for (std::size_t j = elements.size(); j-- > std::size_t(element) + 1;)
        if (elements[j].catchesPointer && elements[j].rect.Contains(centre) && !IsWithin(int(j), element))
            return int(j);
    return -1;
}

bool LayoutFacts::Beneath(int element) const {
    // Two elements share a screen when their parent links end at the same root. An image under the
    // same root therefore never counts as hiding its neighbours.
    const auto screenOf = [&](int at) {
        while (elements[std::size_t(at)].parent >= 0) at = elements[std::size_t(at)].parent;
        return at;
    };
    const LayoutElement& e = elements[std::size_t(element)];
    const Rect& seen = e.text.empty() ? e.rect : e.textRect;
    const int screen = screenOf(element);
    for (std::size_t j = std::size_t(element) + 1; j < elements.size(); ++j) {
        const LayoutElement& over = elements[j];
        if (over.hasImage && !over.hasButton && screenOf(int(j)) != screen && Inside(seen, over.rect)) return true;
    }
    return false;
}

bool LayoutFacts::IsPanel(int element) const {
    if (!elements[std::size_t(element)].hasImage) return false;
    // Only direct children count: a button deeper down does not make this element a panel.
    for (const LayoutElement& e : elements)
        if (e.parent == element && e.hasButton) return true;
    return false;
}

int LayoutFacts::Popup() const {
    // Panels inside another panel are part of it; of the others, the topmost
    // is a popup when it lies over another or leaves much of the window
    // around it: what lies outside it is not for clicking.
    std::vector<int> panels;
    for (int i = 0; i < int(elements.size()); ++i)
        if (IsPanel(i) && Drawn(i)) panels.push_back(i);
    int top = -1, outer = 0;
    for (const int i : panels) {
        if (std::any_of(panels.begin(), panels.end(), [&](int p) { return p != i && IsWithin(i, p); })) continue;
        // Later elements lie higher, so the last outer panel found is the topmost.
        top = i;
        ++outer;
    }
    if (top < 0) return -1;
    // On a window of 1000 x 1000, a lone panel of 1000 x 850 covers 0.85 of it and is a popup; one
    // of 1000 x 950 is not, unless another outer panel is drawn too.
    return outer > 1 || Area(elements[std::size_t(top)].rect) < kPopupShare * screen.x * screen.y ? top : -1;
}

std::vector<LayoutFault> FindLayoutFaults(const LayoutFacts& facts) {
    std::vector<LayoutFault> faults;
    const int count = int(facts.elements.size());
    const auto path = [&](int i) { return facts.elements[std::size_t(i)].path; };

    const int top = facts.Popup();
    const bool popup = top >= 0;
    const auto inScope = [&](int i) { return !popup || facts.IsWithin(i, top); };

    if (popup) {
        for (int i = 0; i < count; ++i) {
            const LayoutElement& e = facts.elements[std::size_t(i)];
            // Reports just the first button outside the popup that still gets its own click; one
            // is enough to show the leak.
            if (!e.takesClicks || inScope(i) || !facts.Drawn(i) || !facts.Clickable(i)) continue;
            faults.push_back({"leaky-popup", path(top), "a click goes through to " + e.path});
            break;
        }
    }

    const Rect window{0, 0, facts.screen.x, facts.screen.y};
    for (int i = 0; i < count; ++i) {
        const LayoutElement& e = facts.elements[std::size_t(i)];
        // The tests below form a chain, so a button gets one fault at most. Being covered is
        // tested before being misdirected because a cover often causes the wrong click target, and
        // it names the cause.
        if (!e.takesClicks || !inScope(i) || facts.Beneath(i)) continue;
        if (!Inside(e.rect, window)) {
            faults.push_back({"off-window", e.path, "drawn at " + Describe(e.rect)});
        } else if (const int cover = facts.CoveredBy(i); cover >= 0) {
            faults.push_back({"covered", e.path, "under " + path(cover)});
        } else if (!facts.Clickable(i)) {
            faults.push_back(
                {"misdirected", e.path,
                 "a click at its centre reaches " + (e.clickAtCentre < 0 ? "no button" : path(e.clickAtCentre))});
        }
    }

    for (int i = 0; i < count; ++i) {
        const LayoutElement& e = facts.elements[std::size_t(i)];
        if (e.text.empty() || !facts.Drawn(i)) continue;
        // Tested before the scope check, so text that overflows is reported even outside an open
        // popup.
        if (!facts.Fits(i))
            faults.push_back(
                {"overflow", e.path, "\"" + e.text + "\" needs " + Describe(e.textRect) + " in " + Describe(e.rect)});
        if (!inScope(i) || facts.Beneath(i)) continue;
        // Starts past this element because only later ones are drawn over it, and stops at the
        // first button found.
        for (int j = i + 1; j < count; ++j) {
            const LayoutElement& over = facts.elements[std::size_t(j)];
            // An icon over a label (a lock on a level's number) is how it is drawn; a button is not.
            if (!over.hasButton || !inScope(j) || !facts.Drawn(j) || !Shrunk(e.textRect).Overlaps(over.rect)) continue;
            faults.push_back({"text-covered", e.path, "\"" + e.text + "\" lies under " + over.path});
            break;
        }
        // Looking only at later texts reports each pair once. There is no early stop here, so a
        // label that runs into two others gives two faults.
        for (int j = i + 1; j < count; ++j) {
            const LayoutElement& other = facts.elements[std::size_t(j)];
            if (other.text.empty() || !inScope(j) || !facts.Drawn(j) || facts.Beneath(j)) continue;
            if (Shrunk(e.textRect).Overlaps(Shrunk(other.textRect)))
                faults.push_back({"text-overlap", e.path + " & " + other.path,
                                  "\"" + e.text + "\" runs into \"" + other.text + "\""});
        }
    }
    return faults;
}

}  // namespace furrow
