/*
 * Seeds the run's generator from the "seed" setting, falling back to 1 when it is absent or, with
 * a warning, when it is negative or not an integer.
 */
#include "platform/engine/app/Random.h"

#include "platform/engine/Engine.h"
#include "platform/engine/settings/Settings.h"

namespace furrow {

Random::Random(Engine& engine) {
    const Settings& settings = engine.Service<Settings>();
    std::uint64_t seed = 1;
    const nlohmann::json* value = settings.Find("seed");
    // Testing unsigned first spares values beyond the long long range a conversion that could turn
    // them negative.
    if (value && (value->is_number_unsigned() || (value->is_number_integer() && value->get<long long>() >= 0)))
        seed = value->get<std::uint64_t>();
    else if (value)
        engine.log().Warning("Settings: seed is " + value->dump() + ", not a whole number from 0 up; using 1");
    Seed(seed);
}

} // namespace furrow
