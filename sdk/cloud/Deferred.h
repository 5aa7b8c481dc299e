#pragma once
// How the local services answer: an action posted here runs on the main loop, at the end of a
// later frame than the one it was posted in, once the given real seconds have passed. Services
// call back from here (the platform SDKs answer from their own threads); the game moves every
// answer onto its own main-thread queue before touching game state. Pending answers die with the
// engine.
#include <cstddef>
#include <functional>
#include <utility>

namespace sdk {

class Deferred {
public:
    // Needs a running engine; without one the action is dropped.
    static void Post(double delaySeconds, std::function<void()> action);
    static size_t Pending();
    // Calls the callback the way the platform's clients do: on the main loop, or, while
    // CloudControl asks for worker-thread answers, on a thread of its own (joined before this
    // returns, so the answer's order stays what it was).
    static void Deliver(const std::function<void()>& callback);
    // The same for a service's completion callback: the wrapped one delivers through Deliver.
    template <class... A>
    static std::function<void(A...)> ViaAnswerThread(std::function<void(A...)> callback) {
        if (!callback) return callback;
        return [callback = std::move(callback)](A... args) {
            Deliver([&] { callback(std::forward<A>(args)...); });
        };
    }
};

}  // namespace sdk
