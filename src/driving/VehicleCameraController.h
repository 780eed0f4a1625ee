#pragma once

#include "driving/CameraOrbitSettings.h"
#include "driving/CameraSmoothFollowSettings.h"
#include "driving/ViewObstacles.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/models/ModelBounds.h"
#include "session/FarmLevelCamera.h"

#include <cstdint>
#include <vector>

namespace furrow {

class MeshRenderer;
class ModelRenderer;

class Engine;
class FuelSystem;
class GamePlayHandlerNew;

// The farm levels' camera. It decides which of the level's machines the
// player drives (the others stand parked and frozen), follows that machine
// with a fixed view (from the machine's cab mount), a smooth-follow or an
// orbit view, and sells the fuel refill and pays the video reward of the
// level.
class VehicleCameraController : public Component, public FarmLevelCamera {
    FURROW_COMPONENT(VehicleCameraController)

public:
    enum Mode { FixedMode = 0, SmoothFollowMode = 1, OrbitMode = 2 };

    // The first controller created in this run, or null.
    static VehicleCameraController* instance(Engine& engine);

    int mode = SmoothFollowMode;
    Ref<GameObject> harvesterPosInLevel2;   // where machine 1 stands parked in level 2
    Ref<GameObject> target;                 // the followed machine
    std::vector<Ref<GameObject>> Machines;  // in button order; index 1 is the harvester
    int counter = 0;                        // the controlled machine's index in Machines
    Ref<GameObject> targetFixedPosition;    // the fixed view's anchor; the machine itself when unset
    KeyCode changeCameraKey = KeyCode::C;
    CameraOrbitSettings orbitSettings;
    CameraSmoothFollowSettings smoothFollowSettings;
    Ref<GameObject> CurrentVehicle;
    int m_prevMode = SmoothFollowMode;
    bool isfilled = false;  // a paid refill has filled the tank: no more are sold in this level

    Vector3 m_smoothLastPos;
    Vector3 m_followPoint;  // the machine's position as the trailing camera lags behind it
    Vector3 m_smoothVelocity;
    float m_smoothTargetAngle = 0;
    float m_orbitX = 0;
    float m_orbitY = 0;
    float m_orbitDistance = 0;
    float m_orbitIdle = 0;  // seconds without pointer input: after a moment the orbit swings back behind

    void SelectTargetTransform();
    void counterController();
    void Change_Camera();
    void RefillFuel();
    void buy_coins();
    void PayVideoReward() override { buy_coins(); }
    GameObject* HarvesterSpot() const override { return harvesterPosInLevel2.get(); }

    void ResetSmoothFollow();
    void InitializeMouseOrbit();
    void DoFixedCamera();
    void DoSmoothFollow();
    void DoMouseOrbit();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void LateUpdate() override;

private:
    // The session and the driven machine's tank, or null with a log line.
    GamePlayHandlerNew* Session(const char* operation) const;
    FuelSystem* CurrentTank(const char* operation) const;
    void ParkHarvester();
    void ShowFromBehind();
    // The point the follow view looks at and the orbit turns around: up the
    // machine, not at its wheels.
    Vector3 ViewCentre() const;
    float RestPitch() const;
    float LowestPitch() const;
    // How far the machine and what it tows reach from the view centre: a
    // camera brought in closer would be inside them.
    float Reach() const;
    // The followed machine's shapes, found again only when the scene changes.
    mutable std::vector<const MeshRenderer*> m_reachParts;
    struct ReachModel {
        const ModelRenderer* model;
        ModelBox rest;
    };
    mutable std::vector<ReachModel> m_reachModels;
    mutable const GameObject* m_reachOf = nullptr;
    mutable std::uint64_t m_reachVersion = 0;

    ViewObstacles m_obstacles;
    // The follow view's own height: where the camera would be with nothing
    // in the way, so that a roof it ducks under does not pull it down for good.
    float m_followHeight = 0;
};

}  // namespace furrow
