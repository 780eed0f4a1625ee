/*
 * Turns an unset or destroyed reference into one warning per component and field, with the record
 * of warnings shared through the Engine's MissingReference service.
 */
#include "platform/engine/core/MissingReference.h"

#include "platform/engine/Engine.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/GameObject.h"

namespace furrow {

void MissingReference::Report(const Component& owner, std::string_view field, std::string_view skipped) {
    // The generation lets a new component in a reused slot warn afresh. `skipped` isn't in the
    // key, so "not hidden" stays silent after "not shown".
    if (!reported_.emplace(owner.id().index, owner.id().generation, std::string(field)).second) return;
    owner.log().Warning(std::string(owner.TypeName()) + " on " + owner.gameObject().name() + ": " + std::string(field) +
                        " is not set; " + std::string(skipped));
}

void ReportMissing(const Component& owner, std::string_view field, std::string_view skipped) {
    owner.engine().Service<MissingReference>().Report(owner, field, skipped);
}

void SetShown(const Component& owner, const Ref<GameObject>& object, bool shown, std::string_view field) {
    if (GameObject* target = object.get()) target->SetActive(shown);
    else ReportMissing(owner, field, shown ? "not shown" : "not hidden");
}

}  // namespace furrow
