#pragma once

#include <string>
#include <vector>

namespace furrow {

// The frame times and draw calls of a benchmark run, and their summary.
class FrameStats {
public:
    void Add(double seconds, int sceneDrawCalls, int uiDrawCalls);
    // Nearest-rank percentile of the frame times, in milliseconds; 0 with no frames.
    double PercentileMs(double percent) const;
    // A few lines: frames, p50 / p95 / p99 / worst frame time, fps at p50, and
    // the draw calls of a frame (scene and UI) on average and at most.
    std::string Report() const;

private:
    std::vector<double> seconds_;
    std::vector<int> sceneCalls_;
    std::vector<int> uiCalls_;
};

}  // namespace furrow
