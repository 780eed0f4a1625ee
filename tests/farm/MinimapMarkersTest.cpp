#include "FarmTestScene.h"
#include "farm/MinimapMarkers.h"
#include "platform/engine/reflection/TypeBuilder.h"

namespace furrow::test {
namespace {

// Stand-ins of a marker and of a camera holding the object it marks, known
// to the farm only by their registered names, as the real ones are.
class FarmTestMarker : public Component {
    FURROW_COMPONENT(FarmTestMarker)
public:
    bool shown = true;
};
class FarmTestCamera : public Component {
    FURROW_COMPONENT(FarmTestCamera)
public:
    Ref<GameObject> spot;
};
FURROW_REGISTER(FarmTestMarker, [](auto& t) { t.Field("shown", &FarmTestMarker::shown); });
FURROW_REGISTER(FarmTestCamera, [](auto& t) { t.Field("spot", &FarmTestCamera::spot); });

class MinimapMarkers : public FarmTestScene {
protected:
    Component& caller = *engine.CreateObject("Caller").AddComponent<FarmTestMarker>();
};

TEST_F(MinimapMarkers, TheMarkerOfTheObjectTheCameraHoldsIsSwitchedOff) {
    GameObject& spot = engine.CreateObject("HarvesterSpot");
    auto* marker = spot.AddComponent<FarmTestMarker>();
    engine.CreateObject("Camera").AddComponent<FarmTestCamera>()->spot = &spot;
    GameObject* held = minimap_markers::HeldBy(engine, "FarmTestCamera", "spot", caller);
    ASSERT_EQ(held, &spot);
    minimap_markers::SwitchOff(held, "FarmTestMarker", "shown", caller);
    EXPECT_FALSE(marker->shown);
}

TEST_F(MinimapMarkers, AMissingCameraOrMarkerIsALogLine) {
    EXPECT_EQ(minimap_markers::HeldBy(engine, "FarmTestCamera", "spot", caller), nullptr);
    EXPECT_TRUE(Logged("FarmTestMarker: no FarmTestCamera holding spot"));
    GameObject& bare = engine.CreateObject("Bare");
    minimap_markers::SwitchOff(&bare, "FarmTestMarker", "shown", caller);
    EXPECT_TRUE(Logged("FarmTestMarker: no FarmTestMarker to switch off on Bare"));
}

}  // namespace
}  // namespace furrow::test
