#pragma once

namespace furrow {

// The farm camera's orbit around the machine, steered by the pointer. Angles
// are degrees.
struct CameraOrbitSettings {
    float distance = 10;
    float horizontalSpeed = 5;
    float verticalSpeed = 2.5f;
    float distanceSpeed = 10;
    float minVerticalAngle = -20;
    float maxVerticalAngle = 80;
    float minDistance = 5;
    float maxDistance = 50;
    float orbitDamping = 4;
    float distanceDamping = 4;
};

}  // namespace furrow
