/*
 * Picks one vehicle out of a list and films it from a trailing view, a hood mount, a wheel mount
 * or a roadside camera. Start only names the vehicle; the first Update finds no body yet and has
 * GetPlayerCar collect the body, the mounts and the collision relay. From then on Update smooths
 * the speed and applies the field of view, and LateUpdate reads the camera key and places the rig
 * for the current mode. The modes write targetFieldOfView, which reaches the camera in the next
 * Update. Collisions arrive through the relay and push offsets that the trailing view lets fade.
 */
#include "driving/Velk_Camera.h"

#include "core/PrefKeys.h"
#include "driving/VehicleCollisionRelay.h"
#include "platform/engine/Engine.h"
#include "platform/engine/math/Mathf.h"
#include "platform/engine/physics/Collision.h"
#include "platform/engine/reflection/TypeBuilder.h"
#include "platform/engine/services/Random.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/vehicles/VehicleCameraConfig.h"
#include "platform/vehicles/VehicleSettings.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace furrow {

namespace {
constexpr float kMetresPerSecondToKmh = 3.6f;
constexpr float kCanvasDelaySeconds = 8;
constexpr float kKnockThreshold = 5;
// ChangeCamera wraps after this mode, and LateUpdate ignores a count beyond it, so a mode added
// behind FIXEDMode has to be named here.
constexpr int kLastMode = Velk_Camera::FIXEDMode;
}  // namespace

void Velk_Camera::Awake() {
    if (!cam) cam = gameObject().GetComponentInChildren<Camera>();
}

void Velk_Camera::Start() {
    ChooseVehicle();
    StartCoroutine("ShowCanvas", ShowCanvasLater());
}

void Velk_Camera::ChooseVehicle() {
    if (Cars.empty()) {
        log().Info("Velk_Camera: the scene lists no vehicles in Cars; there is nothing to follow");
        return;
    }
    // The vehicle DriveFrom named, else the profile's CurrentCarNo (the profile caches nothing).
    const int saved = chosenOverride_ >= 0 ? chosenOverride_ : engine().prefs().GetInt(PrefKeys::CurrentCarNo, 0);
    int chosen = saved;
    // The number may come from another vehicle list: 5 with three vehicles falls back to 0.
    if (saved < 0 || saved >= int(Cars.size())) {
        log().Info(std::string("Velk_Camera: ") + (chosenOverride_ >= 0 ? "vehicle " : "CurrentCarNo ") +
                   std::to_string(saved) + " is not one of the " + std::to_string(Cars.size()) +
                   " vehicles; vehicle 0 is used");
        chosen = 0;
    }
    // Null entries are skipped. If the chosen entry itself is null, SelectedCar keeps its former
    // value and playerCar takes that.
    for (int j = 0; j < int(Cars.size()); ++j) {
        GameObject* car = Cars[std::size_t(j)].get();
        if (car == nullptr) continue;
        car->SetActive(j == chosen);
        if (j != chosen) continue;
        SelectedCar = car;
        CarReference = car;
        log().Info("Selected vehicle: " + car->name());
    }
    if (!SelectedCar) log().Info("Velk_Camera: vehicle " + std::to_string(chosen) + " of Cars is missing");
    playerCar = SelectedCar;
}

// Has to run before Start, where ChooseVehicle reads the list and the number. The old vehicles are
// hidden first, because once Cars is replaced ChooseVehicle no longer reaches them. A negative
// number becomes 0, since a negative chosenOverride_ means that the profile decides.
void Velk_Camera::DriveFrom(std::vector<Ref<GameObject>> vehicles, int chosen) {
    for (Ref<GameObject>& car : Cars)
        if (GameObject* shown = car.get()) shown->SetActive(false);
    Cars = std::move(vehicles);
    chosenOverride_ = std::max(0, chosen);
}

