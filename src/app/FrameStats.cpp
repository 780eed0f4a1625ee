#include "app/FrameStats.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numeric>

namespace furrow {

namespace {

double Mean(const std::vector<int>& values) {
    return double(std::accumulate(values.begin(), values.end(), 0LL)) / double(values.size());
}

}  // namespace

void FrameStats::Add(double seconds, int sceneDrawCalls, int uiDrawCalls) {
    seconds_.push_back(seconds);
    sceneCalls_.push_back(sceneDrawCalls);
    uiCalls_.push_back(uiDrawCalls);
}

double FrameStats::PercentileMs(double percent) const {
    if (seconds_.empty()) return 0;
    std::vector<double> sorted = seconds_;
    std::sort(sorted.begin(), sorted.end());
    const auto rank = std::size_t(std::ceil(percent / 100 * double(sorted.size())));
    return sorted[std::clamp<std::size_t>(rank, 1, sorted.size()) - 1] * 1000;
}

std::string FrameStats::Report() const {
    if (seconds_.empty()) return "bench: no frames were rendered\n";
    char text[512];
    std::snprintf(text, sizeof text,
                  "bench: %zu frames\n"
                  "frame time: p50 %.2f ms, p95 %.2f ms, p99 %.2f ms, worst %.2f ms (%.0f fps at p50)\n"
                  "draw calls a frame: scene %.1f on average (at most %d), UI %.1f (at most %d)\n",
                  seconds_.size(), PercentileMs(50), PercentileMs(95), PercentileMs(99), PercentileMs(100),
                  1000 / PercentileMs(50), Mean(sceneCalls_), *std::max_element(sceneCalls_.begin(), sceneCalls_.end()),
                  Mean(uiCalls_), *std::max_element(uiCalls_.begin(), uiCalls_.end()));
    return text;
}

}  // namespace furrow
