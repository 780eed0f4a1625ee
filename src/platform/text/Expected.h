#pragma once

#include "platform/text/ExpectedFwd.h"

#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace furrow {

// Why a call could not do what was asked: one plain line for a message, with
// where it happened in front when the caller knows ("menu.json: objects[3]: ...").
struct Failure {
    std::string text;
};

inline Failure Fail(std::string text) { return Failure{std::move(text)}; }

// What a call that can fail gives back: its value, or the Failure that says
// why not. `Expected<>` is a call that gives nothing back when it works.
//
//   Expected<int> n = ParseWholeNumber(word, 0, 10);
//   if (!n) return n.failure();   // pass it on
//   Use(*n);
//
// A call that finds every fault in one go (the scene reader) names what it
// gives instead as E, the list of them: `Expected<SceneDescription, Faults>`,
// read with faults().
template <class T, class E>
class [[nodiscard]] Expected {
    static constexpr bool kFailure = std::is_same_v<E, Failure>;

public:
    Expected(T value) : state_(std::in_place_index<0>, std::move(value)) {}
    Expected(E failure) : state_(std::in_place_index<1>, std::move(failure)) {}

    bool ok() const { return state_.index() == 0; }
    explicit operator bool() const { return ok(); }

    T& value() { return std::get<0>(state_); }
    const T& value() const { return std::get<0>(state_); }
    T& operator*() { return value(); }
    const T& operator*() const { return value(); }
    T* operator->() { return &value(); }
    const T* operator->() const { return &value(); }
    T value_or(T fallback) const { return ok() ? value() : std::move(fallback); }

    // Empty when the call worked.
    const std::string& error() const requires kFailure {
        static const std::string none;
        return ok() ? none : std::get<1>(state_).text;
    }
    Failure failure() const requires kFailure { return Failure{error()}; }
    // What the call gave instead of its value; empty when it worked.
    const E& faults() const requires(!kFailure) {
        static const E none{};
        return ok() ? none : std::get<1>(state_);
    }

private:
    std::variant<T, E> state_;
};

// Faults passed on with a line of the caller's saying what they meant there.
inline Faults AppendFault(Faults faults, std::string line) {
    faults.push_back(std::move(line));
    return faults;
}

template <class E>
class [[nodiscard]] Expected<void, E> {
    static constexpr bool kFailure = std::is_same_v<E, Failure>;

public:
    Expected() = default;
    Expected(E failure) : failure_(std::move(failure)), failed_(true) {}

    bool ok() const { return !failed_; }
    explicit operator bool() const { return ok(); }
    const std::string& error() const requires kFailure { return failure_.text; }
    Failure failure() const requires kFailure { return failure_; }
    const E& faults() const requires(!kFailure) { return failure_; }

private:
    E failure_{};
    bool failed_ = false;
};

}  // namespace furrow
