/*
 * Keeps the player's consent in the preference "GDRPEnable": 0 until OK is pressed, 1 from then
 * on, with the start hiding the privacy button when it finds a 1.
 */
#include "menus/GDRPPopupCallbacks.h"

#include "core/PrefKeys.h"
#include "menus/MenuLinks.h"
#include "platform/engine/Engine.h"
#include "platform/engine/core/MissingReference.h"
#include "platform/engine/reflection/TypeBuilder.h"
#include "platform/prefs/PreferenceStore.h"

namespace furrow {

void GDRPPopupCallbacks::Start() {
    PreferenceStore& prefs = engine().prefs();
    // Written when missing only, so a 1 from an earlier run survives this start.
    if (!prefs.HasKey(PrefKeys::GDRPEnable)) prefs.SetInt(PrefKeys::GDRPEnable, 0);
    // Looked at here alone: pressing OK hides the popup, and the privacy button follows at the
    // next start.
    if (prefs.GetInt(PrefKeys::GDRPEnable) == 1) SetShown(*this, privacyButton, false, "privacyButton");
}

void GDRPPopupCallbacks::OnOkButtonClicked() {
    engine().prefs().SetInt(PrefKeys::GDRPEnable, 1);
    if (GameObject* shown = popup.get()) shown->SetActive(false);
    else gameObject().SetActive(false);
}

void GDRPPopupCallbacks::OnPrivacyPolicyButtonClicked() { MenuLinks::Open(*this, MenuLinks::PrivacyPolicy); }

FURROW_REGISTER(GDRPPopupCallbacks, [](auto& t) {
    t.Field("popup", &GDRPPopupCallbacks::popup);
    t.Field("privacyButton", &GDRPPopupCallbacks::privacyButton);
    t.Method("OnOkButtonClicked", &GDRPPopupCallbacks::OnOkButtonClicked);
    t.Method("OnPrivacyPolicyButtonClicked", &GDRPPopupCallbacks::OnPrivacyPolicyButtonClicked);
});

}  // namespace furrow
