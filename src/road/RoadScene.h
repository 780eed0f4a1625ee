#pragma once

#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/GameObject.h"

#include <string>
#include <vector>

namespace furrow {

class DestinationArrow;
class MeshRenderer;
class ParkingBay;
class RadarMinimap;
class Text;
class TrafficDirector;
class Velk_Camera;

// Sets the road scene up for the free drive the player chose in the menu:
// the environment (props, ground and road colours), the traffic, and the
// mode — a free drive without a clock, a timed bus route driven in the bus
// confirmed on the buses screen, or parking into a marked bay — with the
// destination marker and the arrow on the way to it. Runs when the scene is
// created, after the level session has shown the route, before anything starts.
class RoadScene : public Component {
    FURROW_COMPONENT(RoadScene)

public:
    enum Mode { FreeDrive = 0, BusRoute = 1, Parking = 2 };
    enum Environment { City = 0, Countryside = 1, Desert = 2 };

    // One entry per environment, in the menu's order.
    std::vector<Ref<GameObject>> environments;  // each environment's roadside props
    std::vector<Color> groundColors;
    std::vector<Color> roadColors;
    Ref<MeshRenderer> ground;
    std::vector<Ref<MeshRenderer>> roads;  // their surfaces, tinted by the environment

    Ref<TrafficDirector> traffic;

    Ref<Velk_Camera> chase;
    std::vector<Ref<GameObject>> buses;  // the buses screen's vehicles 1 to 4
    Ref<ParkingBay> bay;
    Vector3 bayOffset{7, 0, 0};  // from the route's finish, in its own axes
    Ref<DestinationArrow> arrow;
    Ref<GameObject> beacon;  // the destination marker, stood on the destination
    Ref<Text> objectiveText;
    Ref<Text> modeText;       // the HUD's line naming the mode
    Ref<RadarMinimap> radar;  // centred on the vehicle the chase camera follows

    int mode() const { return mode_; }
    int environment() const { return environment_; }
    // Whether the chosen mode is driven in a bus.
    static bool DrivesBus(int mode) { return mode == BusRoute; }
    static std::string ModeName(int mode);
    // What the route's destination is in this mode: its finish, or the bay.
    GameObject* destination() const;

    void Awake() override;
    void Update() override;

private:
    void SetUpEnvironment();
    void SetUpMode();
    GameObject* RouteFinish() const;

    int mode_ = FreeDrive;
    int environment_ = Countryside;
    Ref<GameObject> destination_;
};

}  // namespace furrow
