/*
 * Builds a frame's layout facts in three steps: Begin empties them, Add appends one element a
 * call, and Finish adds what a click would hit. A parent has to be added before its children, as
 * they refer to it by the index Add returned. The elements keep plain pointers to their objects.
 */
#include "platform/render/LayoutRecorder.h"

#include "platform/engine/objects/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/vehicles/MobileDriveButton.h"

#include <algorithm>

namespace furrow {

namespace {

// A disabled component counts as missing, so it neither draws nor catches anything in the facts.
template <class T>
const T* EnabledComponent(const GameObject& object) {
    const T* component = object.GetComponent<T>();
    return component && component->enabled() ? component : nullptr;
}

// Walks up to the root, putting each parent's name in front: "Canvas/Menu/Play".
std::string PathOf(const GameObject& object) {
    std::string path = object.name();
    for (const GameObject* up = object.parent(); up != nullptr; up = up->parent()) path = up->name() + "/" + path;
    return path;
}

}  // namespace

void LayoutRecorder::Begin(const Vector2& screenSize, const Vector2& pointsPerPixel) {
    facts_.screen = screenSize;
    facts_.elements.clear();
    facts_.clickAt = nullptr;
    pointsPerPixel_ = pointsPerPixel;
}

int LayoutRecorder::Add(const GameObject& object, const Rect& rect, const std::optional<Rect>& textRect, int parent) {
    const Button* button = EnabledComponent<Button>(object);
    const bool image = EnabledComponent<Image>(object) != nullptr;
    const Text* text = EnabledComponent<Text>(object);
    const bool control = EnabledComponent<MobileDriveButton>(object) != nullptr;
    const bool label = text && textRect;
    // A text counts only with a `textRect`; an object with nothing else gets no index.
    if (!button && !image && !label && !control) return -1;

    LayoutElement e;
    e.object = &object;
    e.path = PathOf(object);
    e.parent = parent;
    e.rect = rect;
    e.catchesPointer = image || button;
    e.hasButton = button != nullptr;
    e.takesClicks = button && button->interactable();
    e.hasImage = image;
    if (label) {
        e.text = text->text();
        e.textRect = *textRect;
    }
    facts_.elements.push_back(std::move(e));
    return int(facts_.elements.size()) - 1;
}

void LayoutRecorder::Finish(std::function<const Button*(const Vector2&)> buttonAt) {
    // The function holds `this`, so it must not be called, even through a copy of the facts, after
    // the recorder is gone.
    facts_.clickAt = [this, buttonAt](const Vector2& at) {
        const Button* button = buttonAt(at);
        return button ? facts_.Find(&button->gameObject()) : -1;
    };
    // Runs last because the hit test needs the whole frame: an element covered by another's button
    // records that button's index instead of its own.
    for (LayoutElement& e : facts_.elements) e.clickAtCentre = facts_.clickAt(e.rect.center());
}

}  // namespace furrow
