/*
 * Gives menus one bounds check that also logs the miss.
 */
#include "menus/InArray.h"

#include "platform/engine/core/Log.h"
#include "platform/engine/objects/Component.h"

#include <string>

namespace furrow {

bool InArray(const Component& menu, int index, std::size_t size, std::string_view array) {
    // With 3 entries, 0 to 2 pass, while 3 and -1 are logged and refused; an empty array refuses
    // every index.
    if (index >= 0 && std::size_t(index) < size) return true;
    menu.log().Warning(std::string(menu.TypeName()) + ": " + std::string(array) + " has no entry " +
                       std::to_string(index) + " (" + std::to_string(size) + " set); skipped");
    return false;
}

}  // namespace furrow
