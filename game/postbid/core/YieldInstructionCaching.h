#pragma once
// Shared wait objects of the SDK and the host's ad handlers: a routine that waits every frame
// or every half second allocates nothing after the first wait of each duration. The caches are
// made on first use and never emptied (each engine starts with empty ones); main thread only.
#include <functional>
#include <memory>
#include <typeindex>

#include "engine/core/Routine.h"

namespace QvxSDK::PostBidSDK {

// A wait until a predicate holds; awaitable by routines.
class WaitUntil {
public:
    explicit WaitUntil(std::function<bool()> predicate) : predicate_(std::move(predicate)) {}
    engine::WaitAwaiter operator co_await() const {
        return engine::WaitAwaiter(engine::WaitKind::Until, 0, predicate_);
    }

private:
    std::function<bool()> predicate_;
};

class YieldInstructionCaching {
public:
    // One shared instance per type, made with its default constructor.
    template <class T>
    static T& Get() {
        auto& slot = Instance(std::type_index(typeid(T)));
        if (!slot) slot = std::make_shared<T>();
        return *std::static_pointer_cast<T>(slot);
    }
    // Cached by the exact value of the duration (game time, and real time).
    static const engine::WaitForSeconds& GetWaitForSeconds(float seconds);
    static const engine::WaitForSeconds& GetWaitForSecondsRealtime(float seconds);
    // Cached by the predicate object: the same object gives the same wait.
    static const WaitUntil& GetWaitUntil(const std::shared_ptr<std::function<bool()>>& predicate);

private:
    static std::shared_ptr<void>& Instance(std::type_index type);
};

}  // namespace QvxSDK::PostBidSDK
