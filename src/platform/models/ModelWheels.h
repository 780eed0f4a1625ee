#pragma once

#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/objects/Component.h"

#include <string>
#include <vector>

namespace furrow {

template <class T>
class TypeBuilder;
class ModelRenderer;

// Turns the wheels of its object's model as the object moves: every spinning
// node rolls about its own x axis by the distance driven over its radius
// (read from its mesh), and the steering nodes turn about their y axis by the
// angle that the object's turn over that distance asks of them. It watches
// the object move, so it serves the player's machine, the autopilot's and
// the road's traffic alike.
class ModelWheels : public Component {
    FURROW_COMPONENT(ModelWheels)
public:
    std::vector<std::string> spinNodes;
    std::vector<std::string> steerNodes;
    float maxSteerAngle = 35;  // degrees
    // How fast the steering follows (per second): wheels do not snap.
    float steerFollow = 8;

    void Start() override;
    void LateUpdate() override;

    float steerAngle() const { return steer_; }
    // Degrees each spinning node has rolled, in the order of spinNodes.
    const std::vector<float>& spinAngles() const { return spin_; }

    static void Describe(TypeBuilder<ModelWheels>& type);

private:
    Ref<ModelRenderer> renderer_;  // beside it, found at Start
    bool posed_ = false;           // its nodes' turns have been set once
    std::vector<float> radius_;
    std::vector<float> spin_;
    float wheelbase_ = 0;
    float steer_ = 0;
    Vector3 lastPosition_;
    Vector3 lastForward_;
};

}  // namespace furrow
