/*
 * Keeps the time at which each screen came up and times its entrance from that. BeginFrame sets
 * last frame's list aside, Progress carries a screen's start time over from it or gives a new one,
 * and EndFrame drops what was not asked for.
 */
#include "platform/render/ScreenTransitions.h"

#include <algorithm>
#include <cmath>
#include <imgui.h>

namespace furrow {

void ScreenTransitions::BeginFrame(double now) {
    // A screen that came up while nothing was drawn is simply there: nobody saw it enter.
    unseen_ = drawnBefore_ && now - lastFrame_ > kSeconds;
    drawnBefore_ = true;
    lastFrame_ = now;
    now_ = now;
    moving_ = false;
    before_.swap(shown_);
    shown_.clear();
}

float ScreenTransitions::Progress(ObjectId screen) {
    for (const auto& [id, since] : shown_)
        if (id == screen) return float(std::min(1.0, (now_ - since) / kSeconds));
    auto it = std::find_if(before_.begin(), before_.end(), [&](const auto& entry) { return entry.first == screen; });
    // After a gap, a new screen starts kSeconds in the past, so its progress is 1 at once.
    const double since = it != before_.end() ? it->second : unseen_ ? now_ - kSeconds : now_;
    shown_.push_back({screen, since});
    const float progress = float(std::clamp((now_ - since) / kSeconds, 0.0, 1.0));
    if (progress < 1) moving_ = true;
    return progress;
}

void ScreenTransitions::EndFrame() { before_.clear(); }

void ScreenTransitions::Apply(ImDrawList& list, int from, float progress, float rise) {
    if (progress >= 1) return;
    // Halfway in time this gives 1 - 0.5^3 = 0.875, leaving an eighth of the rise.
    const float eased = 1 - std::pow(1 - progress, 3.0f);
    const float drop = rise * (1 - eased);
    for (int i = from; i < list.VtxBuffer.Size; ++i) {
        ImDrawVert& v = list.VtxBuffer[i];
        v.pos.y += drop;
        const ImU32 alpha = (v.col >> IM_COL32_A_SHIFT) & 0xFF;
        v.col = (v.col & ~IM_COL32_A_MASK) | (ImU32(float(alpha) * eased + 0.5f) << IM_COL32_A_SHIFT);
    }
}

}  // namespace furrow
