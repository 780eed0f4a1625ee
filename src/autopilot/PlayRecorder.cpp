/*
 * Builds a Recording while a person plays. Give and BeforeFrame add inputs under the number of the
 * frame about to run, and Finish returns a copy completed with the end state. BeforeFrame must be
 * called once for each frame, after the keys have arrived, because it also moves the counter on.
 */
#include "autopilot/PlayRecorder.h"

#include "autopilot/AutopilotDriver.h"
#include "platform/engine/Engine.h"
#include "platform/engine/input/Input.h"

namespace furrow {

PlayRecorder::PlayRecorder(Engine& engine, std::uint64_t seed, int level, std::string scene)
    : engine_(engine), firstLine_(engine.log().written()) {
    recording_.seed = seed;
    recording_.level = level;
    recording_.scene = std::move(scene);
    recording_.startProfile = ProfileValues(engine.prefs());
}

void PlayRecorder::Give(InputEvent input) {
    // Replaces whatever frame the caller filled in, which keeps the list in frame order.
    input.frame = frame_;
    recording_.inputs.push_back(input);
    AutopilotDriver::PlayerInput(engine_, input);
}

void PlayRecorder::BeforeFrame() {
    const Input& keys = engine_.input();
    for (int k = 1; k < int(KeyCode::Count); ++k) {
        const KeyCode key = static_cast<KeyCode>(k);
        const bool down = keys.GetKeyDown(key), up = keys.GetKeyUp(key);
        if (!down && !up) continue;
        const InputEvent press{frame_, InputEvent::Kind::Key, KeyName(key), true};
        const InputEvent release{frame_, InputEvent::Kind::Key, KeyName(key), false};
        // Both between two frames: held now, it was let go first and pressed again.
        if (down && up && keys.GetKey(key)) recording_.inputs.insert(recording_.inputs.end(), {release, press});
        else if (down && up) recording_.inputs.insert(recording_.inputs.end(), {press, release});
        else recording_.inputs.push_back(down ? press : release);
    }
    // A touch given from here on belongs to the following frame.
    ++frame_;
}

Recording PlayRecorder::Finish() const {
    // Works on a copy, so recording can go on afterwards.
    Recording r = recording_;
    r.frames = frame_;
    r.endProfile = ProfileValues(engine_.prefs());
    r.endLog = LastLogLines(engine_.log(), Recording::kFinalLogLines, firstLine_);
    return r;
}

}  // namespace furrow
