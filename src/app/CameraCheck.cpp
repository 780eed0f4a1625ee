/*
 * Drives farm levels and road routes headless with the autopilot and judges, from positions,
 * bounds and matrices, what the rendering camera would show. Run picks the levels and routes;
 * CheckFarmLevel and CheckRoute each build a fresh Engine, load the boot scene and then the level,
 * let it settle, and step through the camera modes with the camera key. On every tenth frame of a
 * mode ViewFaults returns the view's faults as sentences. These pass through Seen, which drops
 * repeats before they reach the report callback.
 */
#include "app/CameraCheck.h"

#include "app/AppSetup.h"
#include "autopilot/Autopilot.h"
#include "core/DirectLevelStart.h"
#include "core/PrefKeys.h"
#include "core/SceneNames.h"
#include "driving/VehicleCameraController.h"
#include "driving/Velk_Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/graphics/Camera.h"
#include "platform/engine/graphics/Matrix4x4.h"
#include "platform/engine/graphics/MeshRenderer.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/math/Mathf.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/physics/PhysicsLayers.h"
#include "platform/engine/scene/SceneManager.h"
#include "platform/engine/time/HeadlessClock.h"
#include "platform/models/ModelBounds.h"
#include "platform/models/ModelRenderer.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/text/Expected.h"
#include "platform/vehicles/CarController.h"
#include "road/RoadScene.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <limits>
#include <set>

