#pragma once
// The mission pass as one live event: it chooses the season that applies, decides whether its
// home button shows and whether the pass opens by itself on a home visit, turns every won level
// into one pending level of the progress record, opens the pass on a tap, and at a season's end
// hands over what was earned and not claimed. The rest of the pass module reaches it through
// MissionPassGameEventManager (installed by MissionPassGameEventDelegates).
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/events/framework/GameEvent.h"
#include "game/events/framework/ui/RewardData.h"
#include "game/events/mission_pass/MissionPassConfig.h"
#include "game/events/mission_pass/MissionPassEventConfig.h"
#include "game/events/mission_pass/MissionPassUserProgress.h"

class MissionPassButton;
class MissionPassCheckPointManager;
class MissionPassBonusBankRewardNode;
namespace engine {
class RectTransform;
}

class MissionPassGameEvent : public QVXGameEvent::GameEvent {
public:
    static constexpr const char* kTemplateFolder = MissionPassConstant::TemplateFolder;
    static constexpr const char* kConfigFolder = "MissionPass/Configs";

    // The home button; taken from the event's own object when unset.
    engine::Ref<MissionPassButton> missionPassButton;
    // The deep-link request to open the pass on the first home visit; the host sets it.
    bool WillOpenMissionPass = false;
    std::shared_ptr<MissionPassCheckPointManager> missionPassCheckPointManager;
    engine::Ref<engine::RectTransform> parentToSpawn;
    engine::Ref<MissionPassBonusBankRewardNode> bonusBankNode;
    int backHomeCount = -1;

    // The claimable-checkpoint auto-show switch (on).
    static bool& AutoShow();
    // The season-end bonus bank reward was shown and closed, or there was none.
    static bool& HasShowBonusBankReward();

    const MissionPassConfigData& ConfigData();
    std::shared_ptr<MissionPassConfigData> SharedConfigData();
    MissionPassButton* Button() const { return missionPassButton.get(); }
    bool Initialized() const { return _initialized; }
    int OpenCount() const { return _openCount; }
    void IncreaseOpenCount() { ++_openCount; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    const GameEventInfo& GameEventType() const override { return *GameEventConstant::MISSION_PASS; }
    void FetchConfig() override;
    void SetData(const std::string& data) override;
    // The stored record text; empty without a record.
    std::optional<std::string> GetData() override;
    void EnterHome(int32_t inHomeCount) override;
    bool IsEnableInHomeUI() override;
    bool CheckAutoShow(int32_t inHomeCount) override;
    void Show() override;
    void CompleteLevel(nlohmann::json* parameters) override;

    // Chooses the current season's data and shows or hides the home button.
    bool CheckAvailable();
    // Forgets the stored record and chooses again.
    void RefreshData();
    // False while not initialised; else whether the player is below the season's level.
    bool IsNotEnoughLevel();
    void IncreaseProgress(int valueToAdd);
    // 1 anything to claim, 2 the first claimable is not the first checkpoint, 3 something to
    // claim or the pending levels complete the current checkpoint, 4 the same without claims
    // (for the per-checkpoint auto-show); anything else false.
    bool AnyClaimableGift(int type = 1);
    static bool IsClaimable(const MetaLayer::MissionPass::Data::RewardData* rewardData, bool isVip);
    // (anything to show, level too low).
    std::pair<bool, bool> CheckToShowMissionPass(bool firstTimeCheck);
    void SetActiveButtonMissionPass(bool isActive);
    void UpdateUIButtonMissionPass();
    void OnButtonMissionPassClicked() { Show(); }
    void OnShowPopupBonusBankReward(
        const std::vector<QVXGameEvent::DynamicReward::RewardData>& rewards);
    // Waits for the bonus bank reward to close, then opens the claim-all panel.
    void TriggerShowEndSeasonReward(std::vector<QVXGameEvent::DynamicReward::RewardData> rewards,
                                    std::string description);
    void CheatFakeShowBonusBank();
    void PlayAnimation() {}
    void StopAnimation() {}

private:
    // Takes the button (its own object's when unset) and registers the open action once.
    void BindButton();
    void InitUserProgress();
    void LoadAndUpdateConfig();
    bool Hide();
    void InitData(const std::string& rawData);
    void CheckMissionPassData(const std::string& text);
    void WriteDataToDevice(const std::string& text);
    void CheckToShowPopUp();
    // Steps 2 to 5 of the type-3 test.
    bool PendingLevelsReachCurrentCheckPoint();
    // Hands over the season's unclaimed rewards; true when there were any.
    bool GrantRewardsAfterEnd();
    engine::Routine ShowEndSeasonReward(
        std::vector<QVXGameEvent::DynamicReward::RewardData> rewards, std::string description);

    std::shared_ptr<MissionPassConfigData> _missionPassConfigData;
    bool _initialized = false;
    std::vector<MissionPassEventConfig> _configs;
    std::optional<MissionPassEventConfigList> missionPassEventConfigList;
    int _openCount = 0;
    // Bounds the refresh between seasons: a refresh's own availability check refreshes no more.
    bool _refreshing = false;
    engine::Ref<::MissionPassButton> _boundButton;
};
