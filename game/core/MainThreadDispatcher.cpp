#include "game/core/MainThreadDispatcher.h"

std::mutex& MainThreadDispatcher::Lock() {
    static std::mutex m;
    return m;
}

std::deque<MainThreadDispatcher::Entry>& MainThreadDispatcher::Queue() {
    static std::deque<Entry> q;
    static bool registered = [] {
        // The queue outlives dispatcher objects, but not a test: every new engine starts empty.
        engine::Engine::RegisterReset([] {
            std::lock_guard lock(Lock());
            Queue().clear();
        });
        return true;
    }();
    (void)registered;
    return q;
}

void MainThreadDispatcher::Enqueue(engine::Routine routine, std::source_location) {
    auto& q = Queue();
    std::lock_guard lock(Lock());
    q.push_back({nullptr, std::move(routine)});
}

void MainThreadDispatcher::Enqueue(std::function<void()> action, std::source_location) {
    auto& q = Queue();
    std::lock_guard lock(Lock());
    q.push_back({std::move(action), {}});
}

size_t MainThreadDispatcher::Pending() {
    auto& q = Queue();
    std::lock_guard lock(Lock());
    return q.size();
}

engine::Routine MainThreadDispatcher::ActionWrapper(std::function<void()> action) {
    action();
    co_await engine::Wait::NextFrame();
}

void MainThreadDispatcher::Update() {
    // Entries run outside the lock: an action may enqueue (it then runs in this same drain) or
    // wait on another thread that is enqueuing, without deadlock.
    auto& q = Queue();
    for (;;) {
        Entry e;
        {
            std::lock_guard lock(Lock());
            if (q.empty()) break;
            e = std::move(q.front());
            q.pop_front();
        }
        if (e.action) {
            StartRoutine(ActionWrapper(std::move(e.action)));
        } else if (e.routine) {
            StartRoutine(std::move(e.routine));
        }
    }
}
