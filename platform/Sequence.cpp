/*
 * Turns each co_await in a sequence body into a record in the coroutine's promise: the kind of
 * wait, the data that tells when it is over, and the frame and phase stamp at which it began. Each
 * overload then suspends unconditionally, so the body goes on only when its handle is resumed.
 */
#include "platform/Sequence.h"

#include "platform/Time.h"

namespace engine {

// A wait of 0.5 begun at game time 10 stores 10.5; a wait of zero seconds still suspends.
std::suspend_always Sequence::promise_type::await_transform(WaitSeconds w) {
    kind = WaitKind::GameTime;
    until = Time::GameTime() + w.seconds;
    setFrame = Time::FrameCount();
    setStamp = Time::Mutable().phaseStamp;
    return {};
}

std::suspend_always Sequence::promise_type::await_transform(WaitRealSeconds w) {
    kind = WaitKind::RealTime;
    until = Time::RealTime() + w.seconds;
    setFrame = Time::FrameCount();
    setStamp = Time::Mutable().phaseStamp;
    return {};
}

std::suspend_always Sequence::promise_type::await_transform(NextFrame) {
    kind = WaitKind::Frame;
    setFrame = Time::FrameCount();
    setStamp = Time::Mutable().phaseStamp;
    return {};
}

std::suspend_always Sequence::promise_type::await_transform(EndOfFrame) {
    kind = WaitKind::EndOfFrame;
    setFrame = Time::FrameCount();
    setStamp = Time::Mutable().phaseStamp;
    return {};
}

std::suspend_always Sequence::promise_type::await_transform(WaitUntil w) {
    kind = WaitKind::Condition;
    condition = std::move(w.condition);
    setFrame = Time::FrameCount();
    setStamp = Time::Mutable().phaseStamp;
    return {};
}

std::suspend_always Sequence::promise_type::await_transform(WaitWhile w) {
    kind = WaitKind::Condition;
    auto inner = std::move(w.condition);
    // Negated so that WaitWhile and WaitUntil share one kind, where true means the wait is over.
    condition = [inner = std::move(inner)] { return !inner(); };
    setFrame = Time::FrameCount();
    setStamp = Time::Mutable().phaseStamp;
    return {};
}

std::suspend_always Sequence::promise_type::await_transform(Sequence&& inner) {
    kind = WaitKind::Child;
    // Release empties inner, so its destructor leaves alone the coroutine frame that child now
    // refers to.
    child = inner.Release();
    setFrame = Time::FrameCount();
    setStamp = Time::Mutable().phaseStamp;
    return {};
}

}  // namespace engine
