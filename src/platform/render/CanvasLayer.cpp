#include "platform/render/CanvasLayer.h"

#include "platform/engine/Engine.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/minimap/RadarMinimap.h"
#include "platform/render/LabelLines.h"
#include "platform/vehicles/MobileDriveButton.h"

#include <algorithm>
#include <imgui.h>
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
// A drive control darkens while it is held.
constexpr Color kHeldControl{0.6f, 0.6f, 0.6f, 1};
// The radar's blips, in radar units (its `radius` spans the rectangle's half).
constexpr float kBlipRadius = 6, kEdgeBlipRadius = 4, kArrowLength = 14;

template <class T>
T* EnabledComponent(const GameObject& object) {
    T* component = object.GetComponent<T>();
    return component && component->enabled() ? component : nullptr;
}

// Lines broken to fit the rectangle's width, each centred, the block centred
// vertically.
void DrawLabel(ImDrawList& list, ImFont& font, float size, ImVec2 min, ImVec2 max, ImU32 colour,
               const std::string& text) {
    const float width = max.x - min.x;
    const std::vector<LabelLine> lines = BreakLabel(font, size, width, text);
    float y = min.y + (max.y - min.y - size * float(lines.size())) * 0.5f;
    for (const LabelLine& line : lines) {
        list.AddText(&font, size, ImVec2(min.x + (width - line.width) * 0.5f, y), colour, line.begin, line.end);
        y += size;
    }
}

}  // namespace

void CanvasLayer::Draw(Engine& engine, const Vector2& screenSize, const Vector2& pointsPerPixel, ImFont* labelFont) {
    std::vector<Canvas*> canvases;
    for (Canvas* canvas : engine.FindObjectsOfType<Canvas>())
        if (canvas->enabled()) canvases.push_back(canvas);
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder() < b->sortingOrder(); });

    targets_.clear();
    if (recordLayout_) layout_.Begin(screenSize, pointsPerPixel);
    for (Canvas* canvas : canvases) {
        const float scale = canvas->ScaleFactor(screenSize) * uiScale_;
        const Frame frame{ImGui::GetBackgroundDrawList(),
                          labelFont,
                          screenSize,
                          pointsPerPixel,
                          scale,
                          Rect{0, 0, screenSize.x / scale, screenSize.y / scale}};
        layoutParent_ = -1;
        DrawTree(canvas->gameObject(), frame, frame.canvas, true);
    }
    TrackPointers(screenSize, pointsPerPixel);
    if (recordLayout_) layout_.Finish([this](const Vector2& at) { return ButtonAt(at); });
}

void CanvasLayer::DrawTree(GameObject& object, const Frame& frame, const Rect& parent, bool isCanvasRoot) {
    if (!object.activeInHierarchy()) return;
    // A canvas inside a canvas draws in its own turn, or not at all when disabled.
    if (!isCanvasRoot && object.GetComponent<Canvas>()) return;
    // Laid out as RectTransform::ScreenRect does, top down, with the UI scale
    // in the canvas's units per pixel; the canvas itself fills the screen.
    const RectTransform* layout = object.GetComponent<RectTransform>();
    const Rect own = !layout || isCanvasRoot ? frame.canvas : layout->RectIn(parent);
    const int outer = layoutParent_;
    if (layout) {
        const Rect pixels{own.x * frame.scale, own.y * frame.scale, own.width * frame.scale, own.height * frame.scale};
        DrawElement(object, frame, pixels);
        if (recordLayout_) {
            const Text* text = object.GetComponent<Text>();
            const float points = text ? float(text->fontSize()) * frame.scale * frame.pointsPerPixel.y : 0;
            if (const int recorded = layout_.Add(object, pixels, frame.font, points, outer); recorded >= 0)
                layoutParent_ = recorded;
        }
    }
    for (Transform* child : object.transform().children()) DrawTree(child->gameObject(), frame, own, false);
    layoutParent_ = outer;
}

void CanvasLayer::DrawElement(GameObject& object, const Frame& frame, const Rect& rect) {
    const auto toPoints = [&](float x, float y) {
        return ImVec2(x * frame.pointsPerPixel.x, (frame.screenSize.y - y) * frame.pointsPerPixel.y);
    };
    const ImVec2 min = toPoints(rect.xMin(), rect.yMax());
    const ImVec2 max = toPoints(rect.xMax(), rect.yMin());

    const Button* button = EnabledComponent<Button>(object);
    const Image* image = EnabledComponent<Image>(object);
    const MobileDriveButton* control = EnabledComponent<MobileDriveButton>(object);
    Color tint = button ? ButtonTint(*button, hovered_ == button, Pressing(*button)) : Color::white();
    if (control && control->pressed()) tint = kHeldControl;
    if (image) {
        const float fill = image->fillAmount();
        if (fill > 0)
            frame.list->AddRectFilled(min, ImVec2(min.x + (max.x - min.x) * fill, max.y),
                                      ToImColor(image->color() * tint));
    } else if (button) {
        frame.list->AddRectFilled(min, max, ToImColor(kPlainButton * tint), 6 * frame.scale * frame.pointsPerPixel.y);
    }
    if (image || button) targets_.push_back({rect, &object});
    if (const RadarMinimap* radar = EnabledComponent<RadarMinimap>(object)) DrawBlips(*radar, min, max, frame);

    const Text* text = EnabledComponent<Text>(object);
    if (text && !text->text().empty() && frame.font)
        DrawLabel(*frame.list, *frame.font, float(text->fontSize()) * frame.scale * frame.pointsPerPixel.y, min, max,
                  ToImColor(text->color()), text->text());
}

