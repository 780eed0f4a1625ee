#pragma once

#include "platform/engine/ui/LayoutFacts.h"

#include <functional>
#include <optional>

namespace furrow {

class Button;

// Writes down what the canvases draw in a frame, element by element as they
// are drawn, with the room each label's lines take in the font and size in use.
class LayoutRecorder {
public:
    void Begin(const Vector2& screenSize, const Vector2& pointsPerPixel);
    // An element laid out at `rect` (pixels, origin bottom left) under the
    // element `parent` returned; `textRect`: where its label's lines were
    // drawn. -1 when it draws nothing of its own.
    int Add(const GameObject& object, const Rect& rect, const std::optional<Rect>& textRect, int parent);
    // Once the frame's hit test is in place: `buttonAt` is it.
    void Finish(std::function<const Button*(const Vector2&)> buttonAt);

    const LayoutFacts& facts() const { return facts_; }

private:
    LayoutFacts facts_;
    Vector2 pointsPerPixel_{1, 1};
};

}  // namespace furrow
