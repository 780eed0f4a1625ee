#include "session/FuelReport.h"

#include "core/PrefKeys.h"
#include "platform/engine/Engine.h"
#include "platform/engine/math/Mathf.h"
#include "platform/engine/reflection/TypeBuilder.h"
#include "platform/engine/ui/Text.h"
#include "platform/prefs/PreferenceStore.h"
#include "session/FuelSystem.h"
#include "session/GamePlayHandlerNew.h"

namespace furrow {

namespace {

std::string Percent(float value) { return std::to_string(long(Mathf::Round(value))) + " %"; }

// The tank of the machine being driven, else the first one there is.
const FuelSystem* DrivenTank(Engine& engine) {
    const std::vector<FuelSystem*> tanks = engine.FindObjectsOfType<FuelSystem>();
    for (const FuelSystem* tank : tanks)
        if (tank->driven()) return tank;
    return tanks.empty() ? nullptr : tanks.front();
}

}  // namespace

std::string FuelReport::Describe(float fuel, float maxFuel, int coins, bool sellsFuel) {
    const std::string video = "A video gives " + std::to_string(GamePlayHandlerNew::kVideoReward) + " coins.";
    const std::string level = maxFuel <= 0      ? std::string()
                              : fuel <= 0       ? std::string("Out of fuel! ")
                              : fuel >= maxFuel ? "The tank is full: " + Percent(100) + ". "
                                                : "Fuel: " + Percent(fuel / maxFuel * 100) + ". ";
    if (!sellsFuel) return level + video;
    const std::string price = " for " + std::to_string(FuelSystem::kPaidRefillPrice) + " coins (you have " +
                              std::to_string(coins) + "). " + video;
    // No tank to read (a scene without one): only what the buttons do.
    if (maxFuel <= 0) return "A refill" + price;
    const std::string adds = Percent(FuelSystem::kPaidRefillAmount / maxFuel * 100);
    // A full tank is sold nothing: the refill is for later.
    if (fuel >= maxFuel) return level + "Once it runs low, a refill adds " + adds + price;
    return level + "A refill adds " + adds + price;
}

void FuelReport::OnEnable() { Refresh(); }

// The tank fills at a station and the coins change with a video while it is up.
void FuelReport::Update() { Refresh(); }

void FuelReport::Refresh() {
    Text* label = message ? message.get() : gameObject().GetComponent<Text>();
    if (label == nullptr) return;
    const FuelSystem* tank = DrivenTank(engine());
    const int coins = engine().prefs().GetInt(PrefKeys::Coins, 0);
    const std::string text =
        tank ? Describe(tank->startFuel, tank->maxFuel, coins, sellsFuel) : Describe(0, 0, coins, sellsFuel);
    if (label->text() != text) label->SetText(text);
}

FURROW_REGISTER(FuelReport, [](auto& t) {
    t.Field("message", &FuelReport::message);
    t.Field("sellsFuel", &FuelReport::sellsFuel);
});

}  // namespace furrow
