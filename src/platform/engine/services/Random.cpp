#include "platform/engine/services/Random.h"

#include "platform/engine/Engine.h"
#include "platform/engine/math/Mathf.h"
#include "platform/engine/settings/DataFiles.h"
#include "platform/engine/settings/Settings.h"

#include <cmath>

namespace furrow {

namespace {
constexpr std::uint64_t kMultiplier = 6364136223846793005ULL;
constexpr std::uint64_t kIncrement = 1442695040888963407ULL;
}  // namespace

Random::Random(std::uint64_t seed) { Seed(seed); }

std::optional<std::uint64_t> Random::SeedSetting(const Settings& settings) {
    const nlohmann::json* value = settings.Find("seed");
    if (!value) return 1;
    if (value->is_number_unsigned() || (value->is_number_integer() && value->get<long long>() >= 0))
        return value->get<std::uint64_t>();
    return std::nullopt;
}

Random::Random(Engine& engine) {
    const Settings& settings = engine.Service<Settings>();
    const std::optional<std::uint64_t> seed = SeedSetting(settings);
    if (!seed)
        engine.log().Warning("Settings: seed is " + JsonExcerpt(*settings.Find("seed")) +
                             ", not a whole number from 0 up; using 1");
    Seed(seed.value_or(1));
}

void Random::Seed(std::uint64_t seed) {
    // Mix the seed in through two steps so nearby seeds start far apart.
    state_ = 0;
    NextUint();
    state_ += seed;
    NextUint();
}

std::uint32_t Random::NextUint() {
    const std::uint64_t old = state_;
    state_ = old * kMultiplier + kIncrement;
    const auto xorShifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
    const auto rotation = static_cast<std::uint32_t>(old >> 59u);
    return (xorShifted >> rotation) | (xorShifted << ((32u - rotation) & 31u));
}

float Random::value() {
    // 24 bits fill a float mantissa exactly; dividing by 2^24 - 1 lets 1 itself come up.
    return static_cast<float>(NextUint() >> 8) / 16777215.0f;
}

float Random::Range(float min, float max) { return min + (max - min) * value(); }

int Random::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - min);
    // Multiply-shift maps 32 random bits onto the span; rejecting the short low band keeps
    // every value equally likely.
    const std::uint64_t threshold = ((1ULL << 32) - span) % span;
    std::uint64_t product = 0;
    do {
        product = static_cast<std::uint64_t>(NextUint()) * span;
    } while ((product & 0xFFFFFFFFULL) < threshold);
    const auto offset = static_cast<std::int64_t>(product >> 32);
    return static_cast<int>(static_cast<std::int64_t>(min) + offset);
}

Vector2 Random::insideUnitCircle() {
    // Rejection from the enclosing square is exactly uniform; about 1.3 draws per point.
    while (true) {
        const Vector2 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (p.sqrMagnitude() <= 1.0f) return p;
    }
}

Vector3 Random::insideUnitSphere() {
    // Rejection from the enclosing cube is exactly uniform; about 1.9 draws per point.
    while (true) {
        const Vector3 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (p.sqrMagnitude() <= 1.0f) return p;
    }
}

Vector3 Random::onUnitSphere() {
    // A uniform height and a uniform longitude give a uniform point on the sphere.
    const float height = Range(-1.0f, 1.0f);
    const float longitude = Range(0.0f, 2.0f * Mathf::PI);
    const float ring = std::sqrt(Mathf::Max(0.0f, 1.0f - height * height));
    return {ring * std::cos(longitude), height, ring * std::sin(longitude)};
}

}  // namespace furrow
