#pragma once

#include "platform/engine/animation/AnimationClip.h"
#include "platform/engine/animation/AnimatorController.h"
#include "platform/text/ExpectedFwd.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace furrow {

// The clips and animator controllers of the run, by name, that animation
// components play. Loaded from data/animations/*.json:
//
//   {"clips": [{"name": "bale_eject", "length": 1, "wrap": "once",
//               "tracks": [{"path": "", "position": [[0, 0, 0, 0], [1, 0, 0, -2]],
//                           "rotation": [[0, 0, 0, 0]], "scale": [[0, 1, 1, 1]]}],
//               "events": [{"time": 1, "function": "Unparent"}]}],
//    "controllers": [{"name": "plough", "parameters": {"PlowDown": false},
//                     "states": [{"name": "Down", "clip": "plough_down", "when": {"PlowDown": true}},
//                                {"name": "Up", "clip": "plough_up"}]}]}
//
// Keys are [time, x, y, z]; rotations are Euler angles in degrees; "wrap" is
// "once", "loop" or "clamp"; an event may pass "int" or "string".
class AnimationLibrary {
public:
    // A file or entry that cannot be read is one fault naming the file, the
    // JSON path and the reason; everything else is kept.
    Expected<void, Faults> LoadDirectory(const std::string& directory);
    Expected<void, Faults> LoadText(std::string_view text, const std::string& source);

    // A later clip or controller of the same name replaces the earlier one.
    void AddClip(std::shared_ptr<const AnimationClip> clip);
    void AddController(std::shared_ptr<const AnimatorController> controller);
    std::shared_ptr<const AnimationClip> FindClip(const std::string& name) const;
    std::shared_ptr<const AnimatorController> FindController(const std::string& name) const;

private:
    std::map<std::string, std::shared_ptr<const AnimationClip>, std::less<>> clips_;
    std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>> controllers_;
};

}  // namespace furrow
