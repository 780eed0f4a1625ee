#pragma once

#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/objects/Component.h"

#include <unordered_map>

namespace furrow {

class GameObject;

// A field of work items laid out in lanes, as a player works it: `lanes`
// lanes side by side, each `laneWidth` wide (one implement's pass), running
// `length` metres along the object's z from its position (the near edge's
// middle), with a headland of `headland` metres on every side to turn on and
// a fence round it all, open where the field's gate stands. It dresses the
// field when it starts (soil, headland, fence, and their outline on the
// minimap) and lays a trace where each item is worked (ploughed soil with
// its furrow, sprayed rows, stubble), so the worked part shows across the
// field. Its items are its children; the dressing lives beside it.
class FarmField : public Component {
    FURROW_COMPONENT(FarmField)

public:
    int lanes = 1;
    float laneWidth = 3;
    float length = 20;
    float headland = 8;
    Ref<GameObject> gate;
    Color groundColor{0.36, 0.3, 0.18};
    Color traceColor{0.42, 0.27, 0.15};
    Color rowColor{0, 0, 0, 0};  // a line down the middle of each worked cell; clear: none

    float width() const { return float(lanes) * laneWidth; }
    // The field's own frame: x across the lanes (0 in the middle), z along
    // them from the near edge; heights as in the world.
    Vector3 ToField(const Vector3& world) const;
    Vector3 ToWorld(float x, float z) const;
    float LaneCentre(int lane) const { return (float(lane) + 0.5f) * laneWidth - width() / 2; }
    // The lane a field x lies in, or -1 beside the field.
    int LaneOf(float x) const;
    bool InsideField(const Vector3& local) const;
    bool InsideFence(const Vector3& local) const;
    // Where the fence opens for the gate, as a field x or z on the side the
    // gate stands on; false without a gate near the fence.
    struct Opening {
        int side = 0;  // 0 near (z = -headland), 1 far, 2 left (x = -), 3 right
        float at = 0;  // along that side
    };
    bool GateOpening(Opening& out) const;
    static constexpr float kGateGap = 7;  // metres the fence leaves open

    // Lays the trace of a worked item; called by the task that hid it.
    void Worked(const GameObject& item);
    int workedItems() const { return workedItems_; }

    void Start() override;

private:
    void Dress();
    void BuildFence(GameObject& dressing);
    void LayTraces(GameObject& dressing);

    std::unordered_map<const GameObject*, Ref<GameObject>> traces_;  // item -> its hidden trace
    float cellWidth_ = 1, cellLength_ = 1;                           // one item's share of the field
    int workedItems_ = 0;
};

}  // namespace furrow