Routine Velk_Camera::ShowCanvasLater() {
    co_await WaitForSeconds(kCanvasDelaySeconds);
    if (GameObject* canvas = VelkCanvas.get()) canvas->SetActive(true);
    else log().Info("Velk_Camera: no VelkCanvas to show");
}

void Velk_Camera::SetPlayerCar(Ref<GameObject> player) {
    playerCar = player;
    GetPlayerCar();
}

// Binds the camera to playerCar and can be run again at any time. Without a vehicle it returns
// early and leaves the former body and mounts in place. The rig is put at the vehicle's own
// position; the step back by distance happens in TPS.
void Velk_Camera::GetPlayerCar() {
    GameObject* car = playerCar.get();
    if (car == nullptr) return;
    playerRigid = car->GetComponent<Rigidbody>();
    hoodCam = CameraMount::Find(*car, CameraMount::View::Hood);
    wheelCam = CameraMount::Find(*car, CameraMount::View::Wheel);
    fixedCam = engine().FindObjectOfType<FixedRoadsideCamera>();
    const Transform& vehicle = car->transform();
    // Starts behind the vehicle's own heading, looking slightly down.
    transform().SetPositionAndRotation(vehicle.position(), vehicle.rotation() * Quaternion::Euler(10, 0, 0));
    if (const auto* config = car->GetComponent<VehicleCameraConfig>()) config->ApplyTo(distance, height);
    // An existing relay is reused, so taking the same vehicle twice does not make it report each
    // collision twice.
    auto* relay = car->GetComponent<VehicleCollisionRelay>();
    if (relay == nullptr) relay = car->AddComponent<VehicleCollisionRelay>();
    relay->chaseCamera = this;
}

void Velk_Camera::Update() {
    const Rigidbody* body = playerRigid.get();
    // A vehicle without a Rigidbody ends up here every frame: the search is repeated and the speed
    // and the field of view stay untouched.
    if (!playerCar || body == nullptr) {
        GetPlayerCar();
        return;
    }
    const float dt = time().deltaTime;
    // Kept in km/h and eased towards the real value, so the view does not jump with the physics:
    // from 0 towards 20 m/s (72 km/h), a frame of 0.02 s gives 0.72.
    speed = Mathf::Lerp(speed, body->velocity().magnitude() * kMetresPerSecondToKmh, dt * 0.5f);
    if (index > 0) index -= dt * 5;
    if (Camera* view = cam.get()) view->SetFieldOfView(targetFieldOfView);
}

void Velk_Camera::LateUpdate() {
    const GameObject* car = playerCar.get();
    // TPS uses the body without a check of its own, so this test has to come before RunMode.
    if (car == nullptr || !playerRigid || !car->activeInHierarchy()) return;
    if (engine().input().GetKeyDown(VehicleSettings::ChangeCameraKey(engine()))) ChangeCamera();
    if (cameraSwitchCount >= TPSMode && cameraSwitchCount <= kLastMode) cameraMode = cameraSwitchCount;
    // Taken before the mode moves anything. After a mount view, TPS therefore starts smoothing
    // from where the rig really is and not from its own last position.
    pastFollowerPosition = transform().position();
    pastTargetPosition = targetPosition;
    RunMode();
}

void Velk_Camera::RunMode() {
    // FPS, WHEEL and FIXED dereference their mount or camera unchecked; the tests here keep null
    // away from them.
    switch (cameraMode) {
    case TPSMode: TPS(); break;
    case FPSMode: hoodCam ? FPS() : SkipMissingMount(); break;
    case WHEELMode: wheelCam ? WHEEL() : SkipMissingMount(); break;
    case FIXEDMode: fixedCam ? FIXED() : SkipMissingMount(); break;
    default: break;
    }
}

// A mode whose mount the vehicle lacks passes on to the one after the next.
void Velk_Camera::SkipMissingMount() {
    // The count moves on twice, here and in ChangeCamera. The rig is not placed in this frame, as
    // cameraMode takes over the new count in the next LateUpdate.
    ++cameraSwitchCount;
    ChangeCamera();
}

