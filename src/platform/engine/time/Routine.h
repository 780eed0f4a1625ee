#pragma once

#include <coroutine>
#include <exception>
#include <utility>

namespace furrow {

// What a suspended routine waits for.
struct RoutineWait {
    enum class Kind { NextFrame, ScaledSeconds, RealSeconds };
    Kind kind = Kind::NextFrame;
    double seconds = 0;
};

// A resumable routine: a C++20 coroutine returning Routine that co_awaits
// WaitForSeconds, WaitForSecondsRealtime or NextFrame. It does nothing until a
// component starts it (Component::StartCoroutine), which runs it up to its
// first wait at once.
class Routine {
public:
    struct promise_type {
        RoutineWait wait;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool valid() const { return bool(handle_); }
    bool done() const { return !handle_ || handle_.done(); }
    // Runs to the next wait; false when the routine has finished.
    bool Resume() {
        if (done()) return false;
        handle_.resume();
        return !handle_.done();
    }
    const RoutineWait& wait() const { return handle_.promise().wait; }
    std::exception_ptr error() const { return handle_ ? handle_.promise().error : nullptr; }

private:
    explicit Routine(Handle h) : handle_(h) {}
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

namespace detail {
struct WaitAwaiter {
    RoutineWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) noexcept { h.promise().wait = wait; }
    void await_resume() const noexcept {}
};
}  // namespace detail

// Waits this many seconds of scaled time (paused while the time scale is 0).
inline detail::WaitAwaiter WaitForSeconds(double seconds) { return {{RoutineWait::Kind::ScaledSeconds, seconds}}; }
// Waits this many seconds of real time, whatever the time scale.
inline detail::WaitAwaiter WaitForSecondsRealtime(double seconds) {
    return {{RoutineWait::Kind::RealSeconds, seconds}};
}
// Waits for the next frame.
inline detail::WaitAwaiter NextFrame() { return {{RoutineWait::Kind::NextFrame, 0}}; }

}  // namespace furrow
