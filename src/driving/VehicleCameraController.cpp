/*
 * Chooses which farm machine the player drives and places the camera around it. A selection hands
 * control, fuel label, radar and framing to one machine and makes the others kinematic, then shows
 * the new one from behind. Each late update runs one of three views: fixed, trailing or orbiting.
 * The trailing and orbiting views share a view centre, and both pull the camera in front of
 * obstacles by the machine's reach. Paid refills and coin rewards go through the level session and
 * the driven machine's tank.
 */
#include "driving/VehicleCameraController.h"

#include "core/PrefKeys.h"
#include "platform/engine/Engine.h"
#include "platform/engine/core/InstanceSlot.h"
#include "platform/engine/graphics/MeshRenderer.h"
#include "platform/engine/math/Mathf.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/physics/Rigidbody.h"
#include "platform/engine/reflection/TypeBuilder.h"
#include "platform/engine/ui/Text.h"
#include "platform/minimap/RadarMinimap.h"
#include "platform/models/ModelBounds.h"
#include "platform/models/ModelRenderer.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/vehicles/CameraMount.h"
#include "platform/vehicles/CameraSetting.h"
#include "platform/vehicles/CarController.h"
#include "platform/vehicles/MobileButtonPanel.h"
#include "session/FuelSystem.h"
#include "session/GamePlayHandlerNew.h"

#include <cmath>
#include <string>

