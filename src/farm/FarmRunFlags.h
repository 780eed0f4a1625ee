#pragma once

namespace furrow {

// Working flags that one machine type shares across all its copies for the
// whole run of the game: they are not reset when a level loads. Reached as
// engine.Service<FarmRunFlags>(), so each run (Engine) starts with them off.
struct FarmRunFlags {
    bool greenFieldCutting = false;  // every GreenFieldCuttingHandler
    bool baling = false;             // every BundleMakerMachine
    bool collecting = false;         // every BundleCollector
};

}  // namespace furrow
