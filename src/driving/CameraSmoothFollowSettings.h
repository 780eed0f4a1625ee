#pragma once

namespace furrow {

// How the farm camera trails the machine it follows. distance, height and
// viewHeightRatio are taken from each machine's CameraSetting when it is
// selected; the damping values are the level's.
struct CameraSmoothFollowSettings {
    float distance = 10;
    float height = 5;
    float viewHeightRatio = 0.5f;  // looks at this share of `height` above the machine
    float heightDamping = 2;
    float rotationDamping = 3;
    bool followVelocity = true;  // turn towards where the machine goes, not where it faces
    float velocityDamping = 5;
    // The point the camera trails catches the machine up at this rate, so the
    // view settles with a little lag when the machine sets off or stops; 0 keeps it on the machine.
    float positionDamping = 8;
};

}  // namespace furrow
