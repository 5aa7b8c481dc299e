#pragma once
// The one queue through which callbacks from other threads reach the main thread. Each entry
// runs as its own routine on the dispatcher's object, in queue order, in the next drain (the
// dispatcher's Update). Create the dispatcher on the main thread before services call back.
#include <deque>
#include <functional>
#include <mutex>
#include <source_location>
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "game/core/base/Singleton.h"

class MainThreadDispatcher : public AFramework::SingletonMono<MainThreadDispatcher> {
public:
    // Routine form: the routine is started on the main thread.
    static void Enqueue(engine::Routine routine,
                        std::source_location caller = std::source_location::current());
    // Action form: runs the action once, inside a routine that ends on the next frame.
    static void Enqueue(std::function<void()> action,
                        std::source_location caller = std::source_location::current());

    void Update() override;
    // Entries waiting for the next drain.
    static size_t Pending();

    static engine::Routine ActionWrapper(std::function<void()> action);

private:
    struct Entry {
        std::function<void()> action;
        engine::Routine routine;
    };
    static std::mutex& Lock();
    static std::deque<Entry>& Queue();
};
