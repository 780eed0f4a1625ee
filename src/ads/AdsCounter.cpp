#include "ads/AdsCounter.h"

#include "core/PrefKeys.h"
#include "core/RunSingleton.h"
#include "core/_DataManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/core/InstanceSlot.h"
#include "platform/engine/reflection/TypeBuilder.h"
#include "platform/prefs/PreferenceStore.h"

namespace furrow {

AdsCounter* AdsCounter::instance(Engine& engine) { return InstanceOf<AdsCounter>(engine); }

void AdsCounter::Awake() { KeepFirstInstance(engine(), *this); }

void AdsCounter::Start() {
    if (instance(engine()) != this) return;  // a copy on its way out
    // Without the profile (a scene opened directly) the same key is read from the store.
    const _DataManager* profile = _DataManager::Instance(engine());
    Counter = profile ? profile->CurrentAd() : engine().prefs().GetInt(PrefKeys::CurrentAd, 0);
}

void AdsCounter::ShowAds() {
    ++Counter;
    if (Counter > 1) Counter = 0;
}

FURROW_REGISTER(AdsCounter, [](auto& t) {
    t.ReadOnly("instance", [](const AdsCounter& c) { return Ref<AdsCounter>(AdsCounter::instance(c.engine())); });
    t.Field("Counter", &AdsCounter::Counter);
    t.Method("ShowAds", &AdsCounter::ShowAds);
});

}  // namespace furrow
