#pragma once

#include "platform/engine/math/Vector3.h"
#include "platform/engine/objects/Component.h"

#include <string>

namespace furrow {

template <class T>
class TypeBuilder;

// Turns a named node of its object's model steadily about an axis of the
// node's own, by game time: a windmill's sails in the wind. A paused game
// holds it still.
class ModelSpinner : public Component {
    FURROW_COMPONENT(ModelSpinner)
public:
    std::string node;
    Vector3 axis{0, 0, 1};
    float degreesPerSecond = 30;

    float angle() const { return angle_; }

    void Start() override;
    void LateUpdate() override;

    static void Describe(TypeBuilder<ModelSpinner>& type);

private:
    float angle_ = 0;
};

}  // namespace furrow
