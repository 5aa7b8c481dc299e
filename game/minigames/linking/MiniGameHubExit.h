#pragma once
// How the linking game leaves its play screen: through the home hub that started it (its
// transition, then `callback`), which registers itself here. Without a hub `callback` runs at
// once. One per engine.
#include <functional>

class MiniGameHubExit {
public:
    using Exit = std::function<void(std::function<void()> callback)>;

    static void Set(Exit exit);
    static void Leave(std::function<void()> callback);
};
