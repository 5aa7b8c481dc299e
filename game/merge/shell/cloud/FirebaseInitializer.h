#pragma once
// Brings the cloud backend up for the merge mode and raises onFirebaseInitialized once it is
// usable (then the scene calls Active on the wrappers). Inside the tile game (dependentMode)
// it waits for the host's start-up instead; on its own it checks the backend's dependencies and,
// when they are not available, asks for them to be fixed once: still unavailable, the failure
// goes to the merge logger and nothing is raised or retried. The sequence starts by itself when
// the object starts, and again on each InitFirebaseApp.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "game/core/so/BoolVariable.h"
#include "game/core/so/GameEvent.h"
#include "sdk/cloud/ICloudApp.h"

namespace MergeGame::Cloud {

class FirebaseInitializer : public engine::Behaviour {
public:
    // Set up with the scene.
    std::shared_ptr<SoSystem::BoolVariable> dependentMode;
    std::shared_ptr<SoSystem::GameEvent> onFirebaseInitialized;

    void Start() override { InitFirebaseApp(); }
    void InitFirebaseApp();

    // The status's name as the failure line gives it.
    static std::string StatusName(sdk::DependencyStatus status);

private:
    engine::Routine Sequence();
};

}  // namespace MergeGame::Cloud
