#pragma once
// The merge mode's analytics: a visit's start and end (its whole seconds and the green hearts
// spent), tutorial starts and completions, gem spending, merges above level 7 and claimed
// mission rewards with the coins they brought. One visit is tracked at a time. Handlers that
// get too few arguments (or arguments of another type) send nothing. Main thread only.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/DateTime.h"
#include "engine/core/Routine.h"
#include "game/core/so/GameEvent.h"
#include "game/core/so/IntegerVariable.h"

namespace MergeGame {

class UserActivityTracker : public engine::Behaviour {
public:
    static constexpr const char* VeradEvezuTutStart = "bloom_tutorial_start";
    static constexpr const char* VeradEvezuTutComplete = "bloom_tutorial_complete";

    // Set up with the scene.
    std::shared_ptr<SoSystem::IntegerVariable> _userCoin;
    std::shared_ptr<SoSystem::IntegerVariable> _userGreenHeart;
    std::shared_ptr<SoSystem::GameEvent> _onRequestedChangeGem;   // [amount, reason]
    std::shared_ptr<SoSystem::GameEvent> _onStartTutorial;        // [placement]
    std::shared_ptr<SoSystem::GameEvent> _onCompleteTutorial;     // [placement]
    std::shared_ptr<SoSystem::GameEvent> _onMergedObjectSpawned;  // [board presence]

    void OnEnable() override;
    void OnDisable() override;

    void TrackOpenVeradEvezu();
    void TrackEndVeradEvezu(const std::string& endBy);
    void TrackClaimMission();
    void TrackClaimGrandMission();
    void TrackEnergyAds() {}

    void TrackGemUsed(const std::optional<SoSystem::EventArgs>& args);
    void TrackStartTutorial(const std::optional<SoSystem::EventArgs>& args);
    void TrackCompleteTutorial(const std::optional<SoSystem::EventArgs>& args);
    void TrackFlowerMerged(const std::optional<SoSystem::EventArgs>& args);
    void TrackSessionEnergyConsume(int32_t newValue);

    bool IsTrackingVisit() const { return _shouldTrackPlayTime; }

private:
    engine::Routine TrackClaimNextFrame(std::string itemId);
    void SubscribeEnergy(bool on);

    engine::DateTime _startTime;
    bool _shouldTrackPlayTime = false;
    int32_t _energyConsumedPerSession = 0;
};

}  // namespace MergeGame
