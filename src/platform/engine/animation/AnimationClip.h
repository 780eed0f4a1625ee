#pragma once

#include "platform/engine/math/Vector3.h"
#include "platform/engine/reflection/MethodArgument.h"

#include <string>
#include <vector>

namespace furrow {

class Transform;

struct Vector3Key {
    float time = 0;
    Vector3 value;
};

// The keyed local pose of one object of the animated hierarchy. Channels
// without keys are left alone.
struct AnimationTrack {
    std::string path;                  // from the animated object, "Arm/Blade"; empty: the object itself
    std::vector<Vector3Key> position;  // local position
    std::vector<Vector3Key> rotation;  // local Euler angles in degrees, blended per angle
    std::vector<Vector3Key> scale;     // local scale
};

// Calls `function` on the animated object's components when the clip passes `time`.
struct AnimationEvent {
    float time = 0;
    std::string function;
    MethodArgument argument;
};

enum class WrapMode { Once, Loop, ClampForever };

// Keyframed motion as data: tracks of keys in time order, linearly
// interpolated, and events. A clip of length 0 is a pose.
struct AnimationClip {
    std::string name;
    float length = 0;
    WrapMode wrapMode = WrapMode::Once;
    std::vector<AnimationTrack> tracks;
    std::vector<AnimationEvent> events;

    // Before the first key: the first value; after the last: the last value.
    static Vector3 Evaluate(const std::vector<Vector3Key>& keys, float time);
    // Poses the hierarchy under `root` as at `time` (a path that does not exist is skipped).
    void Sample(Transform& root, float time) const;
};

}  // namespace furrow
