#pragma once
// Keeps the merge state in the player's document "MergeGameUserOtherInfo"/{user id} when the
// merge mode runs on its own. A fetch reads the document (none: a new player), rebuilds the
// board, the inventory and the customers from it, stamps "LastSessionStartTime" with the
// server's time, resets the day's gem purchases for energy on a new day, sets the currencies and
// tutorial position, and raises _onUserDataFetched with this component. Going to the background
// then writes the whole state back as a merge (the stamp stays), without waiting. Inside the
// tile game (dependent mode) a fetch only raises the event and nothing is ever written: the
// merge save carries the state there.
//
// A failed read, a failed stamp or an end time that does not parse ends the fetch with a log
// line: nothing is raised and the component stays uninitialised, so it never writes.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/core/so/BoolVariable.h"
#include "game/core/so/FloatVariable.h"
#include "game/core/so/GameEvent.h"
#include "game/core/so/IntegerVariable.h"
#include "game/core/so/StringVariable.h"
#include "game/merge/core/customers/UserCustomerProgress.h"
#include "game/merge/shell/BoardObjectPresenceList.h"
#include "game/merge/shell/MaterialFlowerContainer.h"
#include "game/merge/shell/cloud/FireStoreUserOtherData.h"

namespace MergeGame {

class UserFireStoreOtherInfoSynchronizer : public engine::Behaviour {
public:
    static constexpr const char* kCollection = "MergeGameUserOtherInfo";
    static constexpr const char* kStartField = "LastSessionStartTime";

    // Set up with the scene.
    std::shared_ptr<SoSystem::BoolVariable> _dependentMode;
    std::shared_ptr<SoSystem::StringVariable> _userId;
    std::shared_ptr<SoSystem::IntegerVariable> _greenHeartCooldown;
    std::shared_ptr<Board::BoardObjectPresenceList> _objectPresences;
    engine::Ref<MaterialFlowerContainer> _flowerContainer;
    std::shared_ptr<UserCustomerProgress> _customerProgress;
    std::shared_ptr<SoSystem::IntegerVariable> _greenHeart, _coin, _gem, _goal, _tutorialMainStep,
        _tutorialSubStep, _dailyEnergyGemPurchaseCount;
    std::shared_ptr<SoSystem::StringVariable> _lastSessionStartTime, _lastSessionEndTime;
    std::shared_ptr<SoSystem::FloatVariable> _remainSecondsForNextFreeGreenHeart;
    std::shared_ptr<SoSystem::GameEvent> _onUserDataFetched;

    void FetchUserOtherInfo();
    void SyncAllOtherInfo();
    void OnApplicationPause(bool paused) override;

    bool IsInitialized() const { return _initialized; }
    // The record of the current state (the end time is left to the write-back).
    Cloud::FireStoreUserOtherData BuildRecord() const;

private:
    bool Dependent() const { return _dependentMode && _dependentMode->Value(); }
    std::string UserId() const { return _userId ? _userId->Value() : std::string(); }
    engine::Routine Fetch();
    void Apply(const Cloud::FireStoreUserOtherData& data);
    void RaiseFetched();

    bool _initialized = false;
};

}  // namespace MergeGame
