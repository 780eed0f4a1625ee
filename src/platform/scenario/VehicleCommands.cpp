#include "platform/scenario/CommandTable.h"
#include "platform/scenario/CommandWords.h"
#include "platform/scenario/ScenarioSession.h"
#include "platform/text/Quoted.h"
#include "platform/vehicles/MobileButtonPanel.h"
#include "platform/vehicles/MobileDriveButton.h"

namespace furrow {

namespace {

// Presses the on-screen control for T seconds of real time, frames running,
// exactly as a finger on it would.
void Hold(ScenarioSession& session, const CommandArgs& args) {
    const std::optional<DriveControl> control = DriveControlFromName(args[0]);
    if (!control) {
        session.Error("no on-screen control named " + Quoted(args[0]) + " (gas, brake, left, right, handbrake)");
        return;
    }
    const std::optional<double> seconds = ReadSeconds(session, args[1]);
    const std::optional<int> frames = seconds ? session.FramesIn(*seconds) : std::nullopt;
    if (!frames) return;
    MobileDriveButton* found = MobileButtonPanel::FindShownControl(session.engine(), *control);
    if (found == nullptr) {
        session.Error("no active on-screen " + args[0] + " control in the scene");
        return;
    }
    Ref<MobileDriveButton> button(found);
    button->Press();
    session.RunFrames(*frames);
    // The control may have gone with a scene load meanwhile.
    if (MobileDriveButton* still = button.get()) still->Release();
}

void AddVehicleCommands(CommandTable& table) { table.Add({"hold", "hold CONTROL T", 2, 2, Hold}); }

}  // namespace

const CommandFamily kVehicleCommands(AddVehicleCommands);

}  // namespace furrow
