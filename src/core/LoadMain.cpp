/*
 * Holds the boot scene for kBootSeconds in a coroutine that Start begins, then asks the scene
 * manager for the menu scene.
 */
#include "core/LoadMain.h"

#include "core/SceneNames.h"
#include "platform/engine/Engine.h"
#include "platform/engine/reflection/TypeBuilder.h"
#include "platform/engine/scene/SceneManager.h"

namespace furrow {

void LoadMain::Start() { StartCoroutine("Load", Load()); }

Routine LoadMain::Load() {
    co_await WaitForSeconds(kBootSeconds);
    engine().scenes().LoadScene(SceneNames::MyMenu);
}

FURROW_REGISTER(LoadMain, [](auto&) {});

}  // namespace furrow
