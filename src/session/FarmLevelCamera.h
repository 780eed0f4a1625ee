#pragma once

namespace furrow {

class Component;
class Engine;
class GameObject;

// What the farm levels' camera does for the folders below it: the session
// pays the rewarded video through it, the harvesting task asks it where the
// harvester is parked. The camera registers itself while it is enabled, so
// nothing here looks it up by name.
class FarmLevelCamera {
public:
    virtual ~FarmLevelCamera() = default;

    // Pays the video reward's coins and shows them on the driven machine's tank.
    virtual void PayVideoReward() = 0;
    // Where the harvester stands parked in level 2; null when the scene sets none.
    virtual GameObject* HarvesterSpot() const = 0;

    // The camera registered in this run, or null (road scenes and menus have none).
    static FarmLevelCamera* Of(Engine& engine);
    // `camera` must be a FarmLevelCamera too. The first one registered is the
    // one used until it unregisters (it is dropped anyway once destroyed).
    static void Register(Component& camera);
    static void Unregister(const Component& camera);
};

}  // namespace furrow