void Velk_Camera::ChangeCamera() {
    // Any count past the last mode wraps, also the one a skipped FIXED leaves.
    if (++cameraSwitchCount > kLastMode) cameraSwitchCount = TPSMode;
    // Done at every change, whichever mode is being left, so the roadside camera does not go on
    // tracking after FIXED.
    if (FixedRoadsideCamera* roadside = fixedCam.get()) roadside->StopTracking();
}

void Velk_Camera::TPS() {
    const Transform& vehicle = playerCar->transform();
    const Vector3 vehiclePosition = vehicle.position();
    const Vector3 velocity = playerRigid->velocity();
    Transform& rig = transform();
    const float dt = time().deltaTime;

    // The mount views leave the rig parented to a seat; it has to come loose before it can trail
    // the vehicle.
    if (rig.parent() != nullptr) rig.SetParent(nullptr);
    // A zero target means that none has been set yet. The rig is then put straight at its
    // distance, with both past positions matching, so the smoothing has no gap to cross.
    if (targetPosition == Vector3::zero()) {
        targetPosition = vehiclePosition - rig.forward() * distance;
        rig.SetPosition(targetPosition);
        pastFollowerPosition = rig.position();
        pastTargetPosition = targetPosition;
    }

    const float currentFieldOfView = cam ? cam->fieldOfView() : targetFieldOfView;
    // The widening by speed is spread over 150 km/h, so 75 km/h lies halfway. The cosine adds 5
    // degrees while index is 0 and swings between -5 and 5 as index runs down after a knock.
    const float speedFieldOfView = Mathf::Lerp(minimumFOV, maximumFOV, speed / 150) + 5 * std::cos(index);
    targetFieldOfView = Mathf::Lerp(currentFieldOfView, speedFieldOfView, dt * 10);

    const Vector3 local = vehicle.InverseTransformDirection(velocity);
    // The truncation leaves -1, 0 or 1, so the angle stays 0 below 1 m/s of sideways speed. At
    // local.x = 10 it is -0.2 times maximumTilt.
    tiltAngle = Mathf::Lerp(0, maximumTilt * std::trunc(Mathf::Clamp(-local.x, -1.0f, 1.0f)), std::fabs(local.x) / 50);

    // Reversing swings the view round by up to 180 degrees, to look where the vehicle goes.
    const float wantedYaw = vehicle.eulerAngles().y + 18 * Mathf::Clamp(local.z, -10.0f, 0.0f);
    const float wantedHeight = vehiclePosition.y + height;
    // The view turns lazily near standstill and faster when moving: 5 km/h gives 3.
    rotationDamping = Mathf::Lerp(1, 5, velocity.magnitude() * kMetresPerSecondToKmh / 10);
    const float currentYaw = Mathf::LerpAngle(rig.eulerAngles().y, wantedYaw, dt * rotationDamping);
    const Quaternion rotation = Quaternion::Euler(0, currentYaw, tiltAngle);
    const float currentHeight = Mathf::Lerp(targetPosition.y, wantedHeight, heightDamping * dt);

    // While drifting, the rig keeps its own direction instead of the damped yaw, so the vehicle
    // can turn without the view swinging after it.
    const Vector3 facing = (VehicleSettings::Drifting(engine()) ? rig.rotation() : rotation) * Vector3::forward();
    targetPosition = {vehiclePosition.x - facing.x * distance, currentHeight, vehiclePosition.z - facing.z * distance};

    // The floor of 0.1 keeps the approach going at standstill; with a speed of 0 SmoothApproach
    // would leave the rig where it is.
    rig.SetPosition(SmoothApproach(pastFollowerPosition, pastTargetPosition, targetPosition, Mathf::Max(speed, 0.1f)));
    pastFollowerPosition = rig.position();
    pastTargetPosition = targetPosition;
    rig.LookAt(vehiclePosition + Vector3::up());

    Shake();
    // Runs after Shake, because both move the pivot: the random nudge comes first, then the pull
    // towards the fading knock offset.
    DecayCollision();
}

