#pragma once

namespace furrow {

class CarController;
class Engine;

// The machine the player drives now: the first active car that takes input
// and that the drive controls steer. Null when there is none, or when that
// one is frozen where it stands.
CarController* DrivenCar(Engine& engine);

}  // namespace furrow
