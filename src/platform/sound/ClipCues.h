#pragma once

#include "platform/sound/SoundCue.h"

#include <string_view>

namespace furrow {

// What the game's clips sound like: the level's completion and failure each
// have a jingle, every other clip is a short blip as long as the clip (capped
// short). A clip of unknown length (0) gets a default blip.
namespace ClipCues {

inline constexpr std::string_view kCompleteClip = "complete";
inline constexpr std::string_view kFailClip = "fail";

SoundCue ForClip(std::string_view clip, float clipLength);

// The tap of a UI button.
SoundCue Click();
// Rising major arpeggio.
SoundCue CompletionJingle();
// Falling steps ending on a sagging low note.
SoundCue FailureJingle();
SoundCue Blip(float clipLength);

}  // namespace ClipCues

}  // namespace furrow