// Follows a target that moves evenly during the frame, using the exact exponential solution, so
// the result depends little on the frame rate. Zero vectors count as unset and leave the rig in
// place. With t = 1, a follower at 1 and a target going from 2 to 3, lead is 1 and the result 2:
// the gap stays 1.
Vector3 Velk_Camera::SmoothApproach(Vector3 pastPosition, Vector3 pastTarget, Vector3 target,
                                    float approachSpeed) const {
    const float t = time().deltaTime * approachSpeed;
    // A paused frame (no time passes) leaves the rig where it is; the formula would divide by zero.
    if (!std::isfinite(approachSpeed) || pastPosition == Vector3::zero() || pastTarget == Vector3::zero() ||
        target == Vector3::zero() || t <= 0)
        return transform().position();
    const Vector3 lead = (target - pastTarget) / t;
    return target - lead + (pastPosition - pastTarget + lead) * std::exp(-t);
}

void Velk_Camera::Shake() {
    GameObject* carrier = pivot.get();
    if (carrier == nullptr) return;
    Random& random = engine().Service<Random>();
    const Vector3 r1 = random.insideUnitSphere();
    const Vector3 r2 = random.insideUnitSphere();
    const Vector3 r3 = random.insideUnitSphere();
    const Vector3 shake = Vector3{0.5f * r1.x, r2.y, r3.z} * (speed * maxShakeAmount);
    Transform& t = carrier->transform();
    // Only a small part of the offset is taken per frame, 2 percent at 0.02 s, which turns the
    // random jumps into a tremble.
    t.SetLocalPosition(Vector3::Lerp(t.localPosition(), shake, Mathf::Clamp01(time().deltaTime)));
}

// Works in two stages: the knock offset fades to nothing while the pivot chases it, so a knock
// swells and then dies away. At 0.02 s each stage covers a tenth of what is left.
void Velk_Camera::DecayCollision() {
    const float step = Mathf::Clamp01(time().deltaTime * 5);
    collisionPos = Vector3::Lerp(collisionPos, Vector3::zero(), step);
    collisionRot = Quaternion::Lerp(collisionRot, Quaternion::identity(), step);
    GameObject* carrier = pivot.get();
    if (carrier == nullptr) return;
    Transform& t = carrier->transform();
    t.SetLocalPosition(Vector3::Lerp(t.localPosition(), collisionPos, step));
    t.SetLocalRotation(Quaternion::Lerp(t.localRotation(), collisionRot, step));
}

void Velk_Camera::FPS() { FollowMount(*hoodCam, 70); }

void Velk_Camera::WHEEL() { FollowMount(*wheelCam, 60); }

void Velk_Camera::FollowMount(const CameraMount& mount, float fieldOfView) {
    Transform& rig = transform();
    Transform& seat = mount.transform();
    if (rig.parent() != &seat) rig.SetParent(&seat, false);
    // Set every frame, which also overrides any offset left over from the parenting.
    rig.SetPositionAndRotation(seat.position(), seat.rotation());
    targetFieldOfView = fieldOfView;
}

void Velk_Camera::FIXED() {
    if (transform().parent() != nullptr) transform().SetParent(nullptr);
    fixedCam->Track(playerCar.get());
}

