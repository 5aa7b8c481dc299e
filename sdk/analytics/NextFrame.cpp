/*
 * Queues callbacks per engine and runs them at frame end. Post stamps each with the current frame
 * and hooks Drain into the engine on first use; Drain then runs, in posting order, those stamped
 * in an earlier frame.
 */
#include "sdk/analytics/NextFrame.h"

#include <cstdint>
#include <deque>
#include <exception>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/PerEngine.h"

namespace sdk {
namespace {

struct Entry {
    int64_t postedFrame;
    std::function<void()> action;
};

struct State {
    engine::Engine* hooked = nullptr;
    std::deque<Entry> queue;
};

State& S() { return engine::PerEngine<State>(); }

void Drain() {
    const int64_t frame = engine::Engine::Current().clock.frame;
    // Actions posted while draining wait for the next frame.
    size_t n = S().queue.size();
    for (size_t i = 0; i < n && !S().queue.empty(); ++i) {
        // An action posted in frame 5 stops the pass at the end of frame 5 and runs at the end of
        // frame 6.
        if (S().queue.front().postedFrame >= frame) break;
        auto action = std::move(S().queue.front().action);
        // Removed before it runs, so an action that throws is not run again.
        S().queue.pop_front();
        try {
            action();
        } catch (const std::exception& e) {
            engine::Log::Error("Analytics - callback threw: ", e.what());
        }
    }
}

}  // namespace

void NextFrame::Post(std::function<void()> action) {
    if (!action || !engine::Engine::HasCurrent()) return;
    auto& e = engine::Engine::Current();
    if (S().hooked != &e) {
        S().hooked = &e;
        e.AddHook(engine::FramePhase::FrameEnd, [] { Drain(); });
    }
    S().queue.push_back({e.clock.frame, std::move(action)});
}

size_t NextFrame::Pending() { return S().queue.size(); }

}  // namespace sdk
