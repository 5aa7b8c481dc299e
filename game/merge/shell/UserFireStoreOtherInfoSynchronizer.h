#pragma once
// The session recorder: when the app pauses it writes the session's end (the merge clock's now,
// in the merge date-time text form) into the shared last-session-end text that the energy
// generator reads at the next start.
#include <memory>

#include "engine/core/Component.h"
#include "game/core/so/StringVariable.h"

namespace MergeGame {

class UserFireStoreOtherInfoSynchronizer : public engine::Behaviour {
public:
    // Set up with the scene.
    std::shared_ptr<SoSystem::StringVariable> _lastSessionEnd;

    void OnApplicationPause(bool paused) override;
    // Restores the customer queue from the cloud copy or starts a new mission day.
    void FetchFromCloud();
};

}  // namespace MergeGame
