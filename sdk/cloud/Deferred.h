#pragma once
// How the local services answer: an action posted here runs on the main loop, at the end of a
// later frame than the one it was posted in, once the given real seconds have passed. Services
// call back from here (the platform SDKs answer from their own threads); the game moves every
// answer onto its own main-thread queue before touching game state. Pending answers die with the
// engine.
#include <cstddef>
#include <functional>

namespace sdk {

class Deferred {
public:
    // Needs a running engine; without one the action is dropped.
    static void Post(double delaySeconds, std::function<void()> action);
    static size_t Pending();
};

}  // namespace sdk
