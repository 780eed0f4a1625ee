#pragma once

#include "platform/sound/SoundCue.h"

#include <string_view>

namespace furrow {

struct SoundBook;

// What the game's clips sound like: a clip with a cue of its name in the book
// plays that cue, every other clip a short blip as long as the clip (capped
// short). A clip of unknown length (0) gets a default blip.
namespace ClipCues {

SoundCue ForClip(const SoundBook& book, std::string_view clip, float clipLength);
SoundCue Blip(float clipLength);

}  // namespace ClipCues

}  // namespace furrow
