#pragma once

#include <string>

namespace furrow {

class PreferenceStore;

// The one arithmetic of the balances ("Coins", "UserCash"): what is added or
// taken stops at the limits of a 32-bit int instead of wrapping round, so a
// rich profile never turns poor (nor a deep debt rich) by one more payment.
// Balances may still go below zero: charges make no balance check.
class Balance {
public:
    static int Add(int balance, int change);
    // Adds `change` to the int stored under `key` (read with `defaultValue`)
    // and stores the sum; returns it.
    static int AddTo(PreferenceStore& prefs, const std::string& key, int change, int defaultValue = 0);
};

}  // namespace furrow
