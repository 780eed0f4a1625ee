#pragma once

#include <string>
#include <vector>

namespace furrow {

// The frame times and draw calls of a benchmark run, and their summary.
class FrameStats {
public:
    void Add(double seconds, int sceneDrawCalls, int uiDrawCalls);
    // The frame added next is the first of scene `name`.
    void MarkScene(std::string name);
    // Nearest-rank percentile of the frame times, in milliseconds; 0 with no frames.
    double PercentileMs(double percent) const;
    // A few lines: frames, p50 / p95 / p99 / worst frame time, fps at p50, and
    // the draw calls of a frame (scene and UI) on average and at most.
    std::string Report() const;
    // An SVG picture of every frame's time, the 16.7 ms line of 60 fps and a
    // mark where each scene began, so a person sees a hitch and its place.
    std::string Plot() const;

private:
    std::vector<double> seconds_;
    std::vector<int> sceneCalls_;
    std::vector<int> uiCalls_;
    struct SceneMark {
        std::size_t frame;
        std::string name;
    };
    std::vector<SceneMark> scenes_;
};

}  // namespace furrow
