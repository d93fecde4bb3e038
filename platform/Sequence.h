#pragma once
// Timed sequences: C++20 coroutines owned by a component.
//
//   engine::Sequence Blink() {
//       co_await engine::WaitSeconds{0.5f};       // game time (scaled)
//       co_await engine::WaitRealSeconds{0.1f};   // real time
//       co_await engine::NextFrame{};
//       co_await engine::EndOfFrame{};
//       co_await engine::WaitUntil{[this] { return ready; }};
//       co_await OtherSequence();                 // runs the inner sequence to its end
//   }
//   StartSequence(Blink(), "Blink");
//
// Starting a sequence runs its body at once up to its first wait. Pass
// coroutine arguments by value: the body outlives the caller's frame.
// Every wait lasts at least until the next frame, except EndOfFrame, which
// resumes at the end of the current one.
//
// g++ 12 destroys a lambda temporary twice when the lambda captures values
// with destructors (Ref, shared_ptr, std::string) and is written inside a
// co_await expression in a loop. Build such a wait in a named variable first:
//   WaitUntil ready([target] { return !target; });
//   co_await std::move(ready);
// Lambdas capturing only `this`, pointers or references are safe inline.
#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

struct WaitSeconds {
    float seconds;
};
struct WaitRealSeconds {
    float seconds;
};
struct NextFrame {};
struct EndOfFrame {};
struct WaitUntil {
    std::function<bool()> condition;
};
struct WaitWhile {
    std::function<bool()> condition;
};

enum class WaitKind { None, Frame, GameTime, RealTime, EndOfFrame, Condition, Child };

class Sequence {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        WaitKind kind = WaitKind::None;
        double until = 0;
        long setFrame = 0;
        long setStamp = 0;
        std::function<bool()> condition;
        Handle child;
        std::exception_ptr error;

        Sequence get_return_object() { return Sequence(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        std::suspend_always await_transform(WaitSeconds w);
        std::suspend_always await_transform(WaitRealSeconds w);
        std::suspend_always await_transform(NextFrame);
        std::suspend_always await_transform(EndOfFrame);
        std::suspend_always await_transform(WaitUntil w);
        std::suspend_always await_transform(WaitWhile w);
        std::suspend_always await_transform(Sequence&& inner);
    };

    Sequence() = default;
    explicit Sequence(Handle h) : handle_(h) {}
    Sequence(Sequence&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Sequence& operator=(Sequence&& other) noexcept {
        if (this != &other) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;
    ~Sequence() {
        if (handle_) handle_.destroy();
    }

    bool Valid() const { return static_cast<bool>(handle_); }
    Handle Release() { return std::exchange(handle_, {}); }

private:
    Handle handle_;
};

// Identifies one started sequence; 0 means none.
using SequenceId = long;

}  // namespace engine
