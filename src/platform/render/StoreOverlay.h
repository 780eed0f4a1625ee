#pragma once

#include "platform/render/WindowOverlay.h"

namespace furrow {

// The simulated store's confirmation sheet as a player sees it: the product,
// its price, a mark that this is a test purchase and no money changes hands,
// and Buy and Cancel, which answer the sheet at once; left alone, the store
// answers it itself when its time is up. The game under it takes no clicks.
class StoreOverlay : public WindowOverlay {
public:
    void Draw(Engine& engine, const Vector2& screenSize) override;
};

}  // namespace furrow
