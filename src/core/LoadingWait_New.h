#pragma once

#include "platform/engine/core/Ref.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/time/Routine.h"

namespace furrow {

class Image;

// A loading screen: picks the graphics quality for the device, stays for
// WaitTime seconds while its bar fills, then loads the next scene or hands
// over to another object of this scene.
class LoadingWait_New : public Component {
    FURROW_COMPONENT(LoadingWait_New)

public:
    // Memory (MB) above which the device gets a better quality preset: one
    // megabyte under 4 and under 6 GiB, as devices report a little less.
    static constexpr int kMediumQualityAboveMB = 4095;
    static constexpr int kHighQualityAboveMB = 6143;
    // What the screen's label shows when the next scene cannot be loaded.
    static constexpr const char* kCouldNotContinue = "The game could not continue.";

    float WaitTime = 0;
    Ref<Image> fillImage;
    Ref<GameObject> nextGameobject;
    int NextScene = 0;  // build index
    bool moveScene = false;

    void Start() override;
    void Update() override;

    // Applies the quality rule, waits WaitTime, then moves on. A WaitTime of
    // 0 or less does not wait at all.
    Routine StartGame();
    void SetQualitySettingByDefault();

private:
    void CouldNotContinue();
};

}  // namespace furrow
