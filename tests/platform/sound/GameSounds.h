/*
 * Loads the game's sound data into one book that the tests of a process share. The first call
 * builds it through a short-lived engine, so a fault in the data fails whichever test asks first.
 */
#pragma once

#include "platform/engine/Engine.h"
#include "platform/engine/audio/Audio.h"
#include "platform/sound/SoundBook.h"
#include "platform/text/Expected.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace furrow::test {

// The game's own sound book, as data/audio has it.
inline const SoundBook& GameSounds() {
    static const SoundBook book = [] {
        Engine engine;
        engine.log().SetEcho(false);
        Audio& audio = engine.Service<Audio>();
        EXPECT_TRUE(audio.LoadDirectory(FURROW_SOURCE_DIR "/data/audio"));
        std::vector<std::string> faults;
        SoundBook read = SoundBook::Read(audio.sounds(), faults);
        EXPECT_EQ(faults, std::vector<std::string>{});
        return read;
    }();
    return book;
}

inline SoundCue GameCue(const std::string& name) {
    const SoundCue* cue = GameSounds().FindCue(name);
    EXPECT_NE(cue, nullptr) << name;
    // EXPECT_NE does not leave the function, so an unknown name fails the test and still yields an
    // empty cue.
    return cue ? *cue : SoundCue{};
}

}  // namespace furrow::test
