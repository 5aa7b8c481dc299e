#pragma once
// Routines: C++20 coroutines owned by a component.
//
//   Routine Blink(Ref<Image> img, int n) {
//       for (int i = 0; i < n; ++i) { co_await Wait::Seconds(0.5f); ... }
//   }
//   StartRoutine(Blink(image, 3));
//
// The first step runs inside StartRoutine. Waits resume in a later frame, after Update (end-of-
// frame waits at the end of the same frame). Awaiting another Routine runs it at once and goes on
// right after it ends. A routine stops when its owner is disabled or destroyed; an exception
// inside it is logged with the owner's name and ends it. Take arguments by value; never make a
// routine from a capturing lambda (captures die at the first suspension).
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>

#include "engine/core/AsyncOperation.h"

namespace engine {

class Component;

enum class WaitKind { None, NextFrame, EndOfFrame, GameSeconds, RealSeconds, Until, While, Async };

struct WaitState {
    WaitKind kind = WaitKind::None;
    int64_t frame = 0;       // frame in which the wait began
    bool inEndPass = false;  // began during the end-of-frame pass
    double until = 0;        // clock value to reach, for the timed waits
    std::function<bool()> predicate;
    AsyncOperationPtr op;
};

struct RoutineState;

class Routine {
public:
    struct promise_type {
        WaitState wait;
        RoutineState* state = nullptr;
        std::coroutine_handle<promise_type> parent;
        bool failed = false;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        // Any AsyncOperation (held by shared_ptr) can be awaited directly.
        template <class T>
        auto await_transform(std::shared_ptr<T> op) requires std::is_base_of_v<AsyncOperation, T>;
        template <class A>
        A&& await_transform(A&& a) {
            return std::forward<A>(a);
        }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(o.h_) { o.h_ = {}; }
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    ~Routine();

    explicit operator bool() const { return static_cast<bool>(h_); }
    Handle release() {
        auto h = h_;
        h_ = {};
        return h;
    }

    // Awaiting a routine runs it as a child.
    bool await_ready() const noexcept { return !h_ || h_.done(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept;
    void await_resume() const noexcept {}

private:
    Handle h_;
};

// The awaitables. Each one records what it waits for in the awaiting routine.
struct WaitAwaiter {
    WaitKind kind;
    double seconds = 0;
    std::function<bool()> predicate;
    AsyncOperationPtr op;
    explicit WaitAwaiter(WaitKind k, double s = 0, std::function<bool()> p = {},
                         AsyncOperationPtr o = {})
        : kind(k), seconds(s), predicate(std::move(p)), op(std::move(o)) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

namespace Wait {
inline WaitAwaiter NextFrame() { return WaitAwaiter(WaitKind::NextFrame); }
inline WaitAwaiter EndOfFrame() { return WaitAwaiter(WaitKind::EndOfFrame); }
// Game time (scaled; stands still at time scale 0).
inline WaitAwaiter Seconds(double s) { return WaitAwaiter(WaitKind::GameSeconds, s); }
// Real time (goes on while paused).
inline WaitAwaiter RealSeconds(double s) { return WaitAwaiter(WaitKind::RealSeconds, s); }
// The predicate must be a named object (a local of the routine): g++ 12 destroys a lambda
// temporary inside a co_await expression twice, so `co_await Wait::Until([ref] {...})` would
// release its captures once too often. Name it first:
//     auto ready = [ref] { return ref && ref->done; };
//     co_await Wait::Until(ready);
template <class F>
WaitAwaiter Until(F&& p) {
    static_assert(std::is_lvalue_reference_v<F>, "Wait::Until: pass a named predicate");
    return WaitAwaiter(WaitKind::Until, 0, std::function<bool()>(p));
}
template <class F>
WaitAwaiter While(F&& p) {
    static_assert(std::is_lvalue_reference_v<F>, "Wait::While: pass a named predicate");
    return WaitAwaiter(WaitKind::While, 0, std::function<bool()>(p));
}
inline WaitAwaiter For(AsyncOperationPtr op) {
    return WaitAwaiter(WaitKind::Async, 0, {}, std::move(op));
}
}  // namespace Wait

// A reusable wait of a fixed duration (shared by many routines at once, see Yielders).
class WaitForSeconds {
public:
    explicit WaitForSeconds(double s, bool realtime = false) : seconds_(s), real_(realtime) {}
    double seconds() const { return seconds_; }
    bool realtime() const { return real_; }
    WaitAwaiter operator co_await() const {
        return WaitAwaiter(real_ ? WaitKind::RealSeconds : WaitKind::GameSeconds, seconds_);
    }

private:
    double seconds_;
    bool real_;
};

template <class T>
auto Routine::promise_type::await_transform(
    std::shared_ptr<T> op) requires std::is_base_of_v<AsyncOperation, T> {
    return Wait::For(std::move(op));
}

// One running routine tree as the scheduler sees it.
struct RoutineState {
    uint64_t id = 0;
    Component* owner = nullptr;
    Routine::Handle root;
    Routine::Handle leaf;  // the innermost routine, whose wait decides when to resume
    bool running = false;
    bool finished = false;
    bool stopRequested = false;
};

// The routine scheduler of one engine.
class RoutineScheduler {
public:
    ~RoutineScheduler();
    uint64_t Start(Component& owner, Routine r);
    void Stop(uint64_t id);
    void StopAll(Component& owner);
    bool IsRunning(uint64_t id) const;
    // Resumes routines whose wait is over; endOfFrame picks the end-of-frame waits.
    void Tick(bool endOfFrame);
    size_t Count() const;
    void Clear();

private:
    void Resume(RoutineState* s);
    void Finish(RoutineState* s);
    bool Ready(const WaitState& w, bool endOfFrame) const;
    std::vector<std::unique_ptr<RoutineState>> states_;
    uint64_t nextId_ = 1;
    int walking_ = 0;
    bool inEndPass_ = false;
    friend struct WaitAwaiter;
};

}  // namespace engine
