#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace furrow {

struct MusicNote {
    float beat = 0;   // where it starts in the loop
    float beats = 1;  // how long it sounds
    float frequency = 0;
    float level = 0;
};

// A tune that plays round and round: its notes, and the beat they count in.
struct MusicPattern {
    float beatSeconds = 0.75f;
    float lengthBeats = 16;
    std::vector<MusicNote> notes;
};

// Plays a pattern from its start, fading in when asked to play and out when
// asked to stop; the tune keeps its place while it is faded out.
class MusicLoop {
public:
    explicit MusicLoop(float sampleRate);

    // A new pattern starts from its beginning; the same one plays on.
    void SetPattern(std::shared_ptr<const MusicPattern> pattern);
    void SetLevel(float level) { target_ = level; }
    float level() const { return level_; }
    float Next();

private:
    float step_;
    float glide_;
    std::shared_ptr<const MusicPattern> pattern_;
    std::int64_t sample_ = 0;
    float target_ = 0;
    float level_ = 0;
};

}  // namespace furrow
