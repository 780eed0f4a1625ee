#include "platform/sound/Waveforms.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace furrow::Waveforms {

float At(Waveform wave, float phase) {
    const float sine = std::sin(2 * std::numbers::pi_v<float> * phase);
    switch (wave) {
    case Waveform::Sine: return sine;
    case Waveform::Triangle: return 1 - 4 * std::fabs(phase - std::floor(phase + 0.25f) - 0.25f);
    // A square with rounded edges: a hard one buzzes with aliases at these rates.
    case Waveform::Square: return std::clamp(2 * sine, -1.0f, 1.0f);
    case Waveform::Noise: break;
    }
    return 0;
}

float Noise(std::uint32_t& state) {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return float(state) / float(UINT32_MAX) * 2 - 1;
}

}  // namespace furrow::Waveforms
