#pragma once

#include <cmath>
#include <limits>
#include <type_traits>

namespace furrow {

// Scalar helpers shared by the vector, rotation and gameplay code. Angles are in degrees.
struct Mathf {
    static constexpr float PI = 3.14159265358979323846f;
    static constexpr float Deg2Rad = PI / 180.0f;
    static constexpr float Rad2Deg = 180.0f / PI;
    // The smallest positive float, not a tolerance: use Approximately to compare results.
    static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    // Mixed argument types resolve to their common type, so Clamp(speed, 0, 10) stays a float
    // and Clamp(index, 0, count - 1) stays an int.
    template <typename V, typename L, typename H>
    requires std::is_arithmetic_v<V> && std::is_arithmetic_v<L> && std::is_arithmetic_v<H>
    static constexpr std::common_type_t<V, L, H> Clamp(V value, L min, H max) {
        using T = std::common_type_t<V, L, H>;
        const T v = static_cast<T>(value);
        if (v < static_cast<T>(min)) return static_cast<T>(min);
        if (v > static_cast<T>(max)) return static_cast<T>(max);
        return v;
    }

    static constexpr float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

    template <typename A, typename B>
    requires std::is_arithmetic_v<A> && std::is_arithmetic_v<B>
    static constexpr std::common_type_t<A, B> Min(A a, B b) {
        using T = std::common_type_t<A, B>;
        return static_cast<T>(a) < static_cast<T>(b) ? static_cast<T>(a) : static_cast<T>(b);
    }

    template <typename A, typename B>
    requires std::is_arithmetic_v<A> && std::is_arithmetic_v<B>
    static constexpr std::common_type_t<A, B> Max(A a, B b) {
        using T = std::common_type_t<A, B>;
        return static_cast<T>(a) > static_cast<T>(b) ? static_cast<T>(a) : static_cast<T>(b);
    }

    template <typename T>
    requires std::is_arithmetic_v<T>
    static constexpr T Abs(T value) { return value < T(0) ? -value : value; }

    // Zero counts as positive, so a stopped axis still has a facing.
    static constexpr float Sign(float value) { return value >= 0.0f ? 1.0f : -1.0f; }

    static constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    static constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }

    // Where value lies between a and b, as 0..1; 0 when the range is empty.
    static constexpr float InverseLerp(float a, float b, float value) {
        return a != b ? Clamp01((value - a) / (b - a)) : 0.0f;
    }

    // Wraps t into [0, length), also for negative t. Rounding just below a whole multiple
    // lands on the multiple itself, which is 0; an empty length gives 0 rather than NaN.
    static float Repeat(float t, float length) {
        const float wrapped = t - std::floor(t / length) * length;
        return wrapped >= 0.0f && wrapped < length ? wrapped : 0.0f;
    }

    // Bounces t between 0 and length.
    static float PingPong(float t, float length) {
        const float wrapped = Repeat(t, length * 2.0f);
        return length - Abs(wrapped - length);
    }

    // Signed shortest turn from current to target, in (-180, 180].
    static float DeltaAngle(float current, float target) {
        float delta = Repeat(target - current, 360.0f);
        if (delta > 180.0f) delta -= 360.0f;
        return delta;
    }

    // Turns from a towards b the shortest way round. The result continues from a without
    // wrapping (350 towards 10 passes 360, not 0), so a turning object never jumps.
    static float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }

    // Steps towards target by at most maxDelta, never past it.
    static constexpr float MoveTowards(float current, float target, float maxDelta) {
        if (Abs(target - current) <= maxDelta) return target;
        return current + Sign(target - current) * maxDelta;
    }

    static float MoveTowardsAngle(float current, float target, float maxDelta) {
        const float delta = DeltaAngle(current, target);
        if (-maxDelta < delta && delta < maxDelta) return target;
        return MoveTowards(current, current + delta, maxDelta);
    }

    // Equal within a relative tolerance of about one part in a million.
    static bool Approximately(float a, float b) {
        return Abs(b - a) < Max(1e-6f * Max(Abs(a), Abs(b)), Epsilon * 8.0f);
    }

    // Critically damped spring towards target. currentVelocity carries over between calls;
    // a non-positive deltaTime leaves everything unchanged.
    static float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float deltaTime,
                            float maxSpeed = Infinity);

    // Halves round to the even neighbour, so repeated rounding has no upward drift.
    static float Round(float value) { return std::nearbyint(value); }
    static int RoundToInt(float value) { return static_cast<int>(std::nearbyint(value)); }
    static int FloorToInt(float value) { return static_cast<int>(std::floor(value)); }
    static int CeilToInt(float value) { return static_cast<int>(std::ceil(value)); }
};

}  // namespace furrow
