/*
 * Moves an agent in a straight line over the ground plane, one step per Update, and exposes its
 * settings to reflection. SetDestination only stores the goal; Update then does the walking from
 * the current transform, so moving the object by other means simply changes the line it follows.
 * Arrival does not clear the path.
 */
#include "platform/engine/navigation/NavMeshAgent.h"

#include "platform/engine/Engine.h"
#include "platform/engine/navigation/Navigation.h"
#include "platform/engine/reflection/TypeBuilder.h"

#include <algorithm>

namespace furrow {

namespace {
// Closer than this counts as arrived: float steps never land exactly.
constexpr float kArrivalTolerance = 1e-4f;

// Drops the height, so a slope or a goal above the ground affects neither distance nor heading.
Vector3 Flat(const Vector3& v) { return {v.x, 0, v.z}; }
}  // namespace

bool NavMeshAgent::SetDestination(const Vector3& destination) {
    // A stopped agent stays stopped: the new goal takes effect on Resume.
    destination_ = destination;
    hasPath_ = true;
    return true;
}

float NavMeshAgent::remainingDistance() const {
    return hasPath_ ? Flat(destination_ - transform().position()).magnitude() : 0.0f;
}

void NavMeshAgent::Update() {
    // Cleared before any early return, so an agent that does not move reports no velocity.
    velocity_ = {};
    if (!hasPath_ || isStopped_) return;
    const float dt = time().deltaTime;
    Transform& t = transform();
    const Vector3 position = t.position();
    const Vector3 toTarget = Flat(destination_ - position);
    const float distance = toTarget.magnitude();
    // The dt test also guards the division by dt below.
    if (distance - stoppingDistance_ <= kArrivalTolerance || dt <= 0) return;
    // With 2.2 left, a stopping distance of 2 and a full step of 0.35, the agent moves only 0.2.
    const float step = std::min(speed_ * dt, distance - stoppingDistance_);
    const Vector3 direction = toTarget / distance;
    Vector3 next = position + direction * step;
    next.y = engine().Service<Navigation>().GroundHeightAt(next.x, next.z).value_or(position.y);
    t.SetPosition(next);
    // Includes the change of height, so on a slope its length can exceed speed_.
    velocity_ = (next - position) / dt;
    if (updateRotation_)
        t.SetRotation(Quaternion::RotateTowards(t.rotation(), Quaternion::LookRotation(direction), angularSpeed_ * dt));
}

void NavMeshAgent::Describe(TypeBuilder<NavMeshAgent>& type) {
    type.Property("speed", &NavMeshAgent::speed, &NavMeshAgent::SetSpeed);
    type.Property("angularSpeed", &NavMeshAgent::angularSpeed, &NavMeshAgent::SetAngularSpeed);
    type.Property("stoppingDistance", &NavMeshAgent::stoppingDistance, &NavMeshAgent::SetStoppingDistance);
    type.Property("updateRotation", &NavMeshAgent::updateRotation, &NavMeshAgent::SetUpdateRotation);
    type.Property("isStopped", &NavMeshAgent::isStopped, &NavMeshAgent::SetIsStopped);
    type.Method("Stop", &NavMeshAgent::Stop);
    type.Method("Resume", &NavMeshAgent::Resume);
}

FURROW_REGISTER(NavMeshAgent, &NavMeshAgent::Describe);

}  // namespace furrow
