/*
 * Runs trees of coroutines in step with the engine's clock. Start takes over a routine's handle
 * and runs its first step at once; a wait is then recorded in the promise of the innermost
 * coroutine, the leaf, and Tick resumes that leaf once Ready accepts the wait. Awaiting a child
 * moves the leaf down, and the child's normal end moves it back up to the parent. Each ending goes
 * through Finish, which destroys the root frame and unlinks the state from its owner, while
 * walking_ puts off erasing states until no walk over them is in progress.
 */
#include "engine/core/Routine.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

// A child that ends normally hands control straight to its parent, which goes on within the same
// tick. After a failure or a stop request the parent is not resumed: the whole tree is marked
// finished and control returns to Resume, which tears it down.
std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
    promise_type& p = h.promise();
    if (p.parent && !p.failed && p.state && !p.state->stopRequested) {
        p.state->leaf = p.parent;
        return p.parent;
    }
    if (p.state) p.state->finished = true;
    return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() {
    failed = true;
    std::string owner = state && state->owner ? state->owner->gameObject().name() : "?";
    try {
        // Rethrows the exception in flight to learn its type. Both handlers swallow it, so the
        // coroutine still reaches its final suspension, where failed ends the tree.
        throw;
    } catch (const std::exception& e) {
        Log::Error("Routine - on ", owner, " ended by an exception: ", e.what());
    } catch (...) {
        Log::Error("Routine - on ", owner, " ended by an unknown exception");
    }
}

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (h_) h_.destroy();
        h_ = o.h_;
        o.h_ = {};
    }
    return *this;
}

Routine::~Routine() {
    if (h_) h_.destroy();
}

std::coroutine_handle<> Routine::await_suspend(Handle parent) noexcept {
    promise_type& child = h_.promise();
    child.parent = parent;
    child.state = parent.promise().state;
    // From here the child's waits decide when the tree resumes.
    if (child.state) child.state->leaf = h_;
    return h_;
}

void WaitAwaiter::await_suspend(Routine::Handle h) const {
    WaitState& w = h.promise().wait;
    Engine& e = Engine::Current();
    w.kind = kind;
    w.frame = e.clock.frame;
    w.inEndPass = e.routines().inEndPass_;
    w.predicate = predicate;
    w.op = op;
    // Deadlines are absolute clock values: 0.5 seconds asked for at time 2.0 stores 2.5.
    if (kind == WaitKind::GameSeconds) w.until = e.clock.time + seconds;
    if (kind == WaitKind::RealSeconds) w.until = e.clock.unscaledTime + seconds;
}

RoutineScheduler::~RoutineScheduler() { Clear(); }

uint64_t RoutineScheduler::Start(Component& owner, Routine r) {
    if (!r) return 0;
    auto s = std::make_unique<RoutineState>();
    RoutineState* raw = s.get();
    raw->id = nextId_++;
    raw->owner = &owner;
    raw->root = r.release();
    raw->leaf = raw->root;
    raw->root.promise().state = raw;
    states_.push_back(std::move(s));
    owner.routines_.push_back(raw);
    // Copied before Resume, which may run the routine to its end and free the state.
    uint64_t id = raw->id;
    Resume(raw);
    return id;
}

void RoutineScheduler::Resume(RoutineState* s) {
    s->running = true;
    s->leaf.promise().wait = {};
    s->leaf.resume();
    s->running = false;
    // A stop asked for while the coroutine was running is carried out here, now that it is
    // suspended and can be destroyed.
    if (s->finished || s->stopRequested) Finish(s);
}

void RoutineScheduler::Finish(RoutineState* s) {
    if (s->root) {
        auto root = s->root;
        // The handles are cleared first, so a destructor in the frame that leads back here cannot
        // destroy it twice.
        s->root = {};
        s->leaf = {};
        root.destroy();
    }
    s->finished = true;
    if (s->owner) {
        auto& v = s->owner->routines_;
        v.erase(std::remove(v.begin(), v.end(), s), v.end());
        s->owner = nullptr;
    }
    // During a walk the finished entry stays in place, since erasing it would shift the elements
    // being visited; Tick removes it afterwards.
    if (walking_ == 0) {
        states_.erase(std::remove_if(states_.begin(), states_.end(),
                                     [](const auto& p) { return p->finished; }),
                      states_.end());
    }
}

void RoutineScheduler::Stop(uint64_t id) {
    for (auto& s : states_)
        if (s->id == id && !s->finished) {
            s->stopRequested = true;
            if (!s->running) Finish(s.get());
            return;
        }
}

void RoutineScheduler::StopAll(Component& owner) {
    // Finish erases from owner.routines_, so the loop needs its own copy.
    auto copy = owner.routines_;
    for (RoutineState* s : copy) {
        s->stopRequested = true;
        if (!s->running) {
            Finish(s);
        } else {
            // It is on the stack right now: it ends at its next suspension, and must not
            // touch its owner again, which may be going away.
            s->owner = nullptr;
        }
    }
    owner.routines_.clear();
}

bool RoutineScheduler::IsRunning(uint64_t id) const {
    for (auto& s : states_)
        if (s->id == id) return !s->finished && !s->stopRequested;
    return false;
}

size_t RoutineScheduler::Count() const {
    size_t n = 0;
    for (auto& s : states_) n += !s->finished;
    return n;
}

bool RoutineScheduler::Ready(const WaitState& w, bool endOfFrame) const {
    const Engine& e = Engine::Current();
    // A wait begun during frame 10's update is ready in frame 10's end pass; one begun inside that
    // end pass waits for frame 11, or it could repeat without end.
    if (w.kind == WaitKind::EndOfFrame)
        return endOfFrame && (w.frame < e.clock.frame || !w.inEndPass);
    // Other waits never resume in the frame they began, so even a wait of zero seconds lasts until
    // the next one.
    if (endOfFrame || w.frame >= e.clock.frame) return false;
    switch (w.kind) {
        case WaitKind::None:
        case WaitKind::NextFrame: return true;
        case WaitKind::GameSeconds: return e.clock.time >= w.until;
        case WaitKind::RealSeconds: return e.clock.unscaledTime >= w.until;
        case WaitKind::Until: return !w.predicate || w.predicate();
        case WaitKind::While: return !w.predicate || !w.predicate();
        case WaitKind::Async: return !w.op || w.op->IsDone();
        default: return false;
    }
}

void RoutineScheduler::Tick(bool endOfFrame) {
    ++walking_;
    inEndPass_ = endOfFrame;
    // Routines started during this pass are appended past n and first looked at in the next pass.
    // Indexing stays valid when that growth reallocates the vector.
    size_t n = states_.size();
    for (size_t i = 0; i < n; ++i) {
        RoutineState* s = states_[i].get();
        if (s->finished || s->stopRequested || s->running || !s->leaf) continue;
        bool ready = false;
        try {
            ready = Ready(s->leaf.promise().wait, endOfFrame);
        } catch (const std::exception& ex) {
            Log::Error("Routine - wait condition threw: ", ex.what());
            s->stopRequested = true;
            Finish(s);
            continue;
        }
        if (ready) Resume(s);
    }
    inEndPass_ = false;
    if (--walking_ == 0) {
        states_.erase(std::remove_if(states_.begin(), states_.end(),
                                     [](const auto& p) { return p->finished; }),
                      states_.end());
    }
}

void RoutineScheduler::Clear() {
    // Raised so that Finish leaves states_ alone while the loop iterates over it.
    ++walking_;
    for (auto& s : states_)
        if (!s->finished) Finish(s.get());
    --walking_;
    states_.clear();
}

}  // namespace engine
