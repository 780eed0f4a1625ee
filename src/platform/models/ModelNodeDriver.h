#pragma once

#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/objects/Component.h"

#include <string>

namespace furrow {

template <class T>
class TypeBuilder;
class ModelRenderer;

// Lets an object the game already moves (a header raised by its animator, a
// reel spun while harvesting, an unloading arm) move the node of that name in
// a model drawn by another object: each frame the node takes how far this
// object has moved and turned from where it started.
class ModelNodeDriver : public Component {
    FURROW_COMPONENT(ModelNodeDriver)
public:
    Ref<ModelRenderer> renderer;
    std::string node;

    void Start() override;
    void LateUpdate() override;

    static void Describe(TypeBuilder<ModelNodeDriver>& type);

private:
    Vector3 restPosition_;
    Quaternion restRotation_ = Quaternion::identity();
};

}  // namespace furrow
