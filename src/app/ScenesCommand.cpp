#include "app/AppCommands.h"
#include "app/AppSetup.h"
#include "platform/engine/Engine.h"
#include "platform/engine/scene/BuildList.h"
#include "platform/engine/scene/PrefabLibrary.h"
#include "platform/engine/scene/SceneManager.h"
#include "platform/engine/scene/SceneReader.h"
#include "platform/text/Expected.h"

#include <iostream>

namespace furrow {

// One line per scene of the build list: its build index and name, and for a
// scene that cannot load (its file is missing or faulty) the first fault.
// 1 when one cannot load, as the game would stop there.
int ScenesCommand(const AppSetup& setup) {
    Engine engine;
    setup.Prepare(engine);
    const SceneManager& scenes = engine.scenes();
    if (scenes.sceneCount() == 0) {
        std::cerr << "furrow: the build list " << setup.dataDir() << "/scenes/build.json has no scenes\n";
        return 1;
    }
    int broken = 0;
    for (int i = 0; i < scenes.sceneCount(); ++i) {
        const auto read = SceneReader::ReadFile(SceneFilePath(setup.dataDir(), scenes.NameAt(i)),
                                                engine.Service<PrefabLibrary>().Lookup());
        std::cout << i << ' ' << scenes.NameAt(i);
        if (!read) {
            ++broken;
            std::cout << "  [cannot load: " << read.faults().front() << ']';
        }
        std::cout << '\n';
    }
    if (broken > 0)
        std::cerr << "furrow: " << broken << (broken == 1 ? " scene" : " scenes")
                  << " of the build list cannot load; the game stops when it reaches one\n";
    return broken > 0 ? 1 : 0;
}

}  // namespace furrow
