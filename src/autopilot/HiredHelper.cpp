/*
 * Lets the player rent the autopilot: while working_ is set, each update charges coins for the
 * time passed, asks pilot_ for inputs and applies them. Hire pays the first second and sets that
 * state; Stop, reached from Hire, PlayerTouched and Update, releases the controls and clears it.
 * held_ mirrors what the helper presses, so that PlayerTookOver can tell the player's presses from
 * its own, and ShowState brings the labels in line.
 */
#include "autopilot/HiredHelper.h"

#include "platform/engine/Engine.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/objects/CachedFind.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/reflection/TypeBuilder.h"
#include "platform/engine/settings/Settings.h"
#include "platform/engine/ui/Text.h"
#include "platform/vehicles/MobileButtonPanel.h"
#include "platform/vehicles/MobileDriveButton.h"
#include "session/GamePlayHandlerNew.h"

namespace furrow {

namespace {

// Autopilot steers with only the first four; the handbrake is here so that a player's pull on it
// also counts as taking over.
constexpr DriveControl kControls[] = {DriveControl::Gas, DriveControl::Brake, DriveControl::Left, DriveControl::Right,
                                      DriveControl::Handbrake};

bool AnyKeyDown(const Input& input) {
    for (int k = 1; k < int(KeyCode::Count); ++k)
        if (input.GetKeyDown(static_cast<KeyCode>(k))) return true;
    return false;
}

}  // namespace

int HiredHelper::coinsPerSecond() const {
    // Asked every frame: the setting is read again only when the settings change.
    const Settings& settings = engine().Service<Settings>();
    // The price is kept with the change count it was read at, so a changed setting also applies to
    // a helper already at work, from its next payment.
    if (!cost_ || cost_->first != settings.changes())
        cost_ = {settings.changes(), settings.GetInt("helper.coinsPerSecond", 2, 0, 1000000)};
    return cost_->second;
}

void HiredHelper::Start() { ShowState(); }

void HiredHelper::Hire() {
    if (working_) {
        Stop("the player lets the helper go");
        return;
    }
    // The window hands every tap to PlayerTouched first: a tap on this button
    // that has just stopped the helper lets it go rather than hiring it anew.
    if (touchedAtFrame_ == engine().time().frameCount) return;
    GamePlayHandlerNew* session = GamePlayHandlerNew::instance(engine());
    if (session == nullptr || session->ended()) return;
    // The first second is paid up front and unpaid_ starts at 0: at 2 coins a second, 3.5 seconds
    // of work cost 2 + 3 * 2 = 8 coins.
    if (!PayASecond()) {
        log().Info("Helper: " + std::to_string(coinsPerSecond()) + " coins a second cannot be paid; not hired");
        return;
    }
    session->helperHired = true;
    pilot_ = Autopilot();
    held_.clear();
    frame_ = 0;
    unpaid_ = 0;
    working_ = true;
    log().Info("Helper: hired at " + std::to_string(coinsPerSecond()) + " coins a second");
    ShowState();
}

void HiredHelper::PlayerTouched(Engine& engine) {
    // Asked on every input: the helpers are found again only when the scene changes.
    for (HiredHelper* helper : engine.Service<CachedFind<HiredHelper>>().Get(engine)) {
        if (!helper->working_ || !helper->gameObject().activeInHierarchy()) continue;
        helper->Stop("the player takes over");
        helper->touchedAtFrame_ = engine.time().frameCount;
    }
}

// A key, or a drive control the helper does not hold, is the player's.
bool HiredHelper::PlayerTookOver() const {
    if (AnyKeyDown(engine().input())) return true;
    for (DriveControl control : kControls) {
        const MobileDriveButton* button = MobileButtonPanel::FindShownControl(engine(), control);
        if (button == nullptr || !button->pressed()) continue;
        const auto held = held_.find(DriveControlName(control));
        // No entry counts as not held: with only Gas held, a pressed Gas is passed over and a
        // pressed Brake returns true.
        if (held == held_.end() || !held->second) return true;
    }
    return false;
}

// Takes the whole price or nothing, and adds it to paid_, which runs on across hirings.
bool HiredHelper::PayASecond() {
    GamePlayHandlerNew* session = GamePlayHandlerNew::instance(engine());
    const int cost = coinsPerSecond();
    if (session == nullptr || session->Coins() < cost) return false;
    session->AddCoins(-cost);
    paid_ += cost;
    return true;
}

void HiredHelper::Update() {
    const GamePlayHandlerNew* session = GamePlayHandlerNew::instance(engine());
    if (!working_) {
        // Nothing is left to hire it for once the level has an outcome.
        if (session && session->ended()) gameObject().SetActive(false);
        else ShowState();
        return;
    }
    if (session == nullptr) return Stop("the level was left");
    // Checked before the charge below, so no coins are taken once the level has ended.
    if (session->ended()) return Stop(session->isComp ? "the task is done" : "the level has ended");
    if (PlayerTookOver()) return Stop("the player takes over");
    unpaid_ += double(engine().time().deltaTime);
    // A frame of 2.5 seconds, starting from 0, pays twice and carries 0.5 over to the next frame.
    for (; unpaid_ >= 1; unpaid_ -= 1)
        if (!PayASecond()) return Stop("the coins cannot pay another second");
    for (const InputEvent& input : pilot_.Decide(engine(), frame_)) {
        // Noted for the next update, whose PlayerTookOver runs before the pilot decides again; it
        // looks the entry up by DriveControlName.
        if (input.kind == InputEvent::Kind::Control) held_[input.name] = input.down;
        input.Apply(engine());
    }
    ++frame_;
    ShowState();
}

void HiredHelper::Stop(const std::string& why) {
    for (const InputEvent& input : pilot_.ReleaseAll(frame_)) input.Apply(engine());
    held_.clear();
    // Cleared before ShowState, which picks the labels by it.
    working_ = false;
    lastStop_ = why;
    log().Info("Helper: stops, " + why + "; " + std::to_string(paid_) + " coins paid");
    ShowState();
}

void HiredHelper::ShowState() {
    const int perSecond = coinsPerSecond();
    const GamePlayHandlerNew* session = GamePlayHandlerNew::instance(engine());
    const bool affordable = session && session->Coins() >= perSecond;
    // Asked every frame: the labels are written again only when what they say changes.
    const Shown now{perSecond, paid_, working_, affordable};
    // A value newly shown in a label has to join Shown too, or its changes would stop here.
    if (shown_ == now) return;
    shown_ = now;
    const std::string cost = std::to_string(perSecond);
    // Work outranks price: a busy helper offers to stop even when the coins no longer cover
    // another second.
    if (Text* label = buttonText.get())
        label->SetText(working_ ? "Stop helper" : affordable ? "Hire helper " + cost + "/s" : "Too few coins");
    if (GameObject* line = status.get()) line->SetActive(working_);
    if (Text* label = statusText.get())
        label->SetText("Helper at work: " + cost + " coins/s, " + std::to_string(paid_) + " paid");
}

FURROW_REGISTER(HiredHelper, [](auto& t) {
    t.Field("buttonText", &HiredHelper::buttonText);
    t.Field("status", &HiredHelper::status);
    t.Field("statusText", &HiredHelper::statusText);
    t.ReadOnly("working", [](const HiredHelper& h) { return h.working(); });
    t.ReadOnly("paid", [](const HiredHelper& h) { return h.paid(); });
    t.ReadOnly("lastStop", [](const HiredHelper& h) { return h.lastStop(); });
    t.ReadOnly("coinsPerSecond", [](const HiredHelper& h) { return h.coinsPerSecond(); });
    t.Method("Hire", &HiredHelper::Hire);
});

}  // namespace furrow
