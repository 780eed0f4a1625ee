/*
 * Guards for scene references, the profile and array indices: each does its work or logs a warning
 * under the calling component's type name and returns normally, so an unset reference costs one
 * step and not the whole menu action.
 */
#include "menus/MenuObjects.h"

#include "core/_DataManager.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/Engine.h"

#include <string>

namespace furrow {

void SetShown(const Component& menu, const Ref<GameObject>& object, bool shown, std::string_view field) {
    if (GameObject* target = object.get()) {
        target->SetActive(shown);
        return;
    }
    menu.log().Warning(std::string(menu.TypeName()) + ": " + std::string(field) + " is not set; not " +
                       (shown ? "shown" : "hidden"));
}

_DataManager* ProfileFor(const Component& menu, std::string_view step) {
    _DataManager* profile = _DataManager::Instance(menu.engine());
    if (profile == nullptr)
        menu.log().Warning(std::string(menu.TypeName()) + ": no profile in this run; " + std::string(step) +
                           " skipped");
    return profile;
}

bool InArray(const Component& menu, int index, std::size_t size, std::string_view array) {
    // The sign is tested before the cast, since -1 as std::size_t would be a huge number; with
    // size 4, indices 0 to 3 pass and 4 fails.
    if (index >= 0 && std::size_t(index) < size) return true;
    menu.log().Warning(std::string(menu.TypeName()) + ": " + std::string(array) + " has no entry " +
                       std::to_string(index) + " (" + std::to_string(size) + " set); skipped");
    return false;
}

}  // namespace furrow
