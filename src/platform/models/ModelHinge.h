#pragma once

#include "platform/engine/math/Vector3.h"
#include "platform/engine/objects/Component.h"

#include <string>
#include <vector>

namespace furrow {

template <class T>
class TypeBuilder;
class ModelRenderer;

// Swings named nodes of its object's model between their rest pose and an
// open one as the game opens and closes it: a baler's door, a sprayer's
// booms folding out. Each node turns by its own angles (degrees, in the
// node's axes) when fully open, easing in and out over `seconds`; a change
// of mind halfway swings back from where the nodes are. Open nodes can rock
// a little about the axis of their open angles as the machine drives over
// the ground (booms bouncing at their tips), more the faster it goes.
class ModelHinge : public Component {
    FURROW_COMPONENT(ModelHinge)
public:
    std::vector<std::string> nodes;
    std::vector<Vector3> openAngles;  // one per node
    float seconds = 0.6f;
    float swing = 0;           // degrees either way at full speed; 0: they hold still
    float swingFullSpeed = 6;  // metres a second

    bool open() const { return open_; }
    void SetOpen(bool open) { open_ = open; }
    // 0 closed .. 1 open, before easing.
    float amount() const { return amount_; }

    void Start() override;
    void LateUpdate() override;

    static void Describe(TypeBuilder<ModelHinge>& type);

private:
    void Pose(ModelRenderer& renderer) const;

    bool open_ = false;
    float amount_ = 0;
    float rock_ = 0;  // degrees the nodes rock by now, following the speed
    Vector3 lastPosition_;
};

}  // namespace furrow
