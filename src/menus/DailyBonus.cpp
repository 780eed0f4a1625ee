/*
 * Decides at scene start whether a daily bonus is due and, if so, shows the next one not yet
 * given. Start takes the bonus list from the manager; InitializeDailyLoginBonus then compares the
 * stored time of the last opening with the clock and calls Fetch_Bonus when enough whole days lie
 * between. Show_Bonus opens the panel's tile and records the bonus as given, while the coins are
 * paid later by the panel. Each check ends by storing the current time, so the last opening has to
 * be read first.
 */
#include "menus/DailyBonus.h"

#include "core/PrefKeys.h"
#include "core/_DataManager.h"
#include "menus/BonusItem.h"
#include "menus/BonusPanel_ViewPresenter.h"
#include "menus/DailyBonusManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/core/MissingReference.h"
#include "platform/engine/reflection/TypeBuilder.h"
#include "platform/prefs/PreferenceStore.h"

#include <cstdio>

namespace furrow {

namespace {

using namespace std::chrono;

// A time span as "[-][d.]hh:mm:ss".
std::string SpanText(seconds span) {
    // Works on the absolute value and puts the sign back as text: 93784 s gives "1.02:03:04", and
    // the same span backwards "-1.02:03:04".
    const long long total = span.count() < 0 ? -span.count() : span.count();
    char clock[16];
    std::snprintf(clock, sizeof clock, "%02lld:%02lld:%02lld", total / 3600 % 24, total / 60 % 60, total % 60);
    const long long wholeDays = total / 86400;
    std::string text = span.count() < 0 ? "-" : "";
    if (wholeDays > 0) text.append(std::to_string(wholeDays)).append(".");
    return text.append(clock);
}

}  // namespace

void DailyBonus::Start() {
    log().Info("Daily bonus check");
    DailyBonusManager* manager = DailyBonusManager::Instance(engine());
    if (manager == nullptr) {
        log().Warning("DailyBonus: no daily bonus manager in the scene; no bonus today");
        return;
    }
    // Fetch_Bonus also clears this flag once no bonus is left, which ends later checks here.
    if (!manager->_useDailyBonus) return;
    bonusItems = manager->_dailyBonuses;
    InitializeDailyLoginBonus();
}

void DailyBonus::InitializeDailyLoginBonus() {
    const Clock::LocalTime now = engine().Service<Clock>().Now();
    const std::string nowText = Clock::Format(now);
    std::string lastText;
    const Clock::LocalTime last = LastOpened(now, lastText);
    if (Clock::Format(last) != nowText)
        log().Info("local and current time are not same last opened: " + lastText + " current: " + nowText);
    else saveCurrentTime();

    LoadDailyBonusState();
    // Follows the load, so the delay in force is one day whatever the profile holds.
    unlockDelay = 1;
    // Uses the time read at the top, which the saves in this method do not alter.
    if (Check_Time(now, last) < unlockDelay) log().Info("No time to give bonus right now");
    else Fetch_Bonus();
    // Saved whether or not a bonus was shown, so the wait runs from the last opening: a return
    // after 23 h counts as 0 days and starts the wait anew.
    saveCurrentTime();
}

Clock::LocalTime DailyBonus::LastOpened(Clock::LocalTime now, std::string& text) {
    // With nothing stored, the current time stands in, so a first opening has a difference of zero
    // and gets no bonus.
    text = engine().prefs().GetString(PrefKeys::GAME_LAST_OPENED, Clock::Format(now));
    if (std::optional<Clock::LocalTime> last = Clock::Parse(text)) return *last;
    log().Warning("DailyBonus: \"" + text + "\" under " + PrefKeys::GAME_LAST_OPENED +
                  " is not a date and time; counting it as now");
    // Like a first opening, this yields zero days; the save that follows replaces the unreadable
    // text.
    return now;
}

void DailyBonus::LoadDailyBonusState() {
    const PreferenceStore& prefs = engine().prefs();
    unlockIndex = prefs.GetInt(PrefKeys::UNLOCK_ITEM_INDEX, 0);
    unlockDelay = prefs.GetInt(PrefKeys::UNLOCK_DELAY, 1);
}

int DailyBonus::Check_Time(Clock::LocalTime now, Clock::LocalTime last) {
    const seconds difference = now - last;
    // The cast drops the part-day: 47 h gives 1. A clock set back by 30 h gives -1, which the next
    // line raises to 0.
    const long long wholeDays = duration_cast<days>(difference).count();
    const int result = wholeDays < 0 ? 0 : int(wholeDays);
    log().Info("Last Opened Time: " + Clock::Format(last));
    log().Info("Difference" + SpanText(difference));
    log().Info("Days" + std::to_string(result));
    return result;
}

void DailyBonus::Fetch_Bonus() {
    // Takes the first usable item in list order and stops, so one call shows at most one bonus;
    // empty, unused and already given entries are passed over.
    for (const Ref<BonusItem>& each : bonusItems) {
        BonusItem* item = each.get();
        if (item != nullptr && item->_useBonus && !item->_bonusGiven) {
            Show_Bonus(*item);
            return;
        }
    }
    // Every bonus was given: none is looked for again in this run.
    if (DailyBonusManager* manager = DailyBonusManager::Instance(engine())) manager->_useDailyBonus = false;
}

// The bonus counts as given once shown, whether or not the player claims it.
void DailyBonus::Show_Bonus(BonusItem& item) {
    item._bonusGiven = true;
    // Shown before the tile is activated, so that the tiles can first find their button and label
    // in Awake.
    SetShown(*this, _bonusPanelObject, true, "_bonusPanelObject");
    // The item's id serves as the tile's place in the panel's list.
    if (BonusPanel_ViewPresenter* panel = BonusPanel.get()) panel->Activate_Bonus_Button(item.id);
    else log().Warning("DailyBonus: BonusPanel is not set; no button to claim the bonus with");
    item.Save_Item();
    if (_DataManager* profile = _DataManager::For(*this, "counting the bonus"))
        profile->SetTotal_Bonus_Given(profile->Total_Bonus_Given() + 1);
    // Stores the time here as well, because Fetch_Bonus is registered and can be called without
    // the check around it.
    saveCurrentTime();
}

void DailyBonus::saveCurrentTime() {
    PreferenceStore& prefs = engine().prefs();
    // Reads the clock afresh instead of reusing the time of the check, and in the format that
    // LastOpened parses.
    prefs.SetString(PrefKeys::GAME_LAST_OPENED, Clock::Format(engine().Service<Clock>().Now()));
    prefs.Save();
}

FURROW_REGISTER(DailyBonus, [](auto& t) {
    t.Constant("GAME_LAST_OPENED", PrefKeys::GAME_LAST_OPENED);
    t.Constant("UNLOCK_ITEM_INDEX", PrefKeys::UNLOCK_ITEM_INDEX);
    t.Constant("UNLOCK_DELAY", PrefKeys::UNLOCK_DELAY);
    t.Field("bonusItems", &DailyBonus::bonusItems);
    t.Field("unlockIndex", &DailyBonus::unlockIndex);
    t.Field("unlockDelay", &DailyBonus::unlockDelay);
    t.Field("BonusPanel", &DailyBonus::BonusPanel);
    t.Field("_bonusPanelObject", &DailyBonus::_bonusPanelObject);
    t.Method("InitializeDailyLoginBonus", &DailyBonus::InitializeDailyLoginBonus);
    t.Method("Fetch_Bonus", &DailyBonus::Fetch_Bonus);
    t.Method("saveCurrentTime", &DailyBonus::saveCurrentTime);
});

}  // namespace furrow
