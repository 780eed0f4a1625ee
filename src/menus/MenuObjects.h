#pragma once

#include "platform/engine/objects/GameObject.h"
#include "platform/engine/core/Ref.h"

#include <string_view>

namespace furrow {

class Component;
class _DataManager;

// Shows or hides a scene object a menu refers to. One that is not set (or
// gone) is a log line naming the field, and the step is skipped.
void SetShown(const Component& menu, const Ref<GameObject>& object, bool shown, std::string_view field);

// The run's profile, or null with a log line naming the step that needs it
// (a menu scene opened without the boot scene has none).
_DataManager* ProfileFor(const Component& menu, std::string_view step);

// Whether `index` lies inside an array of `size` entries; outside is a log
// line naming the array, and the caller skips the step.
bool InArray(const Component& menu, int index, std::size_t size, std::string_view array);

}  // namespace furrow
