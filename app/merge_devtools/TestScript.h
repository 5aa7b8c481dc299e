#pragma once
// A developer's switch for the merge scene: loads "MergeBoard" beside the open scenes and
// unloads it again, without waiting. The game never calls it.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace MergeGame::DevTools {

class TestScript : public engine::Behaviour {
public:
    static constexpr const char* kMergeScene = "MergeBoard";

    // Carried by the scene object; the two operations use none of them.
    engine::Vec2 size{};

    void LoadMergeScene();
    void UnloadMergeScene();
};

}  // namespace MergeGame::DevTools
