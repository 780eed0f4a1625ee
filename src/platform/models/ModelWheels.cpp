#include "platform/models/ModelWheels.h"

#include "platform/engine/Engine.h"
#include "platform/engine/math/Mathf.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/engine/reflection/TypeBuilder.h"
#include "platform/models/ModelLibrary.h"
#include "platform/models/ModelRenderer.h"

#include <algorithm>
#include <cmath>

namespace furrow {

namespace {

// A wheel smaller than this is a model fault; it would spin wildly.
constexpr float kSmallestRadius = 0.05f;
// Below this distance a frame says nothing about the steering.
constexpr float kSteerFromDistance = 0.002f;

// Where `node` sits in the model's root axes.
Vector3 NodeOrigin(const Model& model, int node) {
    Vector3 at;
    for (int n = node; n > 0; n = model.nodes[std::size_t(n)].parent) {
        const ModelNode& m = model.nodes[std::size_t(n)];
        at = m.translation + m.rotation * Vector3{at.x * m.scale.x, at.y * m.scale.y, at.z * m.scale.z};
    }
    return at;
}

}  // namespace

void ModelWheels::Start() {
    lastPosition_ = transform().position();
    lastForward_ = transform().forward();
    spin_.assign(spinNodes.size(), 0);
    radius_.assign(spinNodes.size(), 1);
    renderer_ = gameObject().GetComponent<ModelRenderer>();
    const ModelRenderer* renderer = renderer_.get();
    if (!renderer) {
        log().Warning("ModelWheels on " + gameObject().name() + ": no ModelRenderer beside it; nothing turns");
        return;
    }
    const Model* model = engine().Service<ModelLibrary>().Find(renderer->model());
    if (!model) return;
    float spinZ = 0, steerZ = 0;
    for (std::size_t i = 0; i < spinNodes.size(); ++i) {
        const int node = model->FindNode(spinNodes[i]);
        if (node < 0 || model->nodes[std::size_t(node)].mesh < 0) {
            log().Warning("ModelWheels on " + gameObject().name() + ": " + renderer->model() + " has no wheel " +
                          spinNodes[i]);
            continue;
        }
        const ModelMesh& mesh = model->meshes[std::size_t(model->nodes[std::size_t(node)].mesh)];
        const Vector3 size = mesh.boundsMax - mesh.boundsMin;
        radius_[i] =
            std::max(std::max(size.y, size.z) * 0.5f * model->nodes[std::size_t(node)].scale.y, kSmallestRadius);
        spinZ += NodeOrigin(*model, node).z;
    }
    for (const std::string& name : steerNodes) {
        const int node = model->FindNode(name);
        if (node < 0) {
            log().Warning("ModelWheels on " + gameObject().name() + ": " + renderer->model() +
                          " has no steering node " + name);
            continue;
        }
        steerZ += NodeOrigin(*model, node).z;
    }
    // From the middle of all wheels to the steering axle: about the distance
    // to the fixed axle when the steering wheels are half of them.
    // Steering wheels behind the middle (a harvester's) turn the other way.
    if (!steerNodes.empty() && !spinNodes.empty())
        wheelbase_ = 2 * (steerZ / float(steerNodes.size()) - spinZ / float(spinNodes.size()));
}

void ModelWheels::LateUpdate() {
    ModelRenderer* renderer = renderer_.get();
    if (!renderer) return;
    const Vector3 position = transform().position();
    const Vector3 forward = transform().forward();
    // Not moved since the last frame (a parked machine): its wheels stand as they were set.
    if (posed_ && position == lastPosition_) {
        lastForward_ = forward;
        return;
    }
    posed_ = true;
    const float driven = Vector3::Dot(position - lastPosition_, forward);
    for (std::size_t i = 0; i < spin_.size(); ++i) {
        spin_[i] = std::fmod(spin_[i] + driven / radius_[i] * Mathf::Rad2Deg, 360.0f);
        renderer->SetNodeTurn(spinNodes[i], Quaternion::AngleAxis(spin_[i], Vector3::right()));
    }
    if (!steerNodes.empty() && std::abs(driven) > kSteerFromDistance) {
        // The turn of this frame about the up axis, right positive.
        const Vector3 was{lastForward_.x, 0, lastForward_.z}, now{forward.x, 0, forward.z};
        const float yaw = std::atan2(Vector3::Dot(Vector3::Cross(was, now), Vector3::up()), Vector3::Dot(was, now));
        const float wanted =
            std::clamp(std::atan(wheelbase_ * yaw / driven) * Mathf::Rad2Deg, -maxSteerAngle, maxSteerAngle);
        steer_ += (wanted - steer_) * std::min(1.0f, steerFollow * time().deltaTime);
    }
    const Quaternion steering = Quaternion::AngleAxis(steer_, Vector3::up());
    for (const std::string& name : steerNodes) renderer->SetNodeTurn(name, steering);
    lastPosition_ = position;
    lastForward_ = forward;
}

void ModelWheels::Describe(TypeBuilder<ModelWheels>& type) {
    type.Field("spinNodes", &ModelWheels::spinNodes);
    type.Field("steerNodes", &ModelWheels::steerNodes);
    type.Field("maxSteerAngle", &ModelWheels::maxSteerAngle);
    type.Field("steerFollow", &ModelWheels::steerFollow);
}

FURROW_REGISTER(ModelWheels, &ModelWheels::Describe);

}  // namespace furrow
