#pragma once

#include "platform/engine/core/Ref.h"

#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <tuple>

namespace furrow {

class Component;
class GameObject;

// What a component does when a scene object it refers to is not set, or is
// gone: one warning naming the component, the field and the scene object that
// holds the component ("MainMenueHandler on Menu: loading is not set; not
// shown"), and the step is skipped. A step that runs every frame would say it
// every frame, so each component says it once a field.
class MissingReference {
public:
    // Logs the warning, unless `owner` already did for `field`.
    void Report(const Component& owner, std::string_view field, std::string_view skipped);

private:
    // (slot, generation, field) of each warning given.
    std::set<std::tuple<std::uint32_t, std::uint32_t, std::string>> reported_;
};

// The warning, through the run's MissingReference, for a reference of any kind.
void ReportMissing(const Component& owner, std::string_view field, std::string_view skipped);

// Shows or hides a scene object `owner` refers to by `field`.
void SetShown(const Component& owner, const Ref<GameObject>& object, bool shown, std::string_view field);

}  // namespace furrow
