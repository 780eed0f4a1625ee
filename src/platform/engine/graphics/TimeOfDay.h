#pragma once

namespace furrow {

// The light a scene is drawn in. Farm levels keep Noon; the road scene sets
// the player's choice. Only the window's renderer reads it.
enum class TimeOfDay { Morning, Noon, Night };

// One per Engine: what the renderer lights the current scene by.
class SceneLighting {
public:
    TimeOfDay timeOfDay() const { return timeOfDay_; }
    void SetTimeOfDay(TimeOfDay time) { timeOfDay_ = time; }

private:
    TimeOfDay timeOfDay_ = TimeOfDay::Noon;
};

}  // namespace furrow