namespace furrow {

namespace {

// Farm levels and road routes are both numbered from 1 to this.
constexpr int kLastLevel = 9;
// Serves both as the number of vehicles the routes share and as the number of buses on the bus
// route.
constexpr int kRoadVehicles = 4;
constexpr int kMaxMachines = 4;       // the switch button cycles over four at most
constexpr double kSettleSeconds = 1;  // the objective dialog is closed, the machine chosen
constexpr int kFramesPerMode = 90;    // 1.5 s of driving in each camera mode
// In the orbit view the player also looks round with the mouse for half a
// second, round to the front and down as far as it goes, then lets go and
// watches the view drift back behind the machine.
constexpr int kLookFrames = 30;
// Axis values set anew on each looking frame, so over 30 frames they add up to 36 sideways and 30
// in tilt.
constexpr float kLookTurn = 1.2f, kLookTilt = 1;
// 210 frames, of which the last 180 have the mouse at rest.
constexpr int kOrbitFrames = kLookFrames + 180;
// 90 frames give 9 samples and the orbit view's 210 give 21; a fault that comes and goes between
// two samples is not seen.
constexpr int kSampleEvery = 10;
constexpr float kGroundClearance = 0.05f;
// Of the screen's width and height: less of the machine than that is lost.
constexpr float kLeastShareInView = 0.02f;

// Indexed by the controller's mode number, so the order here must follow its mode constants.
const char* const kFarmModes[] = {"fixed view", "follow view", "orbit view"};
// Indexed by Velk_Camera's mode number, from TPSMode to FIXEDMode.
const char* const kRoadModes[] = {"chase view", "hood view", "wheel view", "roadside view"};

// Recurses up to the root, so the root's name comes first, as in "Yard/Barn/Door".
std::string PathOf(const GameObject& object) {
    const Transform* parent = object.transform().parent();
    return parent ? PathOf(parent->gameObject()) + "/" + object.name() : object.name();
}

// The text must begin with " (": Seen cuts a fault there, so that the same fault at another camera
// position counts as a repeat.
std::string At(const Vector3& p) {
    char text[96];
    std::snprintf(text, sizeof text, " (camera at %.1f, %.1f, %.1f)", double(p.x), double(p.y), double(p.z));
    return text;
}

// A sphere is tested by distance; any other kind as a turned box, by measuring the offset from its
// centre along each of its own axes. Points on the surface count as inside.
bool Inside(const WorldShape& shape, const Vector3& p) {
    const Vector3 d = p - shape.center;
    if (shape.kind == WorldShape::Kind::Sphere) return d.magnitude() <= shape.radius;
    for (int i = 0; i < 3; ++i)
        if (std::fabs(Vector3::Dot(d, shape.axes[i])) > shape.halfExtents[i]) return false;
    return true;
}

// In the shape's own unit space (see PrimitiveShape); a plane has no inside.
bool InsideUnitShape(PrimitiveShape shape, const Vector3& p) {
    const auto within = [](float v) { return std::fabs(v) <= 0.5f; };
    switch (shape) {
    case PrimitiveShape::Box: return within(p.x) && within(p.y) && within(p.z);
    // The radius is 0.5, compared as squares. The point (0.3, 0.3, 0.3) gives 0.27 and is outside,
    // though the unit box would hold it.
    case PrimitiveShape::Sphere: return p.sqrMagnitude() <= 0.25f;
    case PrimitiveShape::Cylinder: return p.x * p.x + p.z * p.z <= 0.25f && within(p.y);
    case PrimitiveShape::Plane: return false;
    }
    return false;
}

// Columns 0 to 2 of a pose are the shape's axes with their scale, column 3 its position.
Vector3 Column(const Matrix4x4& m, int c) { return {m(0, c), m(1, c), m(2, c)}; }

Vector3 AbsOf(const Vector3& v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }

// The world box around a mesh, from its full pose.
Bounds MeshBounds(const Matrix4x4& pose) {
    // A unit shape reaches 0.5 along each axis, so half the sum of the absolute axes is its reach
    // in the world. A 2 x 1 x 4 box turned 90 degrees about y has the axes (0, 0, -2), (0, 1, 0)
    // and (4, 0, 0), which gives a reach of (2, 0.5, 1).
    const Vector3 reach = (AbsOf(Column(pose, 0)) + AbsOf(Column(pose, 1)) + AbsOf(Column(pose, 2))) * 0.5f;
    return Bounds::FromCenterExtents(Column(pose, 3), reach);
}

// Joins the boxes of enabled meshes and models. Colliders count only when there is nothing drawn
// to measure.
Bounds MachineBounds(const GameObject& machine) {
    Bounds all = Bounds::Empty();
    for (const MeshRenderer* mesh : machine.GetComponentsInChildren<MeshRenderer>())
        if (mesh->enabled()) all.Encapsulate(MeshBounds(LocalToWorldMatrix(mesh->transform())));
    for (const ModelRenderer* model : machine.GetComponentsInChildren<ModelRenderer>())
        if (const std::optional<Matrix4x4> box = model->enabled() ? ModelBoxPose(*model) : std::nullopt)
            all.Encapsulate(MeshBounds(*box));
    // A minimum above the maximum means that nothing has been added yet.
    if (all.min.x > all.max.x)
        for (const Collider* volume : machine.GetComponentsInChildren<Collider>()) all.Encapsulate(volume->bounds());
    // The last resort is a box without size at the machine's position. It covers no screen area,
    // so InView rejects it unless the camera is exactly there.
    if (all.min.x > all.max.x) all = Bounds::FromCenterExtents(machine.transform().position(), Vector3::zero());
    return all;
}

bool Contains(const Bounds& b, const Vector3& p) {
    return p.x >= b.min.x && p.x <= b.max.x && p.y >= b.min.y && p.y <= b.max.y && p.z >= b.min.z && p.z <= b.max.z;
}

// Whether enough of the box lands on the screen: its edges cut at the near
// plane, projected, and the rectangle they span met with the screen's.
bool InView(const Camera& camera, const Bounds& box) {
    // With the camera inside the box, its projected edges would say little, so this counts as in
    // view.
    if (Contains(box, camera.transform().position())) return true;
    const Matrix4x4 view = camera.worldToCameraMatrix();
    const Matrix4x4 projection = camera.projectionMatrix(CameraCheck::kScreenWidth / CameraCheck::kScreenHeight);
    const float nearPlane = camera.nearClipPlane();
    std::array<Vector3, 8> corners;
    // The bits of the index choose the side: 1 for x, 2 for y, 4 for z. Corner 5 is thus maximum
    // x, minimum y, maximum z.
    for (int i = 0; i < 8; ++i)
        corners[std::size_t(i)] = view.MultiplyPoint3x4(
            {i & 1 ? box.max.x : box.min.x, i & 2 ? box.max.y : box.min.y, i & 4 ? box.max.z : box.min.z});
    // The rectangle starts inside out. If no edge reaches past the near plane it stays so, and the
    // widths below come out negative, which means out of view.
    float left = std::numeric_limits<float>::max(), bottom = left, right = -left, top = -left;
    const auto project = [&](const Vector3& v) {
        const Vector3 ndc = projection.MultiplyPoint(v);
        left = Mathf::Min(left, ndc.x), right = Mathf::Max(right, ndc.x);
        bottom = Mathf::Min(bottom, ndc.y), top = Mathf::Max(top, ndc.y);
    };
    for (int a = 0; a < 8; ++a)
        for (int bit : {1, 2, 4}) {
            // Going only from a clear bit to a set one visits each of the box's 12 edges once.
            if (a & bit) continue;
            Vector3 from = corners[std::size_t(a)], to = corners[std::size_t(a | bit)];
            if (from.z < nearPlane && to.z < nearPlane) continue;
            // Moves the end behind the near plane onto it, since points at or behind the eye do
            // not project sensibly. With the plane at 0.5 and ends at -1 and 3, the factor is 1.5
            // / 4 = 0.375, which lands at 0.5.
            if (from.z < nearPlane) from = Vector3::Lerp(from, to, (nearPlane - from.z) / (to.z - from.z));
            if (to.z < nearPlane) to = Vector3::Lerp(to, from, (nearPlane - to.z) / (from.z - to.z));
            project(from);
            project(to);
        }
    const float across = Mathf::Min(right, 1.0f) - Mathf::Max(left, -1.0f);
    const float up = Mathf::Min(top, 1.0f) - Mathf::Max(bottom, -1.0f);
    // The screen runs from -1 to 1, hence the factor 2: at least 0.04 each way, about 26 of 1280
    // pixels across and 15 of 720 up.
    return across >= 2 * kLeastShareInView && up >= 2 * kLeastShareInView;
}

// The near plane's centre and corners on the screen the player has.
std::array<Vector3, 5> NearPlane(const Camera& camera) {
    const Transform& eye = camera.transform();
    const float nearPlane = camera.nearClipPlane();
    // The field of view is taken as vertical. At 60 degrees and a near plane of 0.3 this is about
    // 0.173, and halfAcross about 0.308.
    const float halfUp = nearPlane * std::tan(camera.fieldOfView() * 0.5f * Mathf::Deg2Rad);
    const float halfAcross = halfUp * CameraCheck::kScreenWidth / CameraCheck::kScreenHeight;
    const Vector3 centre = eye.position() + eye.forward() * nearPlane;
    const Vector3 across = eye.right() * halfAcross, up = eye.up() * halfUp;
    return {centre, centre - across - up, centre + across - up, centre - across + up, centre + across + up};
}

// Tests the world box first, so that the pose is inverted only for the few meshes near the camera.
// The exact test then runs in the mesh's unit space, where turning and scale drop out.
bool Around(const MeshRenderer& mesh, const std::array<Vector3, 5>& points) {
    if (mesh.shape() == PrimitiveShape::Plane) return false;
    const Matrix4x4 pose = LocalToWorldMatrix(mesh.transform());
    const Bounds reach = MeshBounds(pose);
    bool near = false;
    for (const Vector3& p : points) near = near || Contains(reach, p);
    if (!near) return false;
    const Matrix4x4 toLocal = pose.inverse();
    for (const Vector3& p : points)
        if (InsideUnitShape(mesh.shape(), toLocal.MultiplyPoint3x4(p))) return true;
    return false;
}

// Plays on as the autopilot would, and presses keys as a player does.
class Drive {
public:
    explicit Drive(Engine& engine) : engine_(engine), clock_(engine) {}

