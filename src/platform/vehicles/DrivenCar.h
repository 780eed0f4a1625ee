#pragma once

#include <vector>

namespace furrow {

class CarController;
class Engine;
class MobileButtonPanel;

// The machine the player drives now: the first active car that takes input
// and that the drive controls steer. Null when there is none, or when that
// one is frozen where it stands.
CarController* DrivenCar(Engine& engine);
// The same among `cars` (found once, shown or not) for the drive controls of `panel` (null: none).
CarController* DrivenCar(const std::vector<CarController*>& cars, const MobileButtonPanel* panel);

}  // namespace furrow
