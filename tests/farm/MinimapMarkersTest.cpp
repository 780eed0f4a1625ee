/*
 * Checks that minimap_markers::SwitchOff can clear a bool on a component it knows only by type
 * name and field name, and that a missing object or component ends in a log line instead.
 */
#include "FarmTestScene.h"
#include "farm/MinimapMarkers.h"
#include "platform/engine/reflection/TypeBuilder.h"

namespace furrow::test {
namespace {

// A stand-in of the minimap's marker, known to the farm only by its
// registered name, as the real one is.
class FarmTestMarker : public Component {
    FURROW_COMPONENT(FarmTestMarker)
public:
    // Starts true, so reading false proves that SwitchOff wrote it.
    bool shown = true;
};
// Both names must match the strings the tests pass to SwitchOff.
FURROW_REGISTER(FarmTestMarker, [](auto& t) { t.Field("shown", &FarmTestMarker::shown); });

class MinimapMarkers : public FarmTestScene {
protected:
    Component& caller = *engine.CreateObject("Caller").AddComponent<FarmTestMarker>();
};

TEST_F(MinimapMarkers, TheMarkerOfTheObjectIsSwitchedOff) {
    GameObject& spot = engine.CreateObject("HarvesterSpot");
    auto* marker = spot.AddComponent<FarmTestMarker>();
    minimap_markers::SwitchOff(&spot, "FarmTestMarker", "shown", caller);
    EXPECT_FALSE(marker->shown);
}

TEST_F(MinimapMarkers, AMissingMarkerIsALogLine) {
    // With no object to name, the line says "a missing object"; otherwise it gives the object's
    // name.
    minimap_markers::SwitchOff(nullptr, "FarmTestMarker", "shown", caller);
    EXPECT_TRUE(Logged("FarmTestMarker: no FarmTestMarker to switch off on a missing object"));
    GameObject& bare = engine.CreateObject("Bare");
    minimap_markers::SwitchOff(&bare, "FarmTestMarker", "shown", caller);
    EXPECT_TRUE(Logged("FarmTestMarker: no FarmTestMarker to switch off on Bare"));
}

}  // namespace
}  // namespace furrow::test
