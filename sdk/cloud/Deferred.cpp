#include "sdk/cloud/Deferred.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <thread>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/PerEngine.h"
#include "engine/core/Time.h"
#include "sdk/cloud/CloudControl.h"

namespace sdk {
namespace {

struct Entry {
    int64_t postedFrame;
    double due;
    uint64_t order;
    std::function<void()> action;
};

struct State {
    engine::Engine* hooked = nullptr;
    std::vector<Entry> entries;
    uint64_t next = 0;
};

State& S() { return engine::PerEngine<State>(); }

void Drain() {
    const auto& clock = engine::Engine::Current().clock;
    // Collect first: an answer may post further answers, which wait for a later frame.
    std::vector<Entry> ready;
    auto& list = S().entries;
    for (size_t i = 0; i < list.size();) {
        if (list[i].postedFrame < clock.frame && list[i].due <= clock.realtime + 1e-9) {
            ready.push_back(std::move(list[i]));
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
    std::stable_sort(ready.begin(), ready.end(), [](const Entry& a, const Entry& b) {
        return a.due != b.due ? a.due < b.due : a.order < b.order;
    });
    for (auto& e : ready) {
        try {
            e.action();
        } catch (const std::exception& ex) {
            engine::Log::Error("SDK - answer threw: ", ex.what());
        }
    }
}

}  // namespace

void Deferred::Post(double delaySeconds, std::function<void()> action) {
    if (!action || !engine::Engine::HasCurrent()) return;
    auto& e = engine::Engine::Current();
    if (S().hooked != &e) {
        S().hooked = &e;
        e.AddHook(engine::FramePhase::FrameEnd, [] { Drain(); });
    }
    const double delay = delaySeconds > 0 ? delaySeconds : 0;
    S().entries.push_back({e.clock.frame, e.clock.realtime + delay, S().next++, std::move(action)});
}

size_t Deferred::Pending() { return S().entries.size(); }

void Deferred::Deliver(const std::function<void()>& callback) {
    if (!callback) return;
    if (!CloudControl::Shared().workerThreadAnswers()) {
        callback();
        return;
    }
    // An exception must not leave the worker thread (that would end the process): it is logged
    // here as the main-loop answers' are.
    std::thread worker([&callback] {
        try {
            callback();
        } catch (const std::exception& ex) {
            engine::Log::Error("SDK - answer threw: ", ex.what());
        }
    });
    worker.join();
}

}  // namespace sdk
