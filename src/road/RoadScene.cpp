/*
 * Reads the stored menu choices on Awake and arranges the loaded scene to match. The environment
 * is shown and coloured first, then the traffic density is handed on, and last the mode decides
 * the vehicles, the destination and the HUD texts. The route is looked up through the level
 * session, whose current level and level list must be ready by then. Afterwards Update just keeps
 * the radar on the camera's vehicle.
 */
#include "road/RoadScene.h"

#include "core/PrefKeys.h"
#include "driving/Velk_Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/graphics/MeshRenderer.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/reflection/TypeBuilder.h"
#include "platform/engine/ui/Text.h"
#include "platform/minimap/RadarMinimap.h"
#include "platform/prefs/PreferenceStore.h"
#include "road/DestinationArrow.h"
#include "road/ParkingBay.h"
#include "session/GameCompleteScript.h"
#include "session/GamePlayHandlerNew.h"
#include "traffic/TrafficDirector.h"

namespace furrow {

namespace {
// These must match the Mode and Environment enums: a count of 3 accepts the stored values 0 to 2.
constexpr int kModes = 3, kEnvironments = 3;

// A choice the menu never stored reads as the first; one out of range is logged.
int Choice(RoadScene& scene, const char* key, int count) {
    const int value = scene.engine().prefs().GetInt(key, 0);
    if (value >= 0 && value < count) return value;
    scene.log().Info(std::string("RoadScene: ") + key + " " + std::to_string(value) + " is not one of the " +
                     std::to_string(count) + " choices; the first is used");
    return 0;
}
}  // namespace

std::string RoadScene::ModeName(int mode) {
    switch (mode) {
    case BusRoute: return "Bus route";
    case Parking: return "Parking";
    default: return "Free drive";
    }
}

GameObject* RoadScene::destination() const { return destination_.get(); }

// Both choices are read before the set-up calls, which work from mode_ and environment_.
void RoadScene::Awake() {
    mode_ = Choice(*this, PrefKeys::Mode, kModes);
    environment_ = Choice(*this, PrefKeys::Environment, kEnvironments);
    SetUpEnvironment();
    // The traffic choice is read only when there is a director to take it, so a bad value goes
    // unlogged without one.
    if (TrafficDirector* director = traffic.get()) director->density = Choice(*this, PrefKeys::Traffic, 3);
    SetUpMode();
    log().Info("Road: " + ModeName(mode_) + ", environment " + std::to_string(environment_));
}

// The chase camera picks the vehicle before the first frame; the radar follows it.
void RoadScene::Update() {
    RadarMinimap* map = radar.get();
    const Velk_Camera* camera = chase.get();
    // Compared on each frame, so the radar also follows a later change of vehicle.
    if (map != nullptr && camera != nullptr && map->player.get() != camera->playerCar.get())
        map->player = camera->playerCar;
}

void RoadScene::SetUpEnvironment() {
    // Every other environment is switched off here too, so it doesn't matter which one the scene
    // was saved with. Empty entries are skipped.
    for (std::size_t i = 0; i < environments.size(); ++i)
        if (GameObject* setting = environments[i].get()) setting->SetActive(int(i) == environment_);
    const std::size_t e = std::size_t(environment_);
    // A colour list shorter than the environments is allowed: a surface without an entry keeps the
    // colour it has.
    if (MeshRenderer* plane = ground.get(); plane && e < groundColors.size()) plane->SetColor(groundColors[e]);
    if (e < roadColors.size())
        for (Ref<MeshRenderer>& surface : roads)
            if (MeshRenderer* plane = surface.get()) plane->SetColor(roadColors[e]);
}

// Finds the finish by going from the session to its current level and then to the completion
// script on or below that level's object. Any missing link gives null, which SetUpMode treats as a
// route without a destination.
GameObject* RoadScene::RouteFinish() const {
    const GamePlayHandlerNew* session = GamePlayHandlerNew::instance(engine());
    if (session == nullptr) return nullptr;
    const int level = session->currentLevel;
    // The level is used as a zero-based index, so the range is checked before the cast value
    // reaches the list.
    if (level < 0 || std::size_t(level) >= session->Levels.size()) return nullptr;
    GameObject* route = session->Levels[std::size_t(level)].get();
    if (route == nullptr) return nullptr;
    GameCompleteScript* finish = route->GetComponentInChildren<GameCompleteScript>();
    return finish != nullptr ? &finish->gameObject() : nullptr;
}

void RoadScene::SetUpMode() {
    GamePlayHandlerNew* session = GamePlayHandlerNew::instance(engine());
    if (Velk_Camera* camera = chase.get(); camera && DrivesBus(mode_)) {
        // "SelectedPlayer" is the bus number 1 to 4; none confirmed yet is bus 1.
        const int bus = engine().prefs().GetInt(PrefKeys::SelectedPlayer, 0);
        // The stored number counts from 1 and the list from 0: bus 3 is entry 2, while 0 or a
        // negative number gives entry 0.
        camera->DriveFrom(buses, bus >= 1 ? bus - 1 : 0);
    } else {
        // In the other modes no bus is driven, so all of them are hidden.
        for (Ref<GameObject>& vehicle : buses)
            if (GameObject* bus = vehicle.get()) bus->SetActive(false);
    }

    GameObject* finish = RouteFinish();
    if (finish == nullptr) log().Info("RoadScene: the route has no finish; there is no destination to show");
    GameObject* goal = finish;
    ParkingBay* parking = bay.get();
    // The bay is hidden in the other modes, and also when there is no finish to place it beside.
    if (parking != nullptr) parking->gameObject().SetActive(mode_ == Parking && finish != nullptr);
    if (mode_ == Parking && finish != nullptr && parking != nullptr) {
        // The bay, not the finish line, ends a parking level.
        if (BoxCollider* line = finish->GetComponent<BoxCollider>()) line->SetEnabled(false);
        // Beside the finish, lined up with the road there.
        parking->transform().SetPosition(finish->transform().TransformPoint(bayOffset));
        parking->transform().SetRotation(finish->transform().rotation());
        // From here on the bay is the destination, so the marker and arrow set below point to it.
        // Without a bay the goal stays the finish, whose collider is then left on.
        goal = &parking->gameObject();
    }
    // Stored even when null, so destination() reports a route without a goal.
    destination_ = goal;
    if (GameObject* marker = beacon.get(); marker && goal)
        marker->transform().SetPosition(goal->transform().position());
    // A null goal is passed on as well; the arrow then stops updating.
    if (DestinationArrow* pointer = arrow.get()) pointer->target = goal;

    if (mode_ == FreeDrive && session != nullptr) {
        // No clock: only the water and the cliff can end a free drive early.
        session->Timer = 0;
        if (Text* clock = session->TimeText.get()) clock->SetText("--:--");
    }
    if (Text* label = modeText.get()) label->SetText(ModeName(mode_));
    Text* task = objectiveText.get();
    // The objective text comes last because this return skips everything after it.
    if (task == nullptr) return;
    switch (mode_) {
    case FreeDrive:
        task->SetText(
            "Free drive: no clock on this road. Follow the arrow to the finish flag at your own pace. "
            "Mind the water and the cliff.");
        break;
    case Parking:
        task->SetText(
            "Parking: drive to the marked bay beside the finish, stop inside it and wait a moment, "
            "before the clock runs out.");
        break;
    // The bus route keeps the text already on the label and puts the mode in front, so a second
    // run would add the prefix twice.
    default: task->SetText("Bus route: " + task->text()); break;
    }
}

FURROW_REGISTER(RoadScene, [](auto& t) {
    t.Field("environments", &RoadScene::environments);
    t.Field("groundColors", &RoadScene::groundColors);
    t.Field("roadColors", &RoadScene::roadColors);
    t.Field("ground", &RoadScene::ground);
    t.Field("roads", &RoadScene::roads);
    t.Field("traffic", &RoadScene::traffic);
    t.Field("chase", &RoadScene::chase);
    t.Field("buses", &RoadScene::buses);
    t.Field("bay", &RoadScene::bay);
    t.Field("bayOffset", &RoadScene::bayOffset);
    t.Field("arrow", &RoadScene::arrow);
    t.Field("beacon", &RoadScene::beacon);
    t.Field("objectiveText", &RoadScene::objectiveText);
    t.Field("modeText", &RoadScene::modeText);
    t.Field("radar", &RoadScene::radar);
    t.ReadOnly("mode", &RoadScene::mode);
    t.ReadOnly("environment", &RoadScene::environment);
    // The getter returns a bare pointer, so it is wrapped in a Ref for reflection.
    t.ReadOnly("destination", [](const RoadScene& s) { return Ref<GameObject>(s.destination()); });
});

}  // namespace furrow
