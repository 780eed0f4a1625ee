/*
 * Moves the game forward on a script's request. Boot and restart are left to the session; the
 * other commands come down to RunFrames, with a count that is fixed, given or worked out from
 * seconds.
 */
#include "platform/engine/Engine.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/scene/SceneManager.h"
#include "platform/scenario/CommandTable.h"
#include "platform/scenario/CommandWords.h"
#include "platform/scenario/ScenarioSession.h"
#include "platform/text/Expected.h"

#include <limits>

namespace furrow {

namespace {

void Scene(ScenarioSession& session, const CommandArgs& args) {
    const Expected<void, Faults> loaded = session.engine().scenes().LoadSceneNow(args[0]);
    if (!loaded) {
        // The log gets the full list of faults, while the line's error carries only the first.
        session.engine().log().Errors(loaded.faults());
        // The first fault names what went wrong.
        session.Error("scene " + args[0] + " could not be loaded: " + loaded.faults().front());
        return;
    }
    // The new scene gets one frame before the next line of the script looks at it.
    session.RunFrames(1);
}

void Frames(ScenarioSession& session, const CommandArgs& args) {
    // Zero is accepted and asks for no frames; the upper limit makes the cast to int fit.
    if (auto n = ReadInteger(session, args[0], 0, std::numeric_limits<int>::max())) session.RunFrames(int(*n));
}

void Wait(ScenarioSession& session, const CommandArgs& args) {
    const std::optional<double> seconds = ReadSeconds(session, args[0]);
    // FramesIn is asked only when the time could be read, so a bad word is not followed by a
    // second complaint.
    if (const std::optional<int> frames = seconds ? session.FramesIn(*seconds) : std::nullopt)
        session.RunFrames(*frames);
}

// Down in the next frame, up in the one after.
void Press(ScenarioSession& session, const CommandArgs& args) {
    const std::optional<KeyCode> key = KeyFromName(args[0]);
    if (!key) {
        session.Error("no key named \"" + args[0] +
                      "\" (Escape, Return, Space, Up, Down, Left, Right, letters, digits)");
        return;
    }
    Input& input = session.engine().input();
    // The key has to stay down for a whole frame before it is released, or game code would not see
    // it held. A press therefore takes two frames.
    input.Press(*key);
    session.RunFrames(1);
    input.Release(*key);
    session.RunFrames(1);
}

void AddFrameCommands(CommandTable& table) {
    table.Add({"boot", "boot", 0, 0, [](ScenarioSession& s, const CommandArgs&) { s.StartFromFirstScene(); }});
    table.Add({"scene", "scene NAME", 1, 1, Scene});
    table.Add({"frames", "frames N", 1, 1, Frames});
    table.Add({"wait", "wait T", 1, 1, Wait});
    table.Add({"press", "press KEY", 1, 1, Press});
    table.Add({"restart", "restart", 0, 0, [](ScenarioSession& s, const CommandArgs&) { s.Restart(); }});
}

}  // namespace

const CommandFamily kFrameCommands(AddFrameCommands);

}  // namespace furrow
