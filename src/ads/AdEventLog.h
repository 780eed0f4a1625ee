#pragma once

#include "ads/WhileAlive.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/objects/Component.h"
#include "platform/sdk/AdNetworkTypes.h"

#include <string>

namespace furrow {

// The events of a full-screen ad or a banner view that the game only writes
// to the log, worded alike for every format ("Rewarded ad was clicked.").
// Held only while `owner` lives, as every ad network handler is.
template <class Owner, class Ad>
void LogRoutineAdEvents(Owner& owner, Ad& ad, const std::string& label) {
    ad.OnAdPaid.Add(WhileAlive(owner, [label](Owner& m, const AdValue& v) {
        m.log().Info(label + " paid " + std::to_string(v.valueMicros) + " " + v.currencyCode + ".");
    }));
    ad.OnAdImpressionRecorded.Add(
        WhileAlive(owner, [label](Owner& m) { m.log().Info(label + " recorded an impression."); }));
    ad.OnAdClicked.Add(WhileAlive(owner, [label](Owner& m) { m.log().Info(label + " was clicked."); }));
    ad.OnAdFullScreenContentOpened.Add(
        WhileAlive(owner, [label](Owner& m) { m.log().Info(label + " full screen content opened."); }));
}

}  // namespace furrow
