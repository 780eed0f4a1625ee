#include "platform/render/LayoutRecorder.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/render/LabelLines.h"
#include "platform/vehicles/MobileDriveButton.h"

#include <algorithm>

namespace furrow {

namespace {

template <class T>
const T* EnabledComponent(const GameObject& object) {
    const T* component = object.GetComponent<T>();
    return component && component->enabled() ? component : nullptr;
}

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

int LayoutRecorder::Add(const GameObject& object, const Rect& rect, ImFont* font, float fontPoints, int parent) {
    const Button* button = EnabledComponent<Button>(object);
    const bool image = EnabledComponent<Image>(object) != nullptr;
    const Text* text = EnabledComponent<Text>(object);
    const bool control = EnabledComponent<MobileDriveButton>(object) != nullptr;
    const bool label = text && !text->text().empty() && font;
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
        // Laid out as the window draws it: lines centred one under the other,
        // the block centred in the rectangle.
        e.text = text->text();
        const std::vector<LabelLine> lines = BreakLabel(*font, fontPoints, rect.width * pointsPerPixel_.x, e.text);
        float widest = 0;
        for (const LabelLine& line : lines) widest = std::max(widest, line.width);
        const float width = widest / pointsPerPixel_.x;
        const float height = fontPoints * float(lines.size()) / pointsPerPixel_.y;
        const Vector2 centre = rect.center();
        e.textRect = {centre.x - width * 0.5f, centre.y - height * 0.5f, width, height};
    }
    facts_.elements.push_back(std::move(e));
    return int(facts_.elements.size()) - 1;
}

void LayoutRecorder::Finish(std::function<const Button*(const Vector2&)> buttonAt) {
    facts_.clickAt = [this, buttonAt](const Vector2& at) {
        const Button* button = buttonAt(at);
        return button ? facts_.Find(&button->gameObject()) : -1;
    };
    for (LayoutElement& e : facts_.elements) e.clickAtCentre = facts_.clickAt(e.rect.center());
}

}  // namespace furrow
