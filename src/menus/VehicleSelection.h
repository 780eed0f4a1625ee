#pragma once

#include "platform/engine/core/Ref.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/GameObject.h"

#include <string>
#include <vector>

namespace furrow {

class AudioSource;

// A camera carousel: the camera glides to the chosen car's spot; Select and
// PreviousLevel move one scene on or back in the build list.
class VehicleSelection : public Component {
    FURROW_COMPONENT(VehicleSelection)

public:
    Ref<GameObject> cam;
    std::vector<Ref<GameObject>> cars;
    float speed = 2.5f;  // of the way per second
    int i = 0;
    Ref<AudioSource> aud;
    std::string clp;  // click clip

    void Update() override;

    void Next();
    void Back();
    void Select();
    void PreviousLevel();
};

}  // namespace furrow
