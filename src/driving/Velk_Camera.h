#pragma once

#include "platform/engine/core/Ref.h"
#include "platform/engine/graphics/Camera.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/physics/Rigidbody.h"
#include "platform/engine/time/Routine.h"
#include "platform/vehicles/CameraMount.h"
#include "platform/vehicles/FixedRoadsideCamera.h"

#include <vector>

namespace furrow {

struct Collision;

// The road scenes' camera rig. Before the first frame it shows the vehicle
// the player picked (and hides the others), then follows it: a chase view
// (TPS), the hood view (FPS), a wheel view (WHEEL) or a roadside view (FIXED).
class Velk_Camera : public Component {
    FURROW_COMPONENT(Velk_Camera)

public:
    enum Mode { TPSMode = 0, FPSMode = 1, WHEELMode = 2, FIXEDMode = 3 };

    Ref<GameObject> playerCar;
    Ref<Rigidbody> playerRigid;
    Ref<Camera> cam;
    Ref<GameObject> pivot;  // carries the camera; takes the shake and the collision kick

    int cameraMode = TPSMode;
    float distance = 6;
    float height = 2;
    float heightDamping = 5;
    float rotationDamping = 3;  // recomputed from the speed every chase frame
    float targetFieldOfView = 60;
    float minimumFOV = 55;  // at rest
    float maximumFOV = 70;  // at 150 km/h
    float maximumTilt = 15;
    float tiltAngle = 0;
    int cameraSwitchCount = 0;

    Ref<CameraMount> hoodCam;
    Ref<CameraMount> wheelCam;
    Ref<FixedRoadsideCamera> fixedCam;

    Vector3 targetPosition;  // zero until the chase view has placed itself
    Vector3 pastFollowerPosition;
    Vector3 pastTargetPosition;
    float speed = 0;  // smoothed, km/h
    float maxShakeAmount = 0.01f;

    Vector3 localVector;
    Vector3 collisionPos;
    Quaternion collisionRot;
    float index = 0;  // phase of the field-of-view wobble after a knock

    std::vector<Ref<GameObject>> Cars;
    Ref<GameObject> VelkCanvas;
    Ref<GameObject> SelectedCar;
    Ref<GameObject> CarReference;

    // Before the first frame: choose from `vehicles` (its entry `chosen`)
    // instead of from Cars by the saved CurrentCarNo, every one of Cars hidden.
    // The road does this when its mode is driven in a bus.
    void DriveFrom(std::vector<Ref<GameObject>> vehicles, int chosen);

    // The followed vehicle as scenes and scripts set it: the rig takes it at once.
    Ref<GameObject> _playerCar() const { return playerCar; }
    void SetPlayerCar(Ref<GameObject> player);

    void GetPlayerCar();
    void ChangeCamera();
    void Collision(const furrow::Collision& collision);
    // Exponential approach to a moving target point over this frame's time.
    Vector3 SmoothApproach(Vector3 pastPosition, Vector3 pastTarget, Vector3 target, float approachSpeed) const;

    void TPS();
    void FPS();
    void WHEEL();
    void FIXED();

    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;

private:
    void ChooseVehicle();
    Routine ShowCanvasLater();
    void RunMode();
    void SkipMissingMount();
    void FollowMount(const CameraMount& mount, float fieldOfView);
    void Shake();
    void DecayCollision();
    int chosenOverride_ = -1;  // set by DriveFrom
};

}  // namespace furrow
