#pragma once
// Runs an action on the main thread in a later frame than the one it was posted in, the way the
// outside services answer. Pending actions die with the engine.
#include <functional>

namespace sdk {

class NextFrame {
public:
    // Needs a running engine; the action runs at the end of the next frame stepped.
    static void Post(std::function<void()> action);
    static size_t Pending();
};

}  // namespace sdk
