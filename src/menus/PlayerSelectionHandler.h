#pragma once

#include "platform/engine/core/Ref.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/GameObject.h"

#include <string>
#include <vector>

namespace furrow {

class Text;

// The bus-style vehicle screen: vehicles 1 to 4, of which 2, 3 and 4 unlock
// by completing levels 3, 5 and 7; shows the "UserCash" balance (and the
// "Coins" its video pays into) and stores the confirmed vehicle in "SelectedPlayer".
class PlayerSelectionHandler : public Component {
    FURROW_COMPONENT(PlayerSelectionHandler)

public:
    static constexpr int kVehicleCount = 4;
    static constexpr int kVideoReward = 1000;
    static constexpr int kCashStep = 500;
    static constexpr const char* kCashFormat = "#,###,###";

    int vehicleNumber = 1;  // the shown vehicle, 1 to 4
    int SelectedVehicle = 0;
    int bus2Lock = 0, bus3Lock = 0, bus4Lock = 0;  // 1: unlocked
    std::vector<Ref<GameObject>> vehicles;         // entry n - 1 is vehicle n
    Ref<GameObject> Lock;
    Ref<GameObject> Select;
    Ref<GameObject> rightButton, leftButton;
    std::string format;  // set when the screen starts
    int Bus2Price = 0, Bus3Price = 0, Bus4Price = 0;
    Ref<Text> buspriceText;
    Ref<Text> userCash;
    int currentCash = 0;

    void Start() override;
    void Update() override;

    // Steps forward: vehicle n + 1, from 4 back to 1.
    void LeftButtonClicked();
    // Steps back: vehicle n - 1, from 1 on to 4.
    void RightButtonClicked();
    void SelectButtonClicked();
    void UnlockButtonClicked();
    void BackButtonClicked();
    void VideoButtonClicked();
    void CashReward();
    void addCash();

private:
    void ShowAlone(int vehicle);
    void ShowLockOf(int vehicle);
};

}  // namespace furrow