void Velk_Camera::Collision(const furrow::Collision& collision) {
    if (!enabled() || cameraMode != TPSMode) return;
    const Transform& rig = transform();
    const Vector3 normal = collision.normal;
    // Contacts along the rig's up axis, such as landing on flat ground, are scaled down towards
    // nothing; a level rig hitting a wall keeps the full velocity.
    const Vector3 knock = collision.relativeVelocity * (1 - std::fabs(Vector3::Dot(rig.up(), normal)));
    if (knock.magnitude() * std::fabs(Vector3::Dot(normal, knock.normalized())) < kKnockThreshold) return;

    // A knock of 20 m/s along one axis gives 0.4 here and moves collisionPos by 2. Positions add
    // up over several knocks, while the rotation is replaced by the latest one.
    localVector = rig.InverseTransformDirection(knock) / 50;
    collisionPos -= localVector * 5;
    collisionRot = Quaternion::Euler(-5 * localVector.z, 0, -50 * localVector.x);
    const float impact = collision.relativeVelocity.magnitude();
    if (Camera* view = cam.get()) view->SetFieldOfView(view->fieldOfView() - Mathf::Clamp(impact, 0.0f, 30.0f));
    // An impact of 20 m/s gives 4, which Update runs down in 0.8 s.
    index = Mathf::Clamp(impact / 5, 0.0f, 10.0f);
}

FURROW_REGISTER(Velk_Camera, [](auto& t) {
    t.Property("_playerCar", &Velk_Camera::_playerCar, &Velk_Camera::SetPlayerCar);
    // Set through _playerCar, which also picks up the vehicle's body and mounts.
    t.ReadOnly("playerCar", &Velk_Camera::_playerCar);
    t.Field("playerRigid", &Velk_Camera::playerRigid);
    t.Field("cam", &Velk_Camera::cam);
    t.Field("pivot", &Velk_Camera::pivot);
    // LateUpdate overwrites this from cameraSwitchCount while that count is in range, so a lasting
    // change of mode has to go through the count.
    t.Field("cameraMode", &Velk_Camera::cameraMode);
    t.Field("cameraSwitchCount", &Velk_Camera::cameraSwitchCount);
    t.Field("rotationDamping", &Velk_Camera::rotationDamping);
    t.Field("tiltAngle", &Velk_Camera::tiltAngle);
    // The mounts and the roadside camera are looked up again by GetPlayerCar; values set here last
    // only until then.
    t.Field("hoodCam", &Velk_Camera::hoodCam);
    t.Field("wheelCam", &Velk_Camera::wheelCam);
    t.Field("fixedCam", &Velk_Camera::fixedCam);
    // Setting this to zero makes TPS place the rig afresh.
    t.Field("targetPosition", &Velk_Camera::targetPosition);
    t.Field("pastFollowerPosition", &Velk_Camera::pastFollowerPosition);
    t.Field("pastTargetPosition", &Velk_Camera::pastTargetPosition);
    t.Field("speed", &Velk_Camera::speed);
    t.Field("localVector", &Velk_Camera::localVector);
    t.Field("collisionPos", &Velk_Camera::collisionPos);
    t.Field("collisionRot", &Velk_Camera::collisionRot);
    t.Field("index", &Velk_Camera::index);
    t.Field("SelectedCar", &Velk_Camera::SelectedCar);
    t.Field("CarReference", &Velk_Camera::CarReference);
    t.Field("distance", &Velk_Camera::distance);
    t.Field("height", &Velk_Camera::height);
    t.Field("heightDamping", &Velk_Camera::heightDamping);
    t.Field("targetFieldOfView", &Velk_Camera::targetFieldOfView);
    t.Field("minimumFOV", &Velk_Camera::minimumFOV);
    t.Field("maximumFOV", &Velk_Camera::maximumFOV);
    t.Field("maximumTilt", &Velk_Camera::maximumTilt);
    t.Field("maxShakeAmount", &Velk_Camera::maxShakeAmount);
    t.Field("Cars", &Velk_Camera::Cars);
    t.Field("VelkCanvas", &Velk_Camera::VelkCanvas);
    t.Method("ChangeCamera", &Velk_Camera::ChangeCamera);
    t.Method("GetPlayerCar", &Velk_Camera::GetPlayerCar);
});

}  // namespace furrow
