#include "game/core/base/MainThreadDispatcher.h"

#include "engine/core/PerEngine.h"

namespace {

// The queue outlives dispatcher objects, but not an engine: every new engine starts empty. The
// per-engine reset assigns a fresh value; this one empties the queue under its lock instead,
// since other threads may be adding to it.
template <class Entry>
struct LockedQueue {
    std::mutex lock;
    std::deque<Entry> entries;

    LockedQueue() = default;
    LockedQueue& operator=(LockedQueue&&) {
        std::lock_guard held(lock);
        entries.clear();
        return *this;
    }
};

}  // namespace

std::mutex& MainThreadDispatcher::Lock() { return engine::PerEngine<LockedQueue<Entry>>().lock; }

std::deque<MainThreadDispatcher::Entry>& MainThreadDispatcher::Queue() {
    return engine::PerEngine<LockedQueue<Entry>>().entries;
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
