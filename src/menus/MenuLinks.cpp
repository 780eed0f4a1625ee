#include "menus/MenuLinks.h"

#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"
#include "platform/engine/app/Application.h"
#include "platform/engine/settings/Settings.h"

#include <string>

namespace furrow {

void MenuLinks::Open(const Component& menu, std::string_view name) {
    const std::string key = "links." + std::string(name);
    const std::string url = menu.engine().Service<Settings>().GetString(key);
    if (url.empty()) {
        menu.log().Warning(std::string(menu.TypeName()) + ": no link \"" + key + "\" in the settings; nothing opened");
        return;
    }
    menu.log().Info("Opening " + key + ": " + url);
    menu.engine().Service<Application>().OpenURL(url);
}

}  // namespace furrow
