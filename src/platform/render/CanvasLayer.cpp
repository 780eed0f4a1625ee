#include "platform/render/CanvasLayer.h"

#include "platform/engine/Engine.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/ModalPanel.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/minimap/RadarMinimap.h"
#include "platform/render/ButtonStyle.h"
#include "platform/render/CanvasFit.h"
#include "platform/render/LabelLines.h"
#include "platform/render/UiPalette.h"
#include "platform/render/VectorIcons.h"
#include "platform/vehicles/MobileDriveButton.h"

#include <algorithm>
#include <cfloat>
#include <cstring>
#include <imgui.h>
#include <optional>
#include <utility>

namespace furrow {

namespace {

// A button without an image of its own still needs something to press.
constexpr Color kPlainButton{0.93f, 0.93f, 0.93f, 1};
// What a modal panel lays over everything under it.
constexpr ImU32 kModalDim = UiPalette::kDim;
// Canvas units a screen rises into place as it appears.
constexpr float kScreenRise = 18;
// Icons on a light face are dark, on any other face white.
constexpr ImU32 kDarkInk = IM_COL32(30, 30, 30, 255);
constexpr ImU32 kLightInk = IM_COL32(255, 255, 255, 255);
constexpr float kLightFace = 0.62f;
// The radar's blips, in radar units (its `radius` spans the rectangle's half).
constexpr float kBlipRadius = 6, kEdgeBlipRadius = 4, kArrowLength = 14;

float Luminance(const Color& c) { return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b; }

template <class T>
T* EnabledComponent(const GameObject& object) {
    T* component = object.GetComponent<T>();
    return component && component->enabled() ? component : nullptr;
}

// Whether a button's own label or one of its children's says anything: its
// icon then goes beside the words instead of in the middle.
bool HasLabel(const GameObject& object) {
    const auto says = [](const GameObject& g) {
        const Text* text = EnabledComponent<Text>(g);
        return g.activeInHierarchy() && text && !text->text().empty();
    };
    if (says(object)) return true;
    for (const Transform* child : object.transform().children())
        if (says(child->gameObject())) return true;
    return false;
}

// The widest word of the text at that size.
float WidestWord(ImFont& font, float size, const std::string& text) {
    float widest = 0;
    const char* const end = text.data() + text.size();
    for (const char* word = text.data(); word < end;) {
        const char* wordEnd = word;
        while (wordEnd < end && *wordEnd != ' ' && *wordEnd != '\n') ++wordEnd;
        widest = std::max(widest, font.CalcTextSizeA(size, FLT_MAX, 0, word, wordEnd).x);
        word = wordEnd + 1;
    }
    return widest;
}

// Lines broken to fit the rectangle's width, each centred, the block centred
// vertically. A word wider than the rectangle shrinks the label (down to a
// limit) rather than breaking in two; light letters get a dark shadow so they
// read on any ground. Returns the points its lines cover (min, max).
std::pair<ImVec2, ImVec2> DrawLabel(ImDrawList& list, ImFont& font, float size, ImVec2 min, ImVec2 max,
                                    const Color& colour, const std::string& text) {
    constexpr float kSmallestShrink = 0.6f;
    const float width = max.x - min.x;
    if (const float widest = WidestWord(font, size, text); widest > width && widest > 0)
        size *= std::max(kSmallestShrink, width / widest);
    const std::vector<LabelLine> lines = BreakLabel(font, size, width, text);
    const bool light = Luminance(colour) > 0.5f;
    const float shadow = std::max(1.0f, size / 18);
    const float top = min.y + (max.y - min.y - size * float(lines.size())) * 0.5f;
    float y = top, widestLine = 0;
    for (const LabelLine& line : lines) {
        const ImVec2 at(min.x + (width - line.width) * 0.5f, y);
        if (light)
            list.AddText(&font, size, ImVec2(at.x + shadow, at.y + shadow), ToImColor(Color{0, 0, 0, 0.55f * colour.a}),
                         line.begin, line.end);
        list.AddText(&font, size, at, ToImColor(colour), line.begin, line.end);
        widestLine = std::max(widestLine, line.width);
        y += size;
    }
    const float centre = (min.x + max.x) * 0.5f;
    return {ImVec2(centre - widestLine * 0.5f, top), ImVec2(centre + widestLine * 0.5f, y)};
}

}  // namespace

void CanvasLayer::Draw(Engine& engine, const Vector2& screenSize, const Vector2& pointsPerPixel, ImFont* labelFont) {
    targets_.clear();
    transitions_.BeginFrame(engine.time().unscaledTime);
    if (recordLayout_) layout_.Begin(screenSize, pointsPerPixel);
    for (Canvas* canvas : CanvasesInDrawOrder(engine)) {
        const float scale = FittedCanvasScale(*canvas, screenSize, uiScale_);
        const Frame frame{ImGui::GetBackgroundDrawList(),
                          labelFont,
                          screenSize,
                          pointsPerPixel,
                          scale,
                          Rect{0, 0, screenSize.x / scale, screenSize.y / scale},
                          -FLT_MAX,
                          0};
        layoutParent_ = -1;
        DrawTree(canvas->gameObject(), frame, frame.canvas, true);
        // Modal panels go over the rest of their canvas, one over the other in
        // the order they come (a modal inside a modal after it).
        for (std::size_t i = 0; i < raised_.size(); ++i) {
            const Raised raised = raised_[i];  // a copy: drawing it may raise more
            layoutParent_ = raised.layoutParent;
            if (GameObject* modal = raised.object.get()) DrawTree(*modal, raised.frame, raised.parent, false, true);
        }
        raised_.clear();
    }
    transitions_.EndFrame();
    TrackPointers(screenSize, pointsPerPixel);
    FollowFocus(screenSize, pointsPerPixel);
    if (recordLayout_) layout_.Finish([this](const Vector2& at) { return ButtonAt(at); });
}

void CanvasLayer::DrawTree(GameObject& object, const Frame& frame, const Rect& parent, bool isCanvasRoot, bool raised) {
    if (!object.activeInHierarchy()) return;
    // A canvas inside a canvas draws in its own turn, or not at all when disabled.
    if (!isCanvasRoot && object.GetComponent<Canvas>()) return;
    const bool modal = EnabledComponent<ModalPanel>(object) != nullptr;
    if (modal && !raised && !isCanvasRoot) {
        raised_.push_back({&object, frame, parent, layoutParent_});
        return;
    }
    // Laid out as RectTransform::ScreenRect does, top down, with the UI scale
    // in the canvas's units per pixel; the canvas itself fills the screen.
    const RectTransform* layout = object.GetComponent<RectTransform>();
    const Rect own = !layout || isCanvasRoot ? frame.canvas : layout->RectIn(parent);
    // A canvas's panels and its dialogs are its screens.
    const bool screen = raised || depth_ == 1;
    const int firstVertex = frame.list->VtxBuffer.Size;
    if (modal) {
        const ImVec2 whole(frame.screenSize.x * frame.pointsPerPixel.x, frame.screenSize.y * frame.pointsPerPixel.y);
        frame.list->AddRectFilled(ImVec2(0, 0), whole, kModalDim);
        targets_.push_back({Rect{0, 0, frame.screenSize.x, frame.screenSize.y}, &object, true});
    }
    Frame inside = frame;
    const int outer = layoutParent_;
    if (layout) {
        const Rect pixels{own.x * frame.scale, own.y * frame.scale, own.width * frame.scale, own.height * frame.scale};
        const std::optional<Rect> textRect = DrawElement(object, inside, pixels);
        if (recordLayout_)
            if (const int recorded = layout_.Add(object, pixels, textRect, outer); recorded >= 0)
                layoutParent_ = recorded;
    }
    const int depth = depth_;
    depth_ = isCanvasRoot ? 1 : raised ? 2 : depth + 1;
    for (Transform* child : object.transform().children()) DrawTree(child->gameObject(), inside, own, false);
    depth_ = depth;
    layoutParent_ = outer;
    if (screen)
        ScreenTransitions::Apply(*frame.list, firstVertex, transitions_.Progress(object.id()),
                                 kScreenRise * frame.scale * frame.pointsPerPixel.y);
}

// `frame` comes back with what the element's children must keep to: a button
// with an icon keeps their labels right of it, and sinks them when pressed.
// Returns where its label's lines lie (pixels), when it has one.
std::optional<Rect> CanvasLayer::DrawElement(GameObject& object, Frame& frame, const Rect& rect) {
    const auto toPoints = [&](float x, float y) {
        return ImVec2(x * frame.pointsPerPixel.x, (frame.screenSize.y - y) * frame.pointsPerPixel.y);
    };
    const ImVec2 min = toPoints(rect.xMin(), rect.yMax());
    const ImVec2 max = toPoints(rect.xMax(), rect.yMin());
    const float unit = frame.scale * frame.pointsPerPixel.y;  // points per canvas unit

    const Button* button = EnabledComponent<Button>(object);
    const Image* image = EnabledComponent<Image>(object);
    const MobileDriveButton* control = EnabledComponent<MobileDriveButton>(object);
    const bool icon = image && IsIconName(image->sprite());
    float labelLeft = frame.labelLeft, labelSink = frame.labelSink;
    if (button || control) {
        const ButtonLook look{button && hovered_ == button && button->interactable(),
                              (button && Pressing(*button)) || (control && control->pressed()),
                              button && button->toggled(), button && !button->interactable()};
        const Color face = image ? image->color() : kPlainButton;
        const float height = max.y - min.y, width = max.x - min.x;
        const bool beside = icon && HasLabel(object) && width >= height * 1.5f;
        DrawButtonFace(*frame.list, min, max, face, look, unit, [&](float sink) {
            if (!icon) return;
            const ImVec2 centre(beside ? min.x + height * 0.5f : (min.x + max.x) * 0.5f, (min.y + max.y) * 0.5f + sink);
            DrawIcon(*frame.list, image->sprite(), centre, std::min(height, width) * 0.62f,
                     Luminance(face) > kLightFace ? kDarkInk : kLightInk, false);
        });
        labelSink = ButtonSink(look, unit);
        if (beside) labelLeft = min.x + height * 0.85f;
    } else if (icon) {
        DrawIcon(*frame.list, image->sprite(), ImVec2((min.x + max.x) * 0.5f, (min.y + max.y) * 0.5f),
                 std::min(max.x - min.x, max.y - min.y), ToImColor(image->color()));
    } else if (image && image->fillAmount() > 0) {
        const bool fillsScreen = rect.width >= frame.screenSize.x - 1 && rect.height >= frame.screenSize.y - 1;
        DrawPanel(*frame.list, min, ImVec2(min.x + (max.x - min.x) * image->fillAmount(), max.y),
                  ToImColor(image->color()), unit, !fillsScreen);
    }
    if (image || button) targets_.push_back({rect, &object});
    if (const RadarMinimap* radar = EnabledComponent<RadarMinimap>(object)) DrawBlips(*radar, min, max, frame);

    frame.labelLeft = labelLeft;
    frame.labelSink = labelSink;
    const Text* text = EnabledComponent<Text>(object);
    if (!text || text->text().empty() || !frame.font) return std::nullopt;
    const ImVec2 labelMin(std::max(min.x, labelLeft), min.y + labelSink);
    const auto [from, to] =
        DrawLabel(*frame.list, *frame.font, float(text->fontSize()) * unit, labelMin,
                  ImVec2(std::max(max.x, labelMin.x), max.y + labelSink), text->color(), text->text());
    // Back from points (origin top left) to pixels (origin bottom left).
    const float x = from.x / frame.pointsPerPixel.x, width = (to.x - from.x) / frame.pointsPerPixel.x;
    const float height = (to.y - from.y) / frame.pointsPerPixel.y;
    return Rect{x, frame.screenSize.y - to.y / frame.pointsPerPixel.y, width, height};
}

// The areas (fields, worked strips, roads) lie under everything; the player's
// machine is an arrow at the centre pointing up (its heading); every marker is
// a dot, smaller where it waits on the rim out of range.
void CanvasLayer::DrawBlips(const RadarMinimap& radar, ImVec2 min, ImVec2 max, const Frame& frame) {
    if (radar.radius <= 0) return;
    const ImVec2 centre((min.x + max.x) * 0.5f, (min.y + max.y) * 0.5f);
    const float unit = std::min(max.x - min.x, max.y - min.y) * 0.5f / radar.radius;
    ImDrawList& list = *frame.list;
    list.PushClipRect(min, max, true);
    for (const RadarArea& area : radar.Areas()) {
        ImVec2 points[4];
        for (int i = 0; i < 4; ++i)
            points[i] = ImVec2(centre.x + area.corners[i].x * unit, centre.y - area.corners[i].y * unit);
        if (area.filled) list.AddConvexPolyFilled(points, 4, ToImColor(area.color));
        else list.AddPolyline(points, 4, ToImColor(area.color), ImDrawFlags_Closed, 2 * unit);
    }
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
    focus_.Forget();
}

const GameObject* CanvasLayer::TargetAt(const Vector2& pointer) const {
    for (auto it = targets_.rbegin(); it != targets_.rend(); ++it)
        if (it->rect.Contains(pointer)) return it->modal ? nullptr : it->object;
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

// The buttons the keys can reach are those no modal panel covers; while the
// drive controls are up and no dialog is, the arrows drive instead.
void CanvasLayer::FollowFocus(const Vector2& screenSize, const Vector2& pointsPerPixel) {
    std::vector<FocusNavigation::Candidate> candidates;
    bool driving = false, dialog = false;
    for (const Target& target : targets_) {
        if (target.modal) {
            candidates.clear();
            driving = false;
            dialog = true;
            continue;
        }
        driving = driving || EnabledComponent<MobileDriveButton>(*target.object);
        Button* button = EnabledComponent<Button>(*target.object);
        if (button && button->clickable()) candidates.push_back({target.rect, button});
    }
    if (driving && !dialog) {
        focus_.Drop();
        return;
    }
    if (Button* tapped = focus_.Follow(candidates)) inputs_.push_back({CanvasInput::Kind::Tap, {}, tapped, true});
    const Button* shown = focus_.shown();
    for (const auto& candidate : candidates) {
        if (candidate.button != shown) continue;
        const Rect& r = candidate.rect;
        const ImVec2 min(r.xMin() * pointsPerPixel.x, (screenSize.y - r.yMax()) * pointsPerPixel.y);
        const ImVec2 max(r.xMax() * pointsPerPixel.x, (screenSize.y - r.yMin()) * pointsPerPixel.y);
        DrawFocusRing(*ImGui::GetBackgroundDrawList(), min, max, std::min(max.y - min.y, max.x - min.x) / 90,
                      ImGui::GetTime());
    }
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
