/*
 * Gives SceneProbe its per-frame behaviour and registers the fields of both test components under
 * the names that scene files use, such as "level". Hook lines go to the journal service of the
 * probe's own engine.
 */
#include "SceneTestTypes.h"

#include "platform/engine/objects/GameObject.h"
#include "platform/engine/reflection/TypeBuilder.h"
#include "platform/engine/scene/SceneManager.h"

namespace furrow::test {

void SceneProbe::Update() {
    if (loadOnUpdate.empty()) return;
    engine().scenes().LoadScene(loadOnUpdate);
    // Cleared so that later updates return early and the load is requested once. The active
    // scene's name is read after the request, showing that LoadScene did not switch at once.
    loadOnUpdate.clear();
    Note("requested a load in " + engine().scenes().activeScene().name);
}

void SceneProbe::LateUpdate() {
    if (engine().scenes().loadPending()) Note("LateUpdate in " + engine().scenes().activeScene().name);
}

void SceneProbe::Note(const std::string& what) {
    engine().Service<SceneJournal>().lines.push_back(gameObject().name() + "." + what);
}

FURROW_REGISTER(SceneMarker, [](auto& t) {
    t.Field("weight", &SceneMarker::weight);
    t.Field("tint", &SceneMarker::tint);
});

FURROW_REGISTER(SceneProbe, [](auto& t) {
    t.Field("level", &SceneProbe::level);
    t.Field("other", &SceneProbe::other);
    t.Field("marker", &SceneProbe::marker);
    t.Field("items", &SceneProbe::items);
    t.Field("loadOnUpdate", &SceneProbe::loadOnUpdate);
    t.Constant("KEY", "Probe_Key");
});

}  // namespace furrow::test
