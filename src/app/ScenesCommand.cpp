#include "app/AppCommands.h"
#include "app/AppSetup.h"

#include "platform/engine/Engine.h"
#include "platform/engine/scene/SceneManager.h"

#include <iostream>

namespace furrow {

// One line per scene of the build list: its build index and name.
int ScenesCommand(const AppSetup& setup) {
    Engine engine;
    setup.Prepare(engine);
    const SceneManager& scenes = engine.scenes();
    if (scenes.sceneCount() == 0) {
        std::cerr << "furrow: the build list " << setup.dataDir() << "/scenes/build.json has no scenes\n";
        return 1;
    }
    for (int i = 0; i < scenes.sceneCount(); ++i) std::cout << i << ' ' << scenes.NameAt(i) << '\n';
    return 0;
}

} // namespace furrow
