// Engine: the timed sequences of components.
#include <algorithm>

#include "platform/DebugLog.h"
#include "platform/Engine.h"
#include "platform/Time.h"

namespace engine {

// Returns 0 when nothing was started, the value StopSequences and IsSequenceRunning take as "any
// id". A sequence that finishes before its first wait still returns its own id.
SequenceId Engine::StartSequence(Component* owner, Sequence sequence, const std::string& name) {
    if (!sequence.Valid()) return 0;
    if (!owner || owner->IsDestroyed() || !owner->sceneObject().activeInHierarchy()) {
        DebugLog::Warning("Sequence '" + name + "' not started: its object is inactive or destroyed");
        return 0;
    }
    // Each run lives on the heap, so `raw` and the reference held by Advance stay valid when the
    // body starts further sequences and runs_ reallocates.
    auto run = std::make_unique<SequenceRun>();
    run->id = nextSequenceId_++;
    run->owner = owner;
    run->ownerLife = owner->LifeToken();
    run->name = name;
    run->stack.push_back(sequence.Release());
    SequenceRun* raw = run.get();
    runs_.push_back(std::move(run));
    Advance(*raw);  // runs the body at once up to its first wait
    return raw->id;
}

void Engine::Advance(SequenceRun& run) {
    // While this flag is set, StopSequences only marks the run and ResumeSequences skips it, so
    // neither destroys nor re-enters a frame whose body is executing.
    run.running = true;
    while (!run.stopped && !run.stack.empty()) {
        Sequence::Handle h = run.stack.back();
        h.promise().kind = WaitKind::None;
        h.resume();
        if (run.stopped) break;
        auto& p = h.promise();
        // An error ends the whole run: the outer sequences on the stack are not resumed and cannot
        // catch it.
        if (p.error) {
            try {
                std::rethrow_exception(p.error);
            } catch (const std::exception& e) {
                DebugLog::Error("Sequence '" + run.name + "' failed: " + e.what());
            } catch (...) {
                DebugLog::Error("Sequence '" + run.name + "' failed");
            }
            run.stopped = true;
            break;
        }
        if (h.done()) {
            h.destroy();
            run.stack.pop_back();
            if (run.stack.empty()) run.stopped = true;
            continue;  // the outer sequence goes on at once
        }
        // The stack works like a call stack: [outer] becomes [outer, inner], and once inner is
        // done it is popped and outer resumes in the same loop. Clearing p.child leaves the handle
        // with the stack, which destroys it.
        if (p.kind == WaitKind::Child) {
            Sequence::Handle child = Sequence::Handle::from_address(p.child.address());
            p.child = {};
            run.stack.push_back(child);
            continue;  // the inner sequence starts at once
        }
        break;
    }
    run.running = false;
    if (run.stopped) DestroyRun(run);
}

void Engine::DestroyRun(SequenceRun& run) {
    run.stopped = true;
    while (!run.stack.empty()) {
        run.stack.back().destroy();
        run.stack.pop_back();
    }
}

bool Engine::Ready(const Sequence::promise_type& p, WaitPhase phase) const {
    const Time::State& t = Time::Mutable();
    if (phase == WaitPhase::EndOfFrame) return p.kind == WaitKind::EndOfFrame && p.setStamp < t.phaseStamp;
    // A wait set in frame 10 is due in frame 11 at the earliest, so even a wait of zero seconds
    // gives up one frame.
    if (p.setFrame >= t.frameCount) return false;
    switch (p.kind) {
        case WaitKind::Frame: return true;
        case WaitKind::GameTime: return t.gameTime + Time::kDueTolerance >= p.until;
        case WaitKind::RealTime: return t.realTime + Time::kDueTolerance >= p.until;
        // An empty condition counts as met.
        case WaitKind::Condition: return !p.condition || p.condition();
        case WaitKind::None: return true;
        case WaitKind::EndOfFrame:
        case WaitKind::Child: return false;
    }
    return false;
}

void Engine::ResumeSequences(WaitPhase phase) {
    // Runs started by the bodies resumed here are appended past `count`; StartSequence has already
    // taken them to their first wait.
    std::size_t count = runs_.size();
    for (std::size_t i = 0; i < count && i < runs_.size(); ++i) {
        SequenceRun* run = runs_[i].get();
        if (run->stopped || run->running || run->stack.empty()) continue;
        if (run->ownerLife.expired()) {
            DestroyRun(*run);
            continue;
        }
        if (Ready(run->stack.back().promise(), phase)) Advance(*run);
    }
}

void Engine::StopSequences(const Component* owner, const std::string* name, SequenceId id) {
    for (std::size_t i = 0; i < runs_.size(); ++i) {
        SequenceRun* run = runs_[i].get();
        if (run->stopped || run->owner != owner) continue;
        if (name && run->name != *name) continue;
        if (id != 0 && run->id != id) continue;
        run->stopped = true;
        // A sequence that stops itself is still executing at this point; Advance sees the mark
        // once the body suspends and destroys the frames then.
        if (!run->running) DestroyRun(*run);
    }
}

bool Engine::IsSequenceRunning(const Component* owner, const std::string* name, SequenceId id) const {
    for (const auto& run : runs_) {
        if (run->stopped || run->owner != owner) continue;
        if (name && run->name != *name) continue;
        if (id != 0 && run->id != id) continue;
        return true;
    }
    return false;
}

}  // namespace engine
