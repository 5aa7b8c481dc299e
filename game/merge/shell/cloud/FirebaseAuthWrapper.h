#pragma once
// Signs the merge mode's player in. Inside the tile game (dependentMode) sign-in is the host's:
// finishAuthen is raised at once and userId keeps the host account's id. On its own, the
// sign-in waits (a check once per frame) until Active, signs in anonymously, writes the account
// id into userId and raises finishAuthen. The player's documents are keyed by that account id,
// the one identity the backend's access rules can check. A refused sign-in is logged; nothing is
// raised or retried.
#include <memory>

#include "engine/core/Routine.h"
#include "game/core/base/Singleton.h"
#include "game/core/so/BoolVariable.h"
#include "game/core/so/GameEvent.h"
#include "game/core/so/StringVariable.h"

namespace MergeGame::Cloud {

class FirebaseAuthWrapper : public Utils::MonoSingleton<FirebaseAuthWrapper> {
public:
    // Set up with the scene.
    std::shared_ptr<SoSystem::StringVariable> userId;
    std::shared_ptr<SoSystem::GameEvent> finishAuthen;
    std::shared_ptr<SoSystem::BoolVariable> dependentMode;

    void Active() { firebaseReady = true; }
    bool IsReady() const { return firebaseReady; }
    void SignInAsAnonymous();

protected:
    void DoOnAwake() override;

private:
    engine::Routine SignIn();
    bool firebaseReady = false;
};

}  // namespace MergeGame::Cloud