    // The pilot's input is applied before the clock runs, so it acts in this same frame. Whatever
    // the caller set beforehand, such as the mouse axes, is already in place.
    void Frame() {
        for (const InputEvent& input : pilot_.Decide(engine_, frame_)) input.Apply(engine_);
        clock_.RunFrames(1);
        ++frame_;
    }
    void Seconds(double seconds) {
        for (int n = clock_.FramesIn(seconds); n > 0; --n) Frame();
    }
    // Keeps the key down for one whole frame, which also drives the machine on by that frame.
    void PressCameraKey() {
        engine_.input().Press(KeyCode::C);
        Frame();
        engine_.input().Release(KeyCode::C);
    }

private:
    // Not owned; the engine must outlive the drive.
    Engine& engine_;
    HeadlessClock clock_;
    Autopilot pilot_;
    int frame_ = 0;
};

}  // namespace

// Reports each fault once for a level, machine and mode; a fault's text up
// to its bracket names its kind.
struct CameraCheck::Seen {
    // Refers to the CameraCheck's own callback, so a Seen must not outlive it.
    const Report& report;
    std::set<std::string> reported;

    // The first report keeps its camera position. "the near plane is under the ground (camera at
    // 1.0, ...)" and the same at 2.0 share one key; a fault without a bracket is its own key in
    // full.
    void operator()(const std::string& what, const std::string& fault) {
        if (reported.insert(what + ": " + fault.substr(0, fault.find(" ("))).second) report(what, fault);
    }
};

std::vector<std::string> CameraCheck::ViewFaults(Engine& engine, const GameObject& followed,
                                                 const GameObject* mountedOn) {
    // Without a camera nothing else can be judged, so this is the sole fault returned.
    const Camera* camera = Camera::Current(engine);
    if (camera == nullptr) return {"no camera shows the level"};
    std::vector<std::string> faults;
    const std::array<Vector3, 5> plane = NearPlane(*camera);
    const std::string at = At(camera->transform().position());
    // Tells the parts of the machine the camera sits on; with no mount it excludes nothing.
    const auto onMount = [mountedOn](const Component& part) {
        return mountedOn != nullptr && part.transform().IsChildOf(mountedOn->transform());
    };

    std::vector<const Collider*> ground;
    // If no layer has this name, no ground is collected and the ground test finds no fault.
    const std::optional<int> groundLayer = engine.Service<PhysicsLayers>().Find("Ground");
    for (const Collider* volume : engine.FindObjectsOfType<Collider>())
        if (volume->enabled() && groundLayer && volume->gameObject().layer() == *groundLayer) ground.push_back(volume);
    for (const Vector3& p : plane) {
        // Stays at minus infinity where no ground volume lies above or below the point, so a view
        // beyond the ground's edge is no fault. Otherwise the highest top counts: over ground at
        // 0, a point at 0.03 is a fault, one at 0.06 is not.
        float top = -std::numeric_limits<float>::infinity();
        for (const Collider* volume : ground) {
            const Bounds b = volume->bounds();
            if (p.x >= b.min.x && p.x <= b.max.x && p.z >= b.min.z && p.z <= b.max.z) top = Mathf::Max(top, b.max.y);
        }
        if (p.y < top + kGroundClearance) {
            faults.push_back("the near plane is under the ground" + at);
            // One point under the ground is enough for the frame.
            break;
        }
    }

    for (const CarController* car : engine.FindObjectsOfType<CarController>()) {
        const GameObject& machine = car->gameObject();
        if (&machine == mountedOn) continue;
        bool inside = false;
        for (const Collider* volume : machine.GetComponentsInChildren<Collider>())
            for (const Vector3& p : plane) inside = inside || (volume->enabled() && Inside(volume->worldShape(), p));
        // Carries the machine's name, so being inside two machines gives two separate faults.
        if (inside) faults.push_back("the near plane is inside the volume of " + machine.name() + at);
    }

    // One mesh is enough to say: a camera in a field may be inside many.
    for (const MeshRenderer* mesh : engine.FindObjectsOfType<MeshRenderer>())
        if (mesh->enabled() && !onMount(*mesh) && Around(*mesh, plane)) {
            faults.push_back("the near plane is inside the mesh " + PathOf(mesh->gameObject()) + at);
            break;
        }

    // Only the place on the screen is tested: a machine hidden behind a barn still counts as in
    // view.
    if (!InView(*camera, MachineBounds(followed)))
        faults.push_back("the followed machine " + followed.name() + " is out of view" + at);
    return faults;
}

void CameraCheck::Run() {
    for (int level = 1; level <= kLastLevel; ++level)
        CheckFarmLevel(std::string(FarmSceneOfLevel(level)) + " level " + std::to_string(level),
                       [level](Engine& engine) { return StartLevelDirectly(engine, level, std::nullopt); });
    for (int route = 1; route <= kLastLevel; ++route) CheckRoute(route, 0);
    // The bus route drives the buses screen's buses, one route each.
    for (int bus = 1; bus <= kRoadVehicles; ++bus) CheckRoute(bus, bus);
}

void CameraCheck::CheckFarmLevel(const std::string& where, const OpenLevel& open) {
    // Shared by all machines of the level; their names in `what` keep their faults apart.
    Seen seen{report_, {}};
    // Each machine gets a drive of its own, so that none meets a level already
    // won. A scene that does not load is the scene check's to report.
    for (int machine = 0; machine < kMaxMachines; ++machine) {
        Engine engine;
        engine.log().SetEcho(false);
        setup_.Prepare(engine);
        if (!engine.scenes().LoadSceneNow(0) || !open(engine)) return;
        Drive drive(engine);
        drive.Seconds(kSettleSeconds);
        VehicleCameraController* farm = VehicleCameraController::instance(engine);
        if (farm == nullptr) return seen(where, "has no farm camera");
        // The number of machines is known only once the level is open. A level with two machines
        // therefore opens a third engine and ends here.
        if (machine >= int(farm->Machines.size())) return;
        for (int i = 0; i < machine; ++i) farm->counterController();  // as the switch button does
        for (int step = 0; step < 3; ++step) {
            if (step > 0) drive.PressCameraKey();
            // Starts at the follow mode, which must be active without a key press, and wraps round
            // from mode 2 to 0.
            const int expected = (VehicleCameraController::SmoothFollowMode + step) % 3;
            const GameObject* followed = farm->target.get();
            const std::string what =
                where + ", " + (followed ? followed->name() : "no machine") + ", " + kFarmModes[expected];
            // The next step still presses the key and expects the mode after this one, so a key
            // that does nothing is reported for each mode it fails to reach.
            if (farm->mode != expected) {
                seen(what, "the camera key does not reach it");
                continue;
            }
            const bool orbit = expected == VehicleCameraController::OrbitMode;
            for (int frame = 1; frame <= (orbit ? kOrbitFrames : kFramesPerMode); ++frame) {
                const bool looking = orbit && frame <= kLookFrames;
                // Written on every frame, so that the axes return to 0 when the look ends.
                engine.input().SetAxis("Mouse X", looking ? kLookTurn : 0);
                engine.input().SetAxis("Mouse Y", looking ? kLookTilt : 0);
                drive.Frame();
                if (frame % kSampleEvery != 0) continue;
                // Read again at each sample, because play may change or clear the target; `what`
                // keeps the name from the start of the mode.
                const GameObject* target = farm->target.get();
                if (target == nullptr) {
                    seen(what, "the camera follows no machine");
                    break;
                }
                // Only the fixed view sits on the machine. In the other modes, being inside the
                // followed machine is a fault.
                const GameObject* mount = farm->mode == VehicleCameraController::FixedMode ? target : nullptr;
                for (const std::string& fault : ViewFaults(engine, *target, mount)) seen(what, fault);
            }
        }
    }
}

void CameraCheck::CheckRoute(int route, int bus) {
    const std::string where =
        std::string(SceneNames::Gameplay) + " route " + std::to_string(route) + (bus > 0 ? " by bus" : "");
    Seen seen{report_, {}};
    Engine engine;
    engine.log().SetEcho(false);
    setup_.Prepare(engine);
    // The routes share out the road vehicles between them.
    engine.prefs().SetInt(PrefKeys::CurrentLevel, route);
    // Routes 1 to 9 get the vehicles 0, 1, 2, 3, 0, 1, 2, 3, 0.
    engine.prefs().SetInt(PrefKeys::CurrentCarNo, (route - 1) % kRoadVehicles);
    engine.prefs().SetInt(PrefKeys::Mode, bus > 0 ? RoadScene::BusRoute : RoadScene::FreeDrive);
    // Bus 0 stands for free drive. The preferences are all written before the scenes load, so that
    // the load finds them.
    engine.prefs().SetInt(PrefKeys::SelectedPlayer, bus);
    if (!engine.scenes().LoadSceneNow(0) || !engine.scenes().LoadSceneNow(SceneNames::Gameplay)) return;
    Drive drive(engine);
    drive.Seconds(kSettleSeconds);
    const Velk_Camera* chase = engine.FindObjectOfType<Velk_Camera>();
    if (chase == nullptr) return seen(where, "has no chase camera");
    // Relies on the modes being consecutive numbers that fit kRoadModes. The first needs no key
    // press, as the scene is expected to start in it.
    for (int mode = Velk_Camera::TPSMode; mode <= Velk_Camera::FIXEDMode; ++mode) {
        if (mode != Velk_Camera::TPSMode) drive.PressCameraKey();
        const GameObject* followed = chase->playerCar.get();
        const std::string what = where + ", " + (followed ? followed->name() : "no vehicle") + ", " + kRoadModes[mode];
        // A mode whose mount is missing passes on within two frames.
        drive.Frame();
        drive.Frame();
        // Compared only after the two frames above, so a mode that was entered and then left again
        // counts as not reached.
        if (chase->cameraMode != mode) {
            seen(what, "the camera key does not reach it");
            continue;
        }
        for (int frame = 1; frame <= kFramesPerMode; ++frame) {
            drive.Frame();
            if (frame % kSampleEvery != 0) continue;
            const GameObject* car = chase->playerCar.get();
            if (car == nullptr) {
                seen(what, "the camera follows no vehicle");
                break;
            }
            // The hood and wheel views sit on the car, so its own shapes are left out there; the
            // chase and roadside views get no such allowance.
            const bool mounted =
                chase->cameraMode == Velk_Camera::FPSMode || chase->cameraMode == Velk_Camera::WHEELMode;
            for (const std::string& fault : ViewFaults(engine, *car, mounted ? car : nullptr)) seen(what, fault);
        }
    }
}

}  // namespace furrow
