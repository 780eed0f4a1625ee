/*
 * Sums in 64 bits, where two ints cannot overflow, and clamps before narrowing: the largest int
 * plus 1 stays the largest int. AddTo stores that clamped sum and returns the same value.
 */
#include "core/Balance.h"

#include "platform/prefs/PreferenceStore.h"

#include <cstdint>
#include <limits>

namespace furrow {

int Balance::Add(int balance, int change) {
    const std::int64_t sum = std::int64_t(balance) + change;
    if (sum > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (sum < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return int(sum);
}

int Balance::AddTo(PreferenceStore& prefs, const std::string& key, int change, int defaultValue) {
    const int sum = Add(prefs.GetInt(key, defaultValue), change);
    prefs.SetInt(key, sum);
    return sum;
}

}  // namespace furrow
