#include "core/BackKey.h"

#include "platform/engine/Engine.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/reflection/TypeBuilder.h"
#include "platform/engine/services/Application.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace furrow {

namespace {

// The frame whose Escape was already handled: every BackKey looks at the key,
// and only the first to see it acts.
struct BackKeyFrame {
    std::int64_t handled = -1;
};

void Walk(const GameObject& object, std::unordered_map<const GameObject*, long>& order, long& next) {
    order[&object] = next++;
    for (const Transform* child : object.transform().children()) Walk(child->gameObject(), order, next);
}

}  // namespace

BackKey* BackKey::Topmost(Engine& engine) {
    std::vector<BackKey*> shown = engine.FindObjectsOfType<BackKey>();
    shown.erase(std::remove_if(shown.begin(), shown.end(), [](const BackKey* k) { return !k->enabled(); }),
                shown.end());
    if (shown.empty()) return nullptr;

    // The drawing walk of the window: canvases by sorting order, each tree top down.
    std::vector<Canvas*> canvases = engine.FindObjectsOfType<Canvas>();
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder() < b->sortingOrder(); });
    std::unordered_map<const GameObject*, long> order;
    long next = 0;
    for (const Canvas* canvas : canvases) Walk(canvas->gameObject(), order, next);

    auto rank = [&](const BackKey* key) {
        const auto found = order.find(&key->gameObject());
        return found == order.end() ? -1L : found->second;
    };
    // Among equals (outside every canvas) the one created last.
    BackKey* top = shown.front();
    for (BackKey* key : shown)
        if (rank(key) >= rank(top)) top = key;
    return top;
}

void BackKey::GoBack(Engine& engine) {
    if (BackKey* top = Topmost(engine))
        if (Button* pressed = top->button.get()) pressed->Click();
}

void BackKey::Update() {
    if (!engine().input().GetKeyDown(KeyCode::Escape)) return;
    const RuntimePlatform platform = engine().Service<Application>().platform();
    if (platform == RuntimePlatform::Android || platform == RuntimePlatform::WindowsEditor) return;
    BackKeyFrame& frame = engine().Service<BackKeyFrame>();
    if (frame.handled == time().frameCount) return;
    frame.handled = time().frameCount;
    GoBack(engine());
}

FURROW_REGISTER(BackKey, [](auto& t) { t.Field("button", &BackKey::button); });

}  // namespace furrow
