#include "platform/render/CanvasLayer.h"

#include "platform/engine/Engine.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"

#include <imgui.h>

#include <algorithm>
#include <cfloat>
#include <cstring>
#include <utility>

namespace furrow {

namespace {

ImU32 ToImColor(const Color& c) { return ImGui::ColorConvertFloat4ToU32(ImVec4(c.r, c.g, c.b, c.a)); }

// How a button's image is tinted in each state.
Color ButtonTint(const Button& button, bool hovered, bool pressed) {
    if (!button.interactable()) return {0.78f, 0.78f, 0.78f, 0.5f};
    if (pressed) return {0.78f, 0.78f, 0.78f, 1};
    if (hovered) return {0.92f, 0.92f, 0.92f, 1};
    return Color::white();
}

// A button without an image of its own still needs something to press.
constexpr Color kPlainButton{0.93f, 0.93f, 0.93f, 1};

template <class T>
T* EnabledComponent(const GameObject& object) {
    T* component = object.GetComponent<T>();
    return component && component->enabled() ? component : nullptr;
}

const char* NextCharacter(const char* p, const char* end) {
    do ++p;
    while (p < end && (static_cast<unsigned char>(*p) & 0xC0) == 0x80);
    return p;
}

// Lines broken to fit the rectangle's width, each centred, the block centred
// vertically.
void DrawLabel(ImDrawList& list, ImFont& font, float size, ImVec2 min, ImVec2 max, ImU32 colour, const std::string& text) {
    const float width = max.x - min.x;
    std::vector<std::pair<const char*, const char*>> lines;
    const char* const end = text.data() + text.size();
    for (const char* paragraph = text.data(); paragraph <= end;) {
        const char* paragraphEnd = static_cast<const char*>(std::memchr(paragraph, '\n', std::size_t(end - paragraph)));
        if (!paragraphEnd) paragraphEnd = end;
        const char* p = paragraph;
        do {
            const char* wrap = font.CalcWordWrapPositionA(size / font.FontSize, p, paragraphEnd, width);
            if (wrap <= p && p < paragraphEnd) wrap = NextCharacter(p, paragraphEnd);
            lines.emplace_back(p, wrap);
            p = wrap;
            while (p < paragraphEnd && *p == ' ') ++p;
        } while (p < paragraphEnd);
        paragraph = paragraphEnd + 1;
    }
    float y = min.y + (max.y - min.y - size * float(lines.size())) * 0.5f;
    for (const auto& [begin, lineEnd] : lines) {
        const float lineWidth = font.CalcTextSizeA(size, FLT_MAX, 0, begin, lineEnd).x;
        list.AddText(&font, size, ImVec2(min.x + (width - lineWidth) * 0.5f, y), colour, begin, lineEnd);
        y += size;
    }
}

} // namespace

void CanvasLayer::Draw(Engine& engine, const Vector2& screenSize, const Vector2& pointsPerPixel, ImFont* labelFont) {
    std::vector<Canvas*> canvases;
    for (Canvas* canvas : engine.FindObjectsOfType<Canvas>())
        if (canvas->enabled()) canvases.push_back(canvas);
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder() < b->sortingOrder(); });

    targets_.clear();
    for (Canvas* canvas : canvases) {
        const float scale = canvas->ScaleFactor(screenSize) * uiScale_;
        const Frame frame{ImGui::GetBackgroundDrawList(), labelFont, screenSize, pointsPerPixel, scale,
                          Rect{0, 0, screenSize.x / scale, screenSize.y / scale}};
        DrawTree(canvas->gameObject(), frame, frame.canvas, true);
    }
    TrackPointer(screenSize, pointsPerPixel);
}

void CanvasLayer::DrawTree(GameObject& object, const Frame& frame, const Rect& parent, bool isCanvasRoot) {
    if (!object.activeInHierarchy()) return;
    // A canvas inside a canvas draws in its own turn, or not at all when disabled.
    if (!isCanvasRoot && object.GetComponent<Canvas>()) return;
    // Laid out as RectTransform::ScreenRect does, top down, with the UI scale
    // in the canvas's units per pixel; the canvas itself fills the screen.
    const RectTransform* layout = object.GetComponent<RectTransform>();
    const Rect own = !layout || isCanvasRoot ? frame.canvas : layout->RectIn(parent);
    if (layout)
        DrawElement(object, frame, {own.x * frame.scale, own.y * frame.scale, own.width * frame.scale, own.height * frame.scale});
    for (Transform* child : object.transform().children()) DrawTree(child->gameObject(), frame, own, false);
}

void CanvasLayer::DrawElement(GameObject& object, const Frame& frame, const Rect& rect) {
    const auto toPoints = [&](float x, float y) {
        return ImVec2(x * frame.pointsPerPixel.x, (frame.screenSize.y - y) * frame.pointsPerPixel.y);
    };
    const ImVec2 min = toPoints(rect.xMin(), rect.yMax());
    const ImVec2 max = toPoints(rect.xMax(), rect.yMin());

    const Button* button = EnabledComponent<Button>(object);
    const Image* image = EnabledComponent<Image>(object);
    const Color tint = button ? ButtonTint(*button, hovered_ == button, pressed_ == button && hovered_ == button)
                              : Color::white();
    if (image) {
        const float fill = image->fillAmount();
        if (fill > 0) frame.list->AddRectFilled(min, ImVec2(min.x + (max.x - min.x) * fill, max.y), ToImColor(image->color() * tint));
    } else if (button) {
        frame.list->AddRectFilled(min, max, ToImColor(kPlainButton * tint), 6 * frame.scale * frame.pointsPerPixel.y);
    }
    if (image || button) targets_.push_back({rect, &object});

    const Text* text = EnabledComponent<Text>(object);
    if (text && !text->text().empty() && frame.font)
        DrawLabel(*frame.list, *frame.font, float(text->fontSize()) * frame.scale * frame.pointsPerPixel.y, min, max,
                  ToImColor(text->color()), text->text());
}

Button* CanvasLayer::ButtonAt(const Vector2& pointer) const {
    for (auto it = targets_.rbegin(); it != targets_.rend(); ++it) {
        if (!it->rect.Contains(pointer)) continue;
        // The topmost target takes the pointer even when no button sits above it.
        for (const GameObject* g = it->object; g; g = g->parent()) {
            if (Button* button = EnabledComponent<Button>(*g)) return button;
            if (g->GetComponent<Canvas>()) break;
        }
        return nullptr;
    }
    return nullptr;
}

void CanvasLayer::TrackPointer(const Vector2& screenSize, const Vector2& pointsPerPixel) {
    const ImGuiIO& io = ImGui::GetIO();
    // An overlay window under the pointer takes it from the canvases.
    const bool available = !io.WantCaptureMouse && ImGui::IsMousePosValid();
    Button* under = nullptr;
    if (available)
        under = ButtonAt({io.MousePos.x / pointsPerPixel.x, screenSize.y - io.MousePos.y / pointsPerPixel.y});
    hovered_ = under;
    if (ImGui::IsMouseClicked(ImGuiMouseButton_Left)) pressed_ = under;
    if (ImGui::IsMouseReleased(ImGuiMouseButton_Left)) {
        if (under && pressed_ == under) clicks_.push_back(pressed_);
        pressed_.reset();
    }
}

int CanvasLayer::DeliverClicks() {
    std::vector<Ref<Button>> clicks = std::move(clicks_);
    clicks_.clear();
    int taken = 0;
    for (const Ref<Button>& click : clicks)
        if (Button* button = click.get(); button && button->Click()) ++taken;
    return taken;
}

} // namespace furrow
