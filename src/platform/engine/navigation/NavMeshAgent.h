#pragma once

#include "platform/engine/math/Vector3.h"
#include "platform/engine/objects/Component.h"

namespace furrow {

template <class T>
class TypeBuilder;

// Walks its object along a straight path over the ground to a destination, at
// its speed (units per second of game time), turning towards where it goes.
// It halts within the stopping distance and while stopped; resuming carries
// on towards the same destination.
class NavMeshAgent : public Component {
    FURROW_COMPONENT(NavMeshAgent)
public:
    float speed() const { return speed_; }
    void SetSpeed(float speed) { speed_ = speed < 0 ? 0 : speed; }
    float angularSpeed() const { return angularSpeed_; }
    void SetAngularSpeed(float degreesPerSecond) { angularSpeed_ = degreesPerSecond < 0 ? 0 : degreesPerSecond; }
    float stoppingDistance() const { return stoppingDistance_; }
    void SetStoppingDistance(float distance) { stoppingDistance_ = distance < 0 ? 0 : distance; }
    bool updateRotation() const { return updateRotation_; }
    void SetUpdateRotation(bool update) { updateRotation_ = update; }

    bool SetDestination(const Vector3& destination);
    const Vector3& destination() const { return destination_; }
    bool hasPath() const { return hasPath_; }
    void ResetPath() { hasPath_ = false; }
    // Along the ground to the destination; 0 without a path.
    float remainingDistance() const;

    bool isStopped() const { return isStopped_; }
    void SetIsStopped(bool stopped) { isStopped_ = stopped; }
    void Stop() { isStopped_ = true; }
    void Resume() { isStopped_ = false; }
    // Of the latest frame.
    const Vector3& velocity() const { return velocity_; }

    void OnDisable() override { velocity_ = {}; }
    void Update() override;

    static void Describe(TypeBuilder<NavMeshAgent>& type);

private:
    float speed_ = 3.5f;
    float angularSpeed_ = 120;
    float stoppingDistance_ = 0;
    bool updateRotation_ = true;
    bool hasPath_ = false;
    bool isStopped_ = false;
    Vector3 destination_;
    Vector3 velocity_;
};

}  // namespace furrow
