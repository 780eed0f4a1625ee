#pragma once

#include "autopilot/Autopilot.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/objects/Component.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>

namespace furrow {

class GameObject;
class Text;

// The farm level's "Hire helper" button: hands the driven machine to the
// autopilot, which works on from where the machine stands. The helper is paid
// from the coins ("Coins") a second of game time at a time, in advance, at
// the setting "helper.coinsPerSecond"; it stops when the player touches a
// control or a key, when the level has an outcome, or when the coins cannot
// pay the next second. A level it worked in is finished as ever, but earns
// no medal and sets no record.
class HiredHelper : public Component {
    FURROW_COMPONENT(HiredHelper)

public:
    Ref<Text> buttonText;    // the hire button's label
    Ref<GameObject> status;  // the HUD line shown while the helper works
    Ref<Text> statusText;

    int coinsPerSecond() const;
    bool working() const { return working_; }
    int paid() const { return paid_; }
    // Why it last stopped ("the task is done"), or empty.
    const std::string& lastStop() const { return lastStop_; }

    // The button: hires the helper (or, while it works, lets it go).
    void Hire();
    // A touch the front end reports: the player takes the machine back.
    static void PlayerTouched(Engine& engine);

    void Start() override;
    void Update() override;

private:
    bool PlayerTookOver() const;
    bool PayASecond();
    void Stop(const std::string& why);
    void ShowState();

    Autopilot pilot_;
    std::map<std::string, bool> held_;  // the drive controls the helper holds
    int frame_ = 0;
    bool working_ = false;
    double unpaid_ = 0;  // game seconds worked since the last payment ran out
    int paid_ = 0;
    std::string lastStop_;
    std::int64_t touchedAtFrame_ = -1;  // when a touch of the player's last stopped it
    // What the labels last said.
    struct Shown {
        int cost, paid;
        bool working, affordable;
        bool operator==(const Shown&) const = default;
    };
    std::optional<Shown> shown_;
    mutable std::optional<std::pair<std::uint64_t, int>> cost_;  // the settings' changes, and the cost then
};

}  // namespace furrow