// The player's machine is an arrow at the centre pointing up (its heading);
// every marker is a dot, smaller where it waits on the rim out of range.
void CanvasLayer::DrawBlips(const RadarMinimap& radar, ImVec2 min, ImVec2 max, const Frame& frame) {
    if (radar.radius <= 0) return;
    const ImVec2 centre((min.x + max.x) * 0.5f, (min.y + max.y) * 0.5f);
    const float unit = std::min(max.x - min.x, max.y - min.y) * 0.5f / radar.radius;
    ImDrawList& list = *frame.list;
    list.PushClipRect(min, max, true);
    for (const RadarBlip& blip : radar.Blips()) {
        const ImVec2 at(centre.x + blip.position.x * unit, centre.y - blip.position.y * unit);
        list.AddCircleFilled(at, (blip.onEdge ? kEdgeBlipRadius : kBlipRadius) * unit, ToImColor(blip.color));
    }
    if (radar.player) {
        const float a = kArrowLength * unit;
        list.AddTriangleFilled(ImVec2(centre.x, centre.y - a), ImVec2(centre.x + a * 0.6f, centre.y + a * 0.6f),
                               ImVec2(centre.x - a * 0.6f, centre.y + a * 0.6f), ToImColor(Color::white()));
    }
    list.PopClipRect();
}

void CanvasLayer::Forget() {
    targets_.clear();
    fingers_.clear();
    hovered_.reset();
    pressed_.clear();
    held_.clear();
    inputs_.clear();
}

const GameObject* CanvasLayer::TargetAt(const Vector2& pointer) const {
    for (auto it = targets_.rbegin(); it != targets_.rend(); ++it)
        if (it->rect.Contains(pointer)) return it->object;
    return nullptr;
}

bool CanvasLayer::Pressing(const Button& button) const {
    for (const auto& [pointer, pressed] : pressed_)
        if (pressed == &button) return true;
    return false;
}

namespace {

// The topmost target takes the pointer even when no button (or control) sits
// above it within its canvas.
template <class T>
T* UnderPointer(const GameObject* target) {
    for (const GameObject* g = target; g; g = g->parent()) {
        if (T* found = EnabledComponent<T>(*g)) return found;
        if (g->GetComponent<Canvas>()) break;
    }
    return nullptr;
}

}  // namespace

Button* CanvasLayer::ButtonAt(const Vector2& pointer) const { return UnderPointer<Button>(TargetAt(pointer)); }

void CanvasLayer::TrackPointers(const Vector2& screenSize, const Vector2& pointsPerPixel) {
    const ImGuiIO& io = ImGui::GetIO();
    std::vector<Pointer> pointers = std::move(fingers_);
    fingers_.clear();
    // An overlay window under the mouse takes it from the canvases.
    hovered_.reset();
    if (!io.WantCaptureMouse && ImGui::IsMousePosValid()) {
        const Vector2 at{io.MousePos.x / pointsPerPixel.x, screenSize.y - io.MousePos.y / pointsPerPixel.y};
        hovered_ = ButtonAt(at);
        const bool pressed = ImGui::IsMouseClicked(ImGuiMouseButton_Left);
        const bool released = ImGui::IsMouseReleased(ImGuiMouseButton_Left);
        if (pressed || released || ImGui::IsMouseDown(ImGuiMouseButton_Left))
            pointers.push_back({kMouse, at, pressed, released});
    }

    std::vector<Ref<MobileDriveButton>> held;
    for (const Pointer& pointer : pointers) {
        const GameObject* target = TargetAt(pointer.position);
        Button* button = ButtonAt(pointer.position);
        if (pointer.pressed) {
            inputs_.push_back(CanvasInput{});  // a press anywhere
            pressed_[pointer.id] = button;
        }
        if (pointer.released) {
            const auto down = pressed_.find(pointer.id);
            if (down != pressed_.end()) {
                if (button && down->second == button) inputs_.push_back({CanvasInput::Kind::Tap, {}, button, true});
                pressed_.erase(down);
            }
            continue;
        }
        MobileDriveButton* control = UnderPointer<MobileDriveButton>(target);
        if (control && std::find(held.begin(), held.end(), control) == held.end()) held.emplace_back(control);
    }
    for (const Ref<MobileDriveButton>& control : held)
        if (std::find(held_.begin(), held_.end(), control) == held_.end())
            inputs_.push_back({CanvasInput::Kind::Control, control, {}, true});
    for (const Ref<MobileDriveButton>& control : held_)
        if (control && std::find(held.begin(), held.end(), control) == held.end())
            inputs_.push_back({CanvasInput::Kind::Control, control, {}, false});
    held_ = std::move(held);
}

int CanvasLayer::DeliverInputs() {
    std::vector<CanvasInput> inputs = std::move(inputs_);
    inputs_.clear();
    int taps = 0;
    for (const CanvasInput& input : inputs) {
        const Button* button = input.kind == CanvasInput::Kind::Tap ? input.button.get() : nullptr;
        taps += button != nullptr && button->clickable();
        if (listener_) listener_(input);
        else input.Apply();
    }
    return taps;
}

}  // namespace furrow
