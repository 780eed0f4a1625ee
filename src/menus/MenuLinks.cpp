/*
 * Turns a page name from a menu into a settings key, looks up the address under it and hands that
 * to the application to open. A missing address or a failed open ends as a warning on the menu's
 * log; after a successful one the newest recorded request goes to the link notice.
 */
#include "menus/MenuLinks.h"

#include "menus/LinkNotice.h"
#include "platform/engine/Engine.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/services/Application.h"
#include "platform/engine/settings/Settings.h"
#include "platform/text/Expected.h"

#include <string>

namespace furrow {

void MenuLinks::Open(const Component& menu, std::string_view name) {
    Engine& engine = menu.engine();
    const Settings& settings = engine.Service<Settings>();
    Application& app = engine.Service<Application>();
    // A store link means nothing to a desktop: there its web page opens.
    const std::string desktopKey = "desktopLinks." + std::string(name);
    // Off Android, "rateUs" reads desktopLinks.rateUs if that is non-empty, else links.rateUs.
    const bool desktop = app.platform() != RuntimePlatform::Android && !settings.GetString(desktopKey).empty();
    const std::string key = desktop ? desktopKey : "links." + std::string(name);
    const std::string url = settings.GetString(key);
    if (url.empty()) {
        menu.log().Warning(std::string(menu.TypeName()) + ": no link \"" + key + "\" in the settings; nothing opened");
        return;
    }
    menu.log().Info("Opening " + key + ": " + url);
    if (const Expected<> opened = app.OpenURL(url); !opened) menu.log().Warning(opened.error());
    else LinkNotice::ShowFor(engine, app.urlRequests().back());
}

}  // namespace furrow
