#pragma once

#include "core/GhostTrack.h"
#include "core/Medal.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/objects/Component.h"

#include <optional>

namespace furrow {

class GameObject;
class Text;
class Transform;

// Keeps a farm level's record: while the countdown runs it writes down the
// driven machine's pose every frame and, when the level is won, awards the
// medal, keeps the best time and its track, and says so on the completion
// dialog. When the level has a best run, a translucent copy of the machine
// (no colliders, so nothing meets it) drives that run's track beside the
// player, frame for frame, while the setting "records.ghost" is on.
class BestRun : public Component {
    FURROW_COMPONENT(BestRun)

public:
    Ref<GameObject> machine;  // the driven machine; empty: the farm camera's CurrentVehicle
    Ref<Text> medalText;      // on the completion dialog

    // Alpha of the ghost's parts.
    static constexpr float kGhostAlpha = 0.35f;

    int runFrames() const { return int(run_.poses.size()); }
    float runSeconds() const { return run_.seconds; }
    Medal medal() const { return medal_; }
    bool hasGhost() const { return best_.has_value(); }
    // The ghost's pose now, or none while it is not shown.
    std::optional<GhostPose> ghostPose() const;
    // How far the ghost stands from the driven machine (0 with no ghost shown).
    float ghostGap() const;

    // The driven machine, or null.
    GameObject* Machine() const;
    // Reads the level's best run (at the start, and again when it was written anew).
    void LoadBest();

    void Start() override;
    void LateUpdate() override;

private:
    bool Running() const;
    void Finish();
    void MoveGhost(GameObject& driven);
    void BuildGhost(GameObject& driven);

    GhostTrack run_;
    std::optional<GhostTrack> best_;
    std::optional<float> bestSeconds_;  // the profile's best time, unless its track was refused
    double seconds_ = 0;                // summed in double: a float drifts over thousands of frames
    float countdown_ = 0;               // the countdown when the run started
    bool started_ = false;
    bool finished_ = false;
    Medal medal_ = Medal::None;
    Ref<GameObject> ghost_;
};

}  // namespace furrow
