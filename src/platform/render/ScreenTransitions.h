#pragma once

#include "platform/engine/core/ObjectId.h"

#include <utility>
#include <vector>

struct ImDrawList;

namespace furrow {

// Screens (the panels of a canvas, its dialogs) glide in when they appear:
// they fade up from clear and rise the last few units into place, easing out,
// over a moment of the game's real time. Only how they are drawn moves: they
// are hit and laid out where they come to rest from their first frame.
class ScreenTransitions {
public:
    static constexpr double kSeconds = 0.25;

    // At the start of each frame of canvases drawn.
    void BeginFrame(double now);
    // How far the screen's entrance has come, 0..1 (1 once it has settled);
    // the screen counts as shown this frame.
    float Progress(ObjectId screen);
    // After the frame: a screen not shown in it enters anew when it is next shown.
    void EndFrame();
    // Some screen is still on its way in: the next frame looks different.
    bool moving() const { return moving_; }

    // Fades and lowers what was drawn into `list` from vertex `from` on, for
    // a screen `progress` of the way in; `rise` is how far below it starts, in points.
    static void Apply(ImDrawList& list, int from, float progress, float rise);

private:
    double now_ = 0;
    double lastFrame_ = 0;
    bool drawnBefore_ = false;
    bool unseen_ = false;  // this frame comes after a gap without frames
    bool moving_ = false;
    std::vector<std::pair<ObjectId, double>> shown_;  // since when each screen is up
    std::vector<std::pair<ObjectId, double>> before_;
};

}  // namespace furrow
