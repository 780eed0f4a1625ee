/*
 * Builds a cue note by note, its length following the latest note end, and can squeeze the result
 * into a given time.
 */
#include "platform/sound/SoundCue.h"

#include <algorithm>

namespace furrow {

void SoundCue::Add(const CueNote& note) {
    if (noteCount == kMaxNotes) return;
    notes[std::size_t(noteCount++)] = note;
    length = std::max(length, note.start + note.length);
}

void SoundCue::FitInto(float seconds) {
    if (length <= seconds || length <= 0) return;
    // A 2 s cue fitted into 0.5 s gets scale 0.25; pitch and decay stay unchanged.
    const float scale = std::max(0.0f, seconds) / length;
    for (int i = 0; i < noteCount; ++i) {
        notes[std::size_t(i)].start *= scale;
        notes[std::size_t(i)].length *= scale;
    }
    length *= scale;
}

}  // namespace furrow
