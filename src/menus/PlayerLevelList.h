#pragma once

#include "platform/engine/core/Ref.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/GameObject.h"

#include <string>
#include <vector>

namespace furrow {

class Text;

// The "Your levels" page of level selection: one slot button a level file
// of the player's levels folder, in name order, showing its name and task;
// a level that cannot be played is greyed out with its first fault. A tap
// plays the level as level 0 of its farm scene.
class PlayerLevelList : public Component {
    FURROW_COMPONENT(PlayerLevelList)

public:
    static constexpr std::size_t kShownFaultLength = 72;  // characters of a fault a slot shows

    std::vector<Ref<GameObject>> slots;  // each a Button with a Text
    Ref<GameObject> empty;               // shown when there is no level to list
    Ref<GameObject> Loading;

    void OnEnable() override;
    // Reads the folder again and fills the slots.
    void Refresh();
    // `slot` is the zero-based index of the slot button.
    void PlayLevel(int slot);

private:
    struct Entry {
        std::string name;  // empty when the level cannot be played
        std::string scene;
    };
    std::vector<Entry> entries_;  // per slot
};

}  // namespace furrow
