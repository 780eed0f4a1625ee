#include "menus/MenuAnalytics.h"

#include "platform/engine/Component.h"
#include "platform/engine/Log.h"

namespace furrow {

// The analytics service is not part of the game yet: the event is logged and
// dropped, as the ad facade does with its requests.
void MenuAnalytics::ScreenStarted(const Component& screen, const std::string& eventName) {
    screen.log().Info("Analytics: no analytics service yet, event \"" + eventName + "\" \"" + eventName +
                      "\" \"started\" dropped");
}

} // namespace furrow
