/*
 * Turns keyed tracks into a pose: Sample finds each track's target below the root and sets just
 * the channels that have keys, with values from Evaluate.
 */
#include "platform/engine/animation/AnimationClip.h"

#include "platform/engine/objects/Transform.h"

#include <algorithm>

namespace furrow {

Vector3 AnimationClip::Evaluate(const std::vector<Vector3Key>& keys, float time) {
    if (keys.empty()) return {};
    // Finds the first key later than time, so of two keys at the same time the later one wins
    // there.
    auto after =
        std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Vector3Key& key) { return t < key.time; });
    if (after == keys.begin()) return keys.front().value;
    if (after == keys.end()) return keys.back().value;
    const Vector3Key& before = *(after - 1);
    const float span = after->time - before.time;
    // With keys at 1 and 3 seconds, time 1.5 gives (1.5 - 1) / 2 = 0.25.
    const float t = span > 0 ? (time - before.time) / span : 1.0f;
    return Vector3::Lerp(before.value, after->value, t);
}

void AnimationClip::Sample(Transform& root, float time) const {
    for (const AnimationTrack& track : tracks) {
        Transform* target = track.path.empty() ? &root : root.Find(track.path);
        if (!target) continue;
        if (!track.position.empty()) target->SetLocalPosition(Evaluate(track.position, time));
        if (!track.rotation.empty()) target->SetLocalEulerAngles(Evaluate(track.rotation, time));
        if (!track.scale.empty()) target->SetLocalScale(Evaluate(track.scale, time));
    }
}

}  // namespace furrow
