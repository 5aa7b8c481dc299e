#pragma once
// Lets the merge panels show the tile game's floating reward fly-out, which also hands the shown
// rewards (quantity x bonus) to the live-event framework's reward handling once shown.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Math.h"

namespace MergeGame {

class ExternalEffectRequester {
public:
    // (reward name, quantity), as ("Energy", 100).
    using Reward = std::pair<std::string, int32_t>;

    // An empty list shows and grants nothing; so does a scene without the fly-out (logged).
    static void ShowQVXGameEventFloatingReward(engine::Vec3 position, int32_t bonus, bool needBG,
                                               bool useLocalPos,
                                               const std::vector<Reward>& rewards);
};

}  // namespace MergeGame
