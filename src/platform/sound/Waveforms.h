#pragma once

#include "platform/sound/SoundCue.h"

#include <cstdint>

namespace furrow::Waveforms {

// One period over phase 0..1, between -1 and 1. Noise has no period: ask Noise.
float At(Waveform wave, float phase);
// White noise from a xorshift state, between -1 and 1.
float Noise(std::uint32_t& state);

}  // namespace furrow::Waveforms
