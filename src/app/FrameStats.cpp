/*
 * Gathers per-frame samples during a benchmark run and turns them into a text summary or an SVG
 * chart once it is over. Samples lie in parallel vectors, one entry a frame, while scene marks
 * refer to frames by index, so a mark has to be made before the first frame of its scene is added.
 * Both outputs take their percentiles from the same helper, which works on a sorted copy and
 * leaves the samples in the order they were run. Times are stored in seconds and become
 * milliseconds only on the way out.
 */
#include "app/FrameStats.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numeric>
#include <sstream>

namespace furrow {

namespace {

// Divides by the size, so the list must not be empty; Report returns early in that case. The 0LL
// start value makes the sum a long long, so a long run does not overflow int.
double Mean(const std::vector<int>& values) {
    return double(std::accumulate(values.begin(), values.end(), 0LL)) / double(values.size());
}

// Text inside an SVG element: a scene name may hold any character.
std::string Escaped(const std::string& text) {
    // One pass over the input, so the ampersand of an entity just written is not escaped a second
    // time.
    std::string out;
    for (const char c : text) {
        switch (c) {
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '&': out += "&amp;"; break;
        case '"': out += "&quot;"; break;
        default: out += c;
        }
    }
    return out;
}

constexpr double kBudgetMs = 1000.0 / 60;

}  // namespace

// The number of frames so far is the index the next frame will get. Marks made with no frame
// between them share one index.
void FrameStats::MarkScene(std::string name) { scenes_.push_back({seconds_.size(), std::move(name)}); }

// All three vectors grow together, which is why the empty check on seconds_ alone also covers the
// draw call lists.
void FrameStats::Add(double seconds, int sceneDrawCalls, int uiDrawCalls) {
    seconds_.push_back(seconds);
    sceneCalls_.push_back(sceneDrawCalls);
    uiCalls_.push_back(uiDrawCalls);
}

double FrameStats::PercentileMs(double percent) const {
    if (seconds_.empty()) return 0;
    std::vector<double> sorted = seconds_;
    std::sort(sorted.begin(), sorted.end());
    // With 10 frames, p95 gives 9.5, rounded up to rank 10, the slowest frame; p50 gives rank 5,
    // index 4. The clamp below keeps a percent of 0 at the first frame.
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

std::string FrameStats::Plot() const {
    // Plot area inside margins for the axis labels; the scale always shows the
    // budget line with room above it, and grows to the worst frame.
    constexpr double kWidth = 1200, kHeight = 400, kLeft = 50, kRight = 10, kTop = 20, kBottom = 30;
    const double plotWidth = kWidth - kLeft - kRight, plotHeight = kHeight - kTop - kBottom;
    // Rounded up to a multiple of 5 so that the top grid line lies on the edge: a worst frame of
    // 32 ms gives a scale of 35 ms.
    const double topMs = std::ceil(std::max(kBudgetMs * 1.5, PercentileMs(100)) / 5) * 5;
    // At least 1, so that x does not divide by zero when nothing was recorded.
    const std::size_t frames = std::max<std::size_t>(seconds_.size(), 1);
    const auto x = [&](double frame) { return kLeft + frame / double(frames) * plotWidth; };
    // SVG's y grows downwards, hence the 1 minus: 0 ms lies at 370 and topMs at 20.
    const auto y = [&](double ms) { return kTop + plotHeight * (1 - ms / topMs); };
    std::ostringstream svg;
    svg.setf(std::ios::fixed);
    svg.precision(1);
    svg << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << kWidth << "\" height=\"" << kHeight
        << "\" font-family=\"sans-serif\" font-size=\"11\">\n"
        << "<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n";
    for (double ms = 0; ms <= topMs + 1e-9; ms += 5)
        svg << "<line x1=\"" << kLeft << "\" x2=\"" << kWidth - kRight << "\" y1=\"" << y(ms) << "\" y2=\"" << y(ms)
            << "\" stroke=\"#ddd\"/><text x=\"" << kLeft - 4 << "\" y=\"" << y(ms) + 4 << "\" text-anchor=\"end\">"
            << ms << " ms</text>\n";
    for (const SceneMark& mark : scenes_)
        svg << "<line class=\"scene\" x1=\"" << x(double(mark.frame)) << "\" x2=\"" << x(double(mark.frame))
            << "\" y1=\"" << kTop << "\" y2=\"" << kHeight - kBottom
            << "\" stroke=\"#2a7\" stroke-dasharray=\"4 3\"/><text x=\"" << x(double(mark.frame)) + 3 << "\" y=\""
            << kTop + 12 << "\" fill=\"#2a7\">" << Escaped(mark.name) << "</text>\n";
    svg << "<polyline class=\"frames\" fill=\"none\" stroke=\"#246\" stroke-width=\"1\" points=\"";
    // The half puts each point in the middle of its frame's slot, while a scene mark stands at the
    // slot's left edge. With 4 frames, a mark at frame 2 is at x 620 and that frame's point at
    // 762.5.
    for (std::size_t i = 0; i < seconds_.size(); ++i) svg << x(double(i) + 0.5) << ',' << y(seconds_[i] * 1000) << ' ';
    svg << "\"/>\n";
    svg << "<line class=\"budget\" x1=\"" << kLeft << "\" x2=\"" << kWidth - kRight << "\" y1=\"" << y(kBudgetMs)
        << "\" y2=\"" << y(kBudgetMs) << "\" stroke=\"#c33\"/><text x=\"" << kWidth - kRight - 4 << "\" y=\""
        << y(kBudgetMs) - 4 << "\" text-anchor=\"end\" fill=\"#c33\">16.7 ms (60 fps)</text>\n";
    svg << "<text x=\"" << kLeft + plotWidth / 2 << "\" y=\"" << kHeight - 8 << "\" text-anchor=\"middle\">frame (1 to "
        << seconds_.size() << "), worst " << PercentileMs(100) << " ms, p95 " << PercentileMs(95) << " ms</text>\n";
    svg << "</svg>\n";
    return svg.str();
}

}  // namespace furrow