namespace furrow {

namespace {
// Seconds between Start and the first selection.
constexpr float kSelectionDelay = 0.2f;
// The switch button cycles over four machines at most.
constexpr int kLastSwitchableMachine = 3;
// An index into Machines, so the harvester has to be second in that list.
constexpr int kHarvester = 1;
constexpr int kHarvesterParkedLevel = 2;
// Left alone this long, the orbit view drifts back behind the machine, at
// this share per second.
constexpr float kOrbitReturnDelay = 2;
// At 0.02 s a frame, 1.5 closes 3% of the remaining angle each frame.
constexpr float kOrbitReturnRate = 1.5f;
// The orbit never looks up at the machine from below this pitch (over other
// machines and the crops of a field), nor comes closer than this to the
// ground the machine stands on.
constexpr float kOrbitLowestPitch = 5;
// Used twice: as a pitch limit in LowestPitch and as a plain height limit when the orbit view is
// placed.
constexpr float kOrbitLeastHeight = 2;

// A tank without a label is passed over.
void ShowLabel(const FuelSystem& tank, bool show) {
    if (Text* label = tank.fuelIndicatorTxt.get()) label->gameObject().SetActive(show);
}
}  // namespace

VehicleCameraController* VehicleCameraController::instance(Engine& engine) {
    return InstanceOf<VehicleCameraController>(engine);
}

void VehicleCameraController::Awake() {
    auto& slot = engine().Service<InstanceSlot<VehicleCameraController>>();
    // The first camera to wake keeps the slot; a later one does not displace it.
    if (!slot.instance) slot.instance = this;
}

// Both views take their starting state from where the camera stands now. No machine may be
// selected yet, in which case the orbit takes its set distance and the follow state only a height.
void VehicleCameraController::OnEnable() {
    FarmLevelCamera::Register(*this);
    InitializeMouseOrbit();
    ResetSmoothFollow();
}

void VehicleCameraController::OnDisable() { FarmLevelCamera::Unregister(*this); }

void VehicleCameraController::Start() {
    Invoke("SelectTargetTransform", kSelectionDelay);
    // The delayed selection reads counter when it runs, so the first machine is chosen whatever
    // value the scene held.
    counter = 0;
}

void VehicleCameraController::LateUpdate() {
    // The key steps the mode up as far as OrbitMode, then back to FixedMode; a mode outside that
    // range also goes to FixedMode.
    if (engine().input().GetKeyDown(changeCameraKey))
        mode = mode >= FixedMode && mode < OrbitMode ? mode + 1 : FixedMode;
    // Comparing with the last mode seen also catches a change made elsewhere, such as by
    // Change_Camera or through the registered field.
    if (mode != m_prevMode) {
        ResetSmoothFollow();
        // The orbit starts from the view there was, not from where it was left.
        if (mode == OrbitMode) InitializeMouseOrbit();
        m_prevMode = mode;
    }
    switch (mode) {
    case FixedMode: DoFixedCamera(); break;
    case SmoothFollowMode: DoSmoothFollow(); break;
    case OrbitMode: DoMouseOrbit(); break;
    // An unknown mode leaves the camera where it is.
    default: break;
    }
}

// Makes the machine at counter the driven one and takes control from the rest. An incomplete
// machine ends the loop: those before it stay changed, and neither the parking nor the new view
// follows.
void VehicleCameraController::SelectTargetTransform() {
    const int count = int(Machines.size());
    if (counter < 0 || counter >= count) {
        log().Info("VehicleCameraController: there is no machine " + std::to_string(counter) + " among the " +
                   std::to_string(count) + " Machines");
        return;
    }
    target = Machines[std::size_t(counter)];
    // The obstacles are gathered anew for each selection, with the followed machine passed along.
    if (const GameObject* followed = target.get()) m_obstacles.Collect(engine(), *followed);
    for (int i = 0; i < count; ++i) {
        GameObject* machine = Machines[std::size_t(i)].get();
        if (machine == nullptr) {
            log().Info("VehicleCameraController: machine " + std::to_string(i) +
                       " of Machines is missing; the selection stops there");
            return;
        }
        Rigidbody* body = machine->GetComponent<Rigidbody>();
        CarController* car = machine->GetComponent<CarController>();
        FuelSystem* tank = machine->GetComponent<FuelSystem>();
        const CameraSetting* framing = machine->GetComponent<CameraSetting>();
        // A CameraSetting is demanded of the chosen machine only, because the framing of the
        // others is not read.
        if (body == nullptr || car == nullptr || tank == nullptr || (i == counter && framing == nullptr)) {
            log().Info("VehicleCameraController: machine " + std::to_string(i) +
                       " lacks a rigid body, car controller, fuel system or camera setting; the selection stops there");
            return;
        }
        if (i != counter) {
            car->canControl = false;
            // Kinematic, an undriven machine is not moved by forces or collisions.
            body->SetKinematic(true);
            ShowLabel(*tank, false);
            continue;
        }
        body->SetKinematic(false);
        car->canControl = true;
        // The chosen machine's framing replaces the level's values; the damping values are left as
        // they are.
        smoothFollowSettings.height = framing->Height;
        smoothFollowSettings.distance = framing->Distance;
        smoothFollowSettings.viewHeightRatio = framing->viewHeightRatio;
        if (RadarMinimap* radar = engine().FindObjectOfType<RadarMinimap>()) radar->player = machine;
        ShowLabel(*tank, true);
        CurrentVehicle = machine;
    }
    // An unset level reads as 1 and parks nothing. Parking comes after the loop because it must
    // also undo the control just given when the harvester itself was chosen.
    if (engine().prefs().GetInt(PrefKeys::CurrentLevel, 1) == kHarvesterParkedLevel) ParkHarvester();
    // Last, since it needs the new target, its framing and the harvester's final place.
    ShowFromBehind();
}

// A newly selected machine is shown from behind at once, not after a swing
// across the yard from where the last one stood.
void VehicleCameraController::ShowFromBehind() {
    const GameObject* followed = target.get();
    if (followed == nullptr) return;
    // The reset sets the target angle to the machine's heading, which the position below is built
    // from.
    ResetSmoothFollow();
    const Vector3 machine = followed->transform().position();
    const CameraSmoothFollowSettings& s = smoothFollowSettings;
    // For a machine at the origin facing along z, with distance 10 and height 5, the camera goes
    // to (0, 5, -10).
    Vector3 position = machine - Quaternion::Euler(0, m_smoothTargetAngle, 0) * Vector3::forward() * s.distance;
    // The follow height is set too, replacing the old camera height the reset took; otherwise the
    // follow view would start by gliding from there.
    position.y = m_followHeight = machine.y + s.height;
    transform().SetPosition(m_obstacles.Clear(ViewCentre(), position, Reach()));
    transform().LookAt(ViewCentre());
    // The orbit reads the camera's transform, so it is started after the camera has been placed
    // and turned.
    InitializeMouseOrbit();
}

Vector3 VehicleCameraController::ViewCentre() const {
    const GameObject* followed = target.get();
    const Vector3 base = followed ? followed->transform().position() : transform().position();
    // With height 5 and ratio 0.5 the centre lies 2.5 above the machine's origin. Without a
    // machine the camera's own position is the base.
    return base + Vector3::up() * (smoothFollowSettings.height * smoothFollowSettings.viewHeightRatio);
}

// The follow view's own downward look: where the orbit comes back to.
float VehicleCameraController::RestPitch() const {
    const CameraSmoothFollowSettings& s = smoothFollowSettings;
    // Height 5, ratio 0.5 and distance 10 leave the camera 2.5 above the centre, a pitch of about
    // 14 degrees.
    return std::atan2(s.height * (1 - s.viewHeightRatio), s.distance) * Mathf::Rad2Deg;
}

// Lower than this the orbit would look up from among the other machines, or
// from under the ground.
float VehicleCameraController::LowestPitch() const {
    const GameObject* followed = target.get();
    // Without a machine or a positive distance there is nothing to divide by, so the fixed limit
    // holds.
    if (followed == nullptr || m_orbitDistance <= 0) return kOrbitLowestPitch;
    const float above = ViewCentre().y - followed->transform().position().y;
    // The sine of the pitch is the height still needed over the distance. A centre 0.5 above the
    // ground at distance 5 needs 1.5 / 5, about 17.5 degrees; a centre 2.5 up gives a negative
    // angle and the 5 degree limit wins. The clamp keeps asin within its domain when the distance
    // is short.
    const float overGround =
        std::asin(Mathf::Clamp((kOrbitLeastHeight - above) / m_orbitDistance, -1.0f, 1.0f)) * Mathf::Rad2Deg;
    return Mathf::Max(kOrbitLowestPitch, overGround);
}

// The radius of a sphere round the view centre that holds the machine's active parts. It is passed
// to the obstacle check with each camera position.
float VehicleCameraController::Reach() const {
    const GameObject* followed = target.get();
    if (followed == nullptr) return 0;
    const Vector3 centre = ViewCentre();
    // Searching the children is done again only for another machine or a changed scene structure.
    // The lists hold plain pointers, so that version check is what keeps them from outliving their
    // parts.
    if (followed != m_reachOf || engine().structureVersion() != m_reachVersion) {
        m_reachOf = followed;
        m_reachVersion = engine().structureVersion();
        // Inactive parts are listed as well and skipped while measuring, so one that is switched
        // on later counts without a new search.
        const std::vector<MeshRenderer*> parts =
            followed->GetComponentsInChildren<MeshRenderer>(/*includeInactive=*/true);
        m_reachParts.assign(parts.begin(), parts.end());
        m_reachModels.clear();
        // The rest bounds are stored with the model; a model that has none is left out.
        for (const ModelRenderer* model : followed->GetComponentsInChildren<ModelRenderer>(/*includeInactive=*/true))
            if (const std::optional<ModelBox> rest = RestBounds(*model)) m_reachModels.push_back({model, *rest});
    }
    float reach = 0;
    // A part is treated as a ball: the distance to its middle plus its radius, and the largest sum
    // wins.
    const auto stretch = [&](const Vector3& middle, float radius) {
        reach = Mathf::Max(reach, Vector3::Distance(centre, middle) + radius);
    };
    for (const MeshRenderer* mesh : m_reachParts) {
        if (!mesh->gameObject().activeInHierarchy()) continue;
        const Transform& part = mesh->transform();
        const Vector3 size = part.lossyScale();
        // Half the diagonal of the part's scale: a size of 2 by 2 by 1 has a diagonal of 3 and a
        // radius of 1.5.
        stretch(part.position(), Vector3{std::fabs(size.x), std::fabs(size.y), std::fabs(size.z)}.magnitude() / 2);
    }
    for (const ReachModel& part : m_reachModels) {
        if (!part.model->gameObject().activeInHierarchy()) continue;
        // The last column of the box pose is its middle, and the lengths of the first three are
        // its edges. Half the diagonal over those edges is the radius, as for the meshes.
        const Matrix4x4 box = ModelBoxPose(part.model->transform(), part.rest);
        const Vector3 middle{box(0, 3), box(1, 3), box(2, 3)};
        stretch(middle, Vector3{Vector3{box(0, 0), box(1, 0), box(2, 0)}.magnitude(),
                                Vector3{box(0, 1), box(1, 1), box(2, 1)}.magnitude(),
                                Vector3{box(0, 2), box(1, 2), box(2, 2)}.magnitude()}
                                .magnitude() /
                            2);
    }
    // The reach is measured afresh on each call, because parts may move or be switched while the
    // lists stay the same.
    return reach;
}

// In level 2 the harvester waits at its spot, whichever machine is driven.
void VehicleCameraController::ParkHarvester() {
    // A list of one machine has no harvester at its index.
    if (int(Machines.size()) <= kHarvester) return;
    GameObject* harvester = Machines[kHarvester].get();
    if (harvester == nullptr) return;
    if (const GameObject* spot = harvesterPosInLevel2.get())
        harvester->transform().SetPositionAndRotation(spot->transform().position(), spot->transform().rotation());
    else log().Info("VehicleCameraController: no harvesterPosInLevel2; the harvester is parked where it stands");
    // Takes back the control the selection may just have given, so the harvester stays put even
    // when it is the current vehicle.
    if (CarController* car = harvester->GetComponent<CarController>()) car->canControl = false;
    if (Rigidbody* body = harvester->GetComponent<Rigidbody>()) body->SetKinematic(true);
}

void VehicleCameraController::counterController() {
    // With fewer than four machines the button cycles over those there are.
    const int last = Mathf::Min(kLastSwitchableMachine, int(Machines.size()) - 1);
    // With three machines last is 2, so 2 is followed by 0. With six it is 3, and the button does
    // not reach the fifth and sixth.
    counter = counter + 1 > last ? 0 : counter + 1;
    // The selection comes before the panel, so the car's control flag is settled when the buttons
    // are bound to it.
    SelectTargetTransform();
    MobileButtonPanel* panel = MobileButtonPanel::Find(engine());
    if (panel == nullptr) return;
    if (panel->controlledCars.empty()) {
        log().Info("VehicleCameraController: the drive controls list no controlled cars; they are left as they are");
        return;
    }
    // With no machines counter is 0 and the list is empty, so the index is tested again here.
    const GameObject* machine = counter < int(Machines.size()) ? Machines[std::size_t(counter)].get() : nullptr;
    if (CarController* car = machine ? machine->GetComponent<CarController>() : nullptr) panel->SetControlledCar(*car);
}

// Swaps the trailing and orbiting views and does nothing in the fixed one. The new view is drawn
// at once; the next late update then notices the changed mode and resets the follow state.
void VehicleCameraController::Change_Camera() {
    if (mode == SmoothFollowMode) {
        mode = OrbitMode;
        InitializeMouseOrbit();
        DoMouseOrbit();
    } else if (mode == OrbitMode) {
        mode = SmoothFollowMode;
        DoSmoothFollow();
    }
}

void VehicleCameraController::ResetSmoothFollow() {
    // Taken before the target is checked, so the height starts at the camera's own even with no
    // machine.
    m_followHeight = transform().position().y;
    const GameObject* followed = target.get();
    if (followed == nullptr) return;
    // Both points start on the machine, so the first frame after a reset measures no jump from an
    // old position as speed.
    m_smoothLastPos = m_followPoint = followed->transform().position();
    // A made-up velocity along the machine's heading gives the smoothing a direction to start from
    // before the machine has moved.
    m_smoothVelocity = followed->transform().forward() * 2;
    m_smoothTargetAngle = followed->transform().eulerAngles().y;
}

void VehicleCameraController::InitializeMouseOrbit() {
    // From the view there is, where a machine is followed: no jump in or out.
    const CameraOrbitSettings& s = orbitSettings;
    // The current distance is kept where the limits allow: with limits 5 and 50, a camera 3 away
    // starts at 5.
    m_orbitDistance =
        target ? Mathf::Clamp(Vector3::Distance(transform().position(), ViewCentre()), s.minDistance, s.maxDistance)
               : s.distance;
    // The wait before the view drifts back starts over.
    m_orbitIdle = 0;
    const Vector3 angles = transform().eulerAngles();
    m_orbitX = angles.y;
    // Signed, so a camera looking slightly up starts just below 0, not near 360.
    m_orbitY = Mathf::DeltaAngle(0, angles.x);
}

void VehicleCameraController::DoFixedCamera() {
    // A set anchor comes first, then the hood mount of the machine, then the machine itself.
    const GameObject* anchor = targetFixedPosition.get();
    // The machine's own origin is on the ground, between its wheels: the
    // view is from its cab where it has one.
    if (anchor == nullptr && target) {
        const CameraMount* cab = CameraMount::Find(*target, CameraMount::View::Hood);
        anchor = cab ? &cab->gameObject() : target.get();
    }
    if (anchor == nullptr) return;
    // Taken over exactly, with no smoothing and no obstacle check.
    transform().SetPositionAndRotation(anchor->transform().position(), anchor->transform().rotation());
}

void VehicleCameraController::DoSmoothFollow() {
    const GameObject* followed = target.get();
    if (followed == nullptr) return;
    const Transform& machine = followed->transform();
    const Vector3 machinePosition = machine.position();
    const CameraSmoothFollowSettings& s = smoothFollowSettings;
    const float dt = time().deltaTime;

    // The last position is updated even on a paused frame, so movement during a pause is not
    // counted as speed afterwards.
    const Vector3 moved = machinePosition - m_smoothLastPos;
    m_smoothLastPos = machinePosition;
    // A paused frame tells nothing about the machine's velocity (and would divide by zero).
    if (dt > 0) {
        Vector3 velocity = moved / dt;
        // Climbing or dropping does not affect the heading.
        velocity.y = 0;
        // At a speed of 1 or less the last heading is kept, so small shifts of a standing machine
        // do not swing the camera.
        if (velocity.magnitude() > 1) {
            // With damping 5 and a step of 0.02 s a tenth of the difference is taken; the clamp
            // keeps a long frame from overshooting.
            m_smoothVelocity += (velocity - m_smoothVelocity) * Mathf::Clamp01(s.velocityDamping * dt);
            // The angle is measured from z towards x: a velocity along x gives 90 degrees. A
            // reversing machine yields the direction it moves in, so the camera swings round to
            // face that way.
            m_smoothTargetAngle = std::atan2(m_smoothVelocity.x, m_smoothVelocity.z) * Mathf::Rad2Deg;
        }
    }
    // Overrides the angle worked out from the velocity with the machine's own heading.
    if (!s.followVelocity) m_smoothTargetAngle = machine.eulerAngles().y;

    Transform& camera = transform();
    const float wantedHeight = machinePosition.y + s.height;
    // The turn starts from the camera's present heading and goes the short way round: from 350 to
    // 10 degrees it covers 20, not 340.
    const float yaw = Mathf::LerpAngle(camera.eulerAngles().y, m_smoothTargetAngle, s.rotationDamping * dt);
    m_followHeight = Mathf::Lerp(m_followHeight, wantedHeight, s.heightDamping * dt);
    // The trailing point moves separately from the height, so the camera can lag along the ground
    // at one rate and rise at another.
    m_followPoint = s.positionDamping > 0
                        ? Vector3::Lerp(m_followPoint, machinePosition, Mathf::Clamp01(s.positionDamping * dt))
                        : machinePosition;
    // The camera stands behind the trailing point along its smoothed yaw; its height is then
    // replaced by the smoothed one.
    Vector3 position = m_followPoint - Quaternion::Euler(0, yaw, 0) * Vector3::forward() * s.distance;
    position.y = m_followHeight;
    // It looks where it trails, so its heading stays the one it turns to.
    const Vector3 centre = ViewCentre() + (m_followPoint - machinePosition);
    // A building or a tree behind the machine brings the camera in, in front of it.
    camera.SetPosition(m_obstacles.Clear(centre, position, Reach()));
    // Turned after the move, since bringing the camera in front of an obstacle changes the
    // direction to the centre.
    camera.LookAt(centre);
}

void VehicleCameraController::DoMouseOrbit() {
    const GameObject* followed = target.get();
    if (followed == nullptr) return;
    CameraOrbitSettings& s = orbitSettings;
    const Input& pointer = engine().input();
    const float dt = time().deltaTime;
    const float turn = pointer.GetAxis("Mouse X"), tilt = pointer.GetAxis("Mouse Y");
    // Any pointer movement restarts the idle time; otherwise it grows by the frame's length.
    m_orbitIdle = turn != 0 || tilt != 0 ? 0 : m_orbitIdle + dt;

    // Pointer axes are not multiplied by the time step. Tilt is subtracted, so a positive value
    // lowers the camera's pitch.
    m_orbitX += turn * s.horizontalSpeed;
    m_orbitY -= tilt * s.verticalSpeed;
    if (m_orbitIdle > kOrbitReturnDelay) {
        const float back = Mathf::Clamp01(kOrbitReturnRate * dt);
        // The heading returns by the shorter way round; the pitch is an ordinary signed number and
        // needs no wrapping.
        m_orbitX = Mathf::LerpAngle(m_orbitX, followed->transform().eulerAngles().y, back);
        m_orbitY = Mathf::Lerp(m_orbitY, RestPitch(), back);
    }
    // The clamped distance is written back to the settings, so a value set out of range is
    // corrected there as well.
    s.distance = Mathf::Clamp(s.distance, s.minDistance, s.maxDistance);
    m_orbitDistance = Mathf::Lerp(m_orbitDistance, s.distance, s.distanceDamping * dt);
    // Follows the distance update, because LowestPitch depends on m_orbitDistance. A set minimum
    // of -20 is raised to at least 5 degrees.
    m_orbitY = Mathf::Clamp(m_orbitY, Mathf::Max(s.minVerticalAngle, LowestPitch()), s.maxVerticalAngle);

    Transform& camera = transform();
    const Vector3 centre = ViewCentre();
    // The camera's real rotation trails the wanted angles, so m_orbitX and m_orbitY may be ahead
    // of what is seen.
    const Quaternion rotation =
        Quaternion::Slerp(camera.rotation(), Quaternion::Euler(m_orbitY, m_orbitX, 0), s.orbitDamping * dt);
    // Starting at the centre, the camera is put back along its own view direction and then brought
    // in front of anything between.
    const Vector3 position = m_obstacles.Clear(centre, centre + rotation * Vector3{0, 0, -m_orbitDistance}, Reach());
    // The turn lags the pitch limit: it must not dip under the ground meanwhile.
    const float lowest = followed->transform().position().y + kOrbitLeastHeight;
    if (position.y >= lowest) {
        camera.SetPositionAndRotation(position, rotation);
    } else {
        // Lifting the camera breaks the line to the centre, so it is aimed again instead of using
        // the smoothed rotation.
        camera.SetPosition({position.x, lowest, position.z});
        camera.LookAt(centre);
    }
}

// The operation's name goes into the log line; the caller still has to handle null.
GamePlayHandlerNew* VehicleCameraController::Session(const char* operation) const {
    GamePlayHandlerNew* session = GamePlayHandlerNew::instance(engine());
    if (session == nullptr)
        log().Info(std::string("VehicleCameraController: ") + operation + " without a level session; no coins change");
    return session;
}

// Null both when no machine is driven and when the driven one has no FuelSystem.
FuelSystem* VehicleCameraController::CurrentTank(const char* operation) const {
    const GameObject* machine = CurrentVehicle.get();
    FuelSystem* tank = machine ? machine->GetComponent<FuelSystem>() : nullptr;
    if (tank == nullptr)
        log().Info(std::string("VehicleCameraController: ") + operation + " without a driven machine; no coins change");
    return tank;
}

void VehicleCameraController::RefillFuel() {
    // Session and tank are both looked up before either is tested, so the log names each one that
    // is missing.
    GamePlayHandlerNew* session = Session("RefillFuel");
    FuelSystem* tank = CurrentTank("RefillFuel");
    if (session == nullptr || tank == nullptr) return;
    if (isfilled) {
        // One refill that filled the tank is all a level sells.
        if (GameObject* notice = session->NotEnoughMoney.get()) notice->SetActive(true);
        tank->UpdateUI();
        return;
    }
    // Worked out from the fuel level before the refill is bought. A refill that lands exactly on
    // maxFuel does not count as filling the tank.
    const bool fillsTheTank = tank->startFuel + FuelSystem::kPaidRefillAmount > tank->maxFuel;
    // PaidRefill stands first so that the purchase is tried whether or not it would fill the tank;
    // the flag is set when it succeeds and fills it.
    if (tank->PaidRefill() && fillsTheTank) isfilled = true;
}

void VehicleCameraController::buy_coins() {
    GamePlayHandlerNew* session = Session("buy_coins");
    FuelSystem* tank = CurrentTank("buy_coins");
    if (session == nullptr || tank == nullptr) return;
    session->AddCoins(GamePlayHandlerNew::kVideoReward);
    // Called after the coins are added, so the tank's display is refreshed with the new amount in
    // place.
    tank->UpdateUI();
}

FURROW_REGISTER(VehicleCameraController, [](auto& t) {
    using Controller = VehicleCameraController;
    t.ReadOnly("instance", [](const Controller& c) { return Ref<Controller>(Controller::instance(c.engine())); });
    t.Field("mode", &VehicleCameraController::mode);
    t.Field("target", &VehicleCameraController::target);
    t.Field("harvesterPosInLevel2", &VehicleCameraController::harvesterPosInLevel2);
    t.Field("Machines", &VehicleCameraController::Machines);
    t.Field("counter", &VehicleCameraController::counter);
    t.Field("CurrentVehicle", &VehicleCameraController::CurrentVehicle);
    t.Field("targetFixedPosition", &VehicleCameraController::targetFixedPosition);
    t.Field("changeCameraKey", &VehicleCameraController::changeCameraKey);
    t.Field("isfilled", &VehicleCameraController::isfilled);
    using Orbit = CameraOrbitSettings;
    // The dotted names reach into the settings structs, so each value can be set by itself.
    t.Field("orbitSettings.distance", &Controller::orbitSettings, &Orbit::distance);
    t.Field("orbitSettings.horizontalSpeed", &Controller::orbitSettings, &Orbit::horizontalSpeed);
    t.Field("orbitSettings.verticalSpeed", &Controller::orbitSettings, &Orbit::verticalSpeed);
    t.Field("orbitSettings.distanceSpeed", &Controller::orbitSettings, &Orbit::distanceSpeed);
    t.Field("orbitSettings.minVerticalAngle", &Controller::orbitSettings, &Orbit::minVerticalAngle);
    t.Field("orbitSettings.maxVerticalAngle", &Controller::orbitSettings, &Orbit::maxVerticalAngle);
    t.Field("orbitSettings.minDistance", &Controller::orbitSettings, &Orbit::minDistance);
    t.Field("orbitSettings.maxDistance", &Controller::orbitSettings, &Orbit::maxDistance);
    t.Field("orbitSettings.orbitDamping", &Controller::orbitSettings, &Orbit::orbitDamping);
    t.Field("orbitSettings.distanceDamping", &Controller::orbitSettings, &Orbit::distanceDamping);
    using Follow = CameraSmoothFollowSettings;
    t.Field("smoothFollowSettings.distance", &Controller::smoothFollowSettings, &Follow::distance);
    t.Field("smoothFollowSettings.height", &Controller::smoothFollowSettings, &Follow::height);
    t.Field("smoothFollowSettings.viewHeightRatio", &Controller::smoothFollowSettings, &Follow::viewHeightRatio);
    t.Field("smoothFollowSettings.heightDamping", &Controller::smoothFollowSettings, &Follow::heightDamping);
    t.Field("smoothFollowSettings.rotationDamping", &Controller::smoothFollowSettings, &Follow::rotationDamping);
    t.Field("smoothFollowSettings.followVelocity", &Controller::smoothFollowSettings, &Follow::followVelocity);
    t.Field("smoothFollowSettings.velocityDamping", &Controller::smoothFollowSettings, &Follow::velocityDamping);
    t.Field("smoothFollowSettings.positionDamping", &Controller::smoothFollowSettings, &Follow::positionDamping);
    // The follow and orbit state the camera works out frame by frame.
    t.ReadOnly("m_transform", [](const Controller& c) { return Ref<GameObject>(&c.gameObject()); });
    // Exposed for reading only, because these values are carried from frame to frame by the views.
    t.ReadOnly("m_prevMode", [](const Controller& c) { return c.m_prevMode; });
    t.ReadOnly("m_smoothLastPos", [](const Controller& c) { return c.m_smoothLastPos; });
    t.ReadOnly("m_smoothVelocity", [](const Controller& c) { return c.m_smoothVelocity; });
    t.ReadOnly("m_smoothTargetAngle", [](const Controller& c) { return c.m_smoothTargetAngle; });
    t.ReadOnly("m_orbitX", [](const Controller& c) { return c.m_orbitX; });
    t.ReadOnly("m_orbitY", [](const Controller& c) { return c.m_orbitY; });
    t.ReadOnly("m_orbitDistance", [](const Controller& c) { return c.m_orbitDistance; });
    // Keep this name equal to the one Start passes to Invoke.
    t.Method("SelectTargetTransform", &VehicleCameraController::SelectTargetTransform);
    t.Method("counterController", &VehicleCameraController::counterController);
    t.Method("Change_Camera", &VehicleCameraController::Change_Camera);
    t.Method("RefillFuel", &VehicleCameraController::RefillFuel);
    t.Method("buy_coins", &VehicleCameraController::buy_coins);
});

}  // namespace furrow
