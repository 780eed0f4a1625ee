#pragma once

#include "platform/engine/math/Vector3.h"

namespace furrow {

class Collider;
class GameObject;

// What a component receives with OnCollisionEnter: the other party and how the
// two met, seen from the receiving side.
struct Collision {
    Collider* collider = nullptr;      // the other collider
    GameObject* gameObject = nullptr;  // its rigid body's object, or its own when it has no body
    // The other side's velocity minus the receiver's, at the moment of contact.
    Vector3 relativeVelocity;
    // Unit direction from the other collider towards the receiver: the way the
    // receiver was pushed out.
    Vector3 normal;
};

}  // namespace furrow
