#pragma once
// Saves the merge record to its local file when the app goes to the background.
#include <memory>

#include "engine/core/Component.h"
#include "game/merge/shell/MergeGameDataSerializer.h"

namespace MergeGame {

class BinUserDataSynchronizer : public engine::Behaviour {
public:
    // Set up with the scene.
    std::shared_ptr<MergeGameDataSerializer> _serializer;

    void OnApplicationPause(bool paused) override;
};

}  // namespace MergeGame
