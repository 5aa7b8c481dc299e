#include "game/events/mission_pass/MissionPassGameEvent.h"

#include <set>

#include "engine/core/GameObject.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/PerEngine.h"
#include "game/core/state/StateManager.h"
#include "game/events/framework/GameEventManager.h"
#include "game/events/framework/GameEventPrefs.h"
#include "game/events/framework/ui/GameEventPopupManager.h"
#include "game/events/framework/ui/GameEventUiExtensions.h"
#include "game/events/mission_pass/MissionPassButton.h"
#include "game/events/mission_pass/MissionPassCheckPoint.h"
#include "game/events/mission_pass/MissionPassGameEventDataManager.h"
#include "game/events/mission_pass/MissionPassServices.h"
#include "game/events/mission_pass/ui/MissionPassBonusBank.h"
#include "game/events/mission_pass/ui/MissionPassEventPopup.h"
#include "game/events/mission_pass/ui/MissionPassPopup.h"
#include "game/events/mission_pass/ui/MissionPassTemplates.h"

namespace {

struct Flags {
    bool autoShow = true;
};
Flags& F() { return engine::PerEngine<Flags>(); }

const std::string& Store() { return GameEventConstant::MISSION_PASS->Id; }

std::vector<QVXGameEvent::DynamicReward::RewardData> Lines(
    const std::optional<std::vector<MetaLayer::MissionPass::RewardData>>& rewards) {
    auto lines =
        MissionPassUtilities::ConvertToGameEventSystemReward(rewards ? &*rewards : nullptr);
    return lines ? std::move(*lines) : std::vector<QVXGameEvent::DynamicReward::RewardData>{};
}

}  // namespace

bool& MissionPassGameEvent::AutoShow() { return F().autoShow; }
bool& MissionPassGameEvent::HasShowBonusBankReward() {
    return MissionPassGameEventDataManager::HasShowBonusBankReward();
}

std::shared_ptr<MissionPassConfigData> MissionPassGameEvent::SharedConfigData() {
    // The tuning is built in: its defaults are the pass's values.
    if (!_missionPassConfigData) _missionPassConfigData = std::make_shared<MissionPassConfigData>();
    return _missionPassConfigData;
}

const MissionPassConfigData& MissionPassGameEvent::ConfigData() { return *SharedConfigData(); }

void MissionPassGameEvent::Awake() {
    if (TemplateFolderPath.empty()) TemplateFolderPath = kTemplateFolder;
    if (ConfigFilesFolderPath.empty()) ConfigFilesFolderPath = kConfigFolder;
    MissionPassTemplates::Register();
    InitUserProgress();
    BindButton();
    // The event joins the hub of its scene; a list read before it came is read for it now.
    GameEventManager* hub = GameEventManager::I();
    hub->AddEvent(this);
    if (hub->Config()) FetchConfig();
}

void MissionPassGameEvent::Start() { BindButton(); }

void MissionPassGameEvent::BindButton() {
    if (!missionPassButton) missionPassButton = gameObject().GetComponent<::MissionPassButton>();
    if (!missionPassButton || _boundButton == missionPassButton) return;
    _boundButton = missionPassButton;
    missionPassButton->missionPassGameEvent = this;
    missionPassButton->RegisterButtonAction([this] { OnButtonMissionPassClicked(); });
}

void MissionPassGameEvent::OnDestroy() {
    // The season's shared data die with the event that chose them.
    MissionPassGameEventDataManager::Init({});
}

void MissionPassGameEvent::InitUserProgress() {
    if (MissionPassGameEventDataManager::EventConfig()) return;
    const std::string& key = ConfigData().PrefsKeyUserProgress;
    const std::string text = GameEventPrefsManager::Prefs_GetString(Store(), key);
    // An older record format is dropped.
    if (text.find("condition_to_unlock") != std::string::npos)
        GameEventPrefsManager::Prefs_DeleteKey(Store(), key);
    if (!GameEventPrefsManager::Prefs_HasKey(Store(), key)) return;
    auto record = MissionPassUserProgress::FromJson(text);
    if (!record) return;
    record->SetPrefsEventKey(key);
    record->config = ConfigData();
    MissionPassGameEventDataManager::SetUserProgress(
        std::make_shared<MissionPassUserProgress>(std::move(*record)));
}

void MissionPassGameEvent::FetchConfig() {
    _configs = GameEventExtensions::FetchEvents<MissionPassEventConfig>(this, GameEventType().Id);
}

void MissionPassGameEvent::LoadAndUpdateConfig() {
    missionPassEventConfigList.emplace(ConfigData().MissionPassName, _configs);
    missionPassEventConfigList->UpdateCurrentEvent(ConfigData());
}

bool MissionPassGameEvent::Hide() {
    if (missionPassButton) missionPassButton->SetActiveButton(false);
    return false;
}

bool MissionPassGameEvent::IsEnableInHomeUI() {
    LoadAndUpdateConfig();
    return CheckAvailable();
}

bool MissionPassGameEvent::CheckAvailable() {
    const ::MissionPassConfigData& tuning = ConfigData();
    if (tuning.MissionPassName.empty()) return Hide();
    const MissionPassEventConfig* chosen =
        missionPassEventConfigList ? missionPassEventConfigList->GetEventConfig() : nullptr;
    if (!chosen) {
        engine::Log::Info("eventConfig is null. Hide Mission Pass Button");
        return Hide();
    }
    const MissionPassEventConfig entry = *chosen;
    const std::string& raw = entry.configData;
    if (!MissionPassConfig::VerifyConfig(raw)) {
        engine::Log::Info("CheckAvailable verify config fail. Hide Mission Pass button");
        return Hide();
    }
    if (entry.IsValid()) MissionPassGameEventDataManager::SetEventConfig(entry);
    if (!MissionPassGameEventDataManager::EventConfig()) {
        engine::Log::Info("CheckAvailable null event config. Hide Mission Pass button");
        return Hide();
    }
    if (MissionPassUserProgress* record = MissionPassGameEventDataManager::UserProgress()) {
        const std::string recordRaw = record->rawData;
        InitData(raw.empty() || raw == recordRaw ? recordRaw : raw);
    } else {
        if (raw.empty()) return Hide();
        InitData(raw);
    }
    if (!_initialized) return Hide();

    ::MissionPassButton* button = missionPassButton.get();
    auto show = [button] {
        if (button) button->SetActiveButton(true);
    };
    auto updateUi = [button] {
        if (button) button->UpdateUI();
    };
    const MissionPassEventConfig* config = MissionPassGameEventDataManager::EventConfig();
    auto E = [config] { return config->IsInEvent(); };
    auto D = [config] { return config->IsInDelayTime(); };
    auto P = [config] { return config->IsPreEvent(); };

    if (E() && !D()) {
        show();
        if (button) button->SetText(tuning.MissionPassName);
        updateUi();
        return true;
    }
    // After a refresh, P / running / otherwise.
    auto afterRefresh = [&](bool showWhenRunning) {
        RefreshData();
        config = MissionPassGameEventDataManager::EventConfig();
        if (!config || P()) return Hide();
        if (E() && !D()) {
            if (showWhenRunning) show();
            updateUi();
            return true;
        }
        updateUi();
        return true;
    };
    if (AnyClaimableGift()) {
        if (P()) return Hide();
        if (E()) {
            const MissionPassUserProgress* record = MissionPassGameEventDataManager::UserProgress();
            if (record && record->openCount >= 1) {
                show();
                updateUi();
                return true;
            }
            return Hide();
        }
        show();
        updateUi();
        return true;
    }
    if (E()) {
        if (missionPassEventConfigList && missionPassEventConfigList->AbleToUpdateConfig(tuning)) {
            // The chooser would join no season: refresh once; the refresh's own check leaves
            // the button as it is instead of refreshing again.
            if (_refreshing) {
                updateUi();
                return true;
            }
            return afterRefresh(true);
        }
        show();
        updateUi();
        return true;
    }
    if (_refreshing) {
        updateUi();
        return true;
    }
    return afterRefresh(true);
}

void MissionPassGameEvent::InitData(const std::string& rawData) {
    _initialized = false;
    auto manager = std::make_shared<MissionPassCheckPointManager>(engine::JsonNode::Parse(rawData),
                                                                  SharedConfigData());
    MissionPassGameEventDataManager::SetCheckPointManager(manager);
    if (!MissionPassGameEventDataManager::EventConfig() || !manager->IsInitialized()) {
        engine::Log::Error("MissionPassGameEvent - InitData fail");
        return;
    }
    _initialized = true;
    MissionPassPopup::InitCheckPoint() = true;
    manager->InitDataCheckPoint(rawData);
    if (MissionPassUserProgress* record = MissionPassGameEventDataManager::UserProgress())
        record->InitDataForBonusBankRewardPerStep();
}

void MissionPassGameEvent::RefreshData() {
    engine::Log::Info("MissionPassGameEvent - RefreshData");
    GameEventPrefsManager::Prefs_DeleteKey(Store(), ConfigData().PrefsKeyUserProgress);
    if (MissionPassUserProgress* record = MissionPassGameEventDataManager::UserProgress())
        record->DeleteBonusBankRewardPerStepData();
    LoadAndUpdateConfig();
    const bool wasRefreshing = _refreshing;
    _refreshing = true;
    CheckAvailable();
    _refreshing = wasRefreshing;
    if (missionPassButton) missionPassButton->UpdateUI();
}

std::optional<std::string> MissionPassGameEvent::GetData() {
    const MissionPassUserProgress* record = MissionPassGameEventDataManager::UserProgress();
    return record ? record->GetData() : std::string();
}

void MissionPassGameEvent::SetData(const std::string& data) { CheckMissionPassData(data); }

void MissionPassGameEvent::CheckMissionPassData(const std::string& text) {
    const MissionPassEventConfig* config = MissionPassGameEventDataManager::EventConfig();
    if (!config || config->remoteConfigKey.empty()) return;
    const auto parsed = MissionPassUserProgress::FromJson(text);
    if (!parsed) {
        RefreshData();
        return;
    }
    if (config->configData.empty() || config->configData == parsed->rawData)
        WriteDataToDevice(text);
}

void MissionPassGameEvent::WriteDataToDevice(const std::string& text) {
    MissionPassUserProgress* held = MissionPassGameEventDataManager::UserProgress();
    if (!held) return;
    const std::string rawBefore = held->rawData;
    if (held->levelNeedPassToClaimBonusBank != 0) {
        held->SetData(text);
        auto reloaded = std::make_shared<MissionPassUserProgress>(held->LoadData());
        reloaded->SetPrefsEventKey(held->GetPrefsKey());
        reloaded->config = held->config;
        MissionPassGameEventDataManager::SetUserProgress(reloaded);
    }
    InitData(rawBefore);
    MissionPassPopupMainManager::SetAsLastSiblingBonusBank();
}

bool MissionPassGameEvent::IsNotEnoughLevel() {
    if (!_initialized) return false;
    const MissionPassEventConfig* config = MissionPassGameEventDataManager::EventConfig();
    return config && !config->IsMatchLevelRequired(GameEventExtensions::GetCurrentLevel(this));
}

void MissionPassGameEvent::CompleteLevel(nlohmann::json* parameters) {
    GameEvent::CompleteLevel(parameters);
    IncreaseProgress(1);
}

void MissionPassGameEvent::IncreaseProgress(int valueToAdd) {
    if (!_initialized) return;
    const MissionPassEventConfig* config = MissionPassGameEventDataManager::EventConfig();
    if (!config || !config->IsValid()) return;
    if (!config->IsMatchLevelRequired(GameEventExtensions::GetCurrentLevel(this))) return;
    MissionPassUserProgress* record = MissionPassGameEventDataManager::UserProgress();
    if (!record) return;
    if (!MissionPassGameEventDataManager::IsCompleteAllCheckPoint()) {
        record->CountTempData(MissionType::Level, valueToAdd, "");
        return;
    }
    if (ConfigData().EnableBonusBankRewardProgressStep &&
        MissionPassBonusBankRewardPerStep::IsInstanceValid()) {
        record->OnTriggerSetDataIncreaseProgress(valueToAdd);
        return;
    }
    record->IncreaseBonusBankLevel(valueToAdd);
}

bool MissionPassGameEvent::IsClaimable(const MetaLayer::MissionPass::Data::RewardData* rewardData,
                                       bool /*isVip*/) {
    // The VIP track is active for every player, so both sides count on the same terms.
    return rewardData && rewardData->isUnlocked && !rewardData->isClaimed;
}

bool MissionPassGameEvent::AnyClaimableGift(int type) {
    MissionPassUserProgress* record = MissionPassGameEventDataManager::UserProgress();
    MissionPassCheckPointManager* track = MissionPassGameEventDataManager::CheckPointManager();
    switch (type) {
        case 1: {
            if (!record || !track) return false;
            if (track->HasSideToClaim()) return true;
            return MissionPassGameEventDataManager::IsCompleteAllCheckPoint() &&
                   record->bonusBankLevel >= ConfigData().BonusBankValueNeededPerClaim;
        }
        case 2: {
            if (!record || !track) return false;
            const int first = track->FirstCheckPointWithSideToClaim();
            return first >= 1;
        }
        case 3:
            if (AnyClaimableGift(1)) return true;
            return PendingLevelsReachCurrentCheckPoint();
        case 4:
            if (!ConfigData().EnableAutoShowForEachCompletedCheckpoint) return false;
            missionPassCheckPointManager =
                MissionPassGameEventDataManager::GameEventData().CheckPointManager;
            return PendingLevelsReachCurrentCheckPoint();
        default: return false;
    }
}

bool MissionPassGameEvent::PendingLevelsReachCurrentCheckPoint() {
    MissionPassUserProgress* record = MissionPassGameEventDataManager::UserProgress();
    MissionPassCheckPointManager* track = MissionPassGameEventDataManager::CheckPointManager();
    if (!record || !record->AnyTempMissionData() || !track) return false;
    MissionPassCheckPoint* checkpoint = track->GetCheckPointByIndex(record->currentCheckPoint);
    if (!checkpoint) return false;
    const bool allComplete = MissionPassGameEventDataManager::IsCompleteAllCheckPoint();
    const auto& missions = checkpoint->GetMission().GetMissionList();
    bool reached = true;
    for (const auto& mission : missions) {
        int remaining = mission->GetRemainingValue();
        const MissionType kind = mission->GetMissionType();
        if (kind == MissionType::Level || kind == MissionType::Collect)
            remaining -= record->GetTempMissionData(kind, "");
        if (remaining > 0) reached = false;
    }
    return reached && !allComplete;
}

std::pair<bool, bool> MissionPassGameEvent::CheckToShowMissionPass(bool firstTimeCheck) {
    if (!missionPassButton || !missionPassButton->IsButtonActive()) return {false, false};
    if (firstTimeCheck && WillOpenMissionPass) {
        if (!MissionPassUtilities::HasInternetConnection()) {
            WillOpenMissionPass = false;
        } else if (!IsNotEnoughLevel()) {
            return {true, false};
        } else {
            AnalyticServiceManager::TrackOpenDeepLink();
            WillOpenMissionPass = false;
            const MissionPassEventConfig* config = MissionPassGameEventDataManager::EventConfig();
            if (config && config->IsInEvent()) return {true, true};
        }
    }
    const bool gateOpen =
        MetaLayer::SupportLib::TimeFromEventHelper::MeetConditionToExecuteNextEvent(
            ConfigData().MissionPassName + MissionPassConstant::AutoShowMissionPass);
    if (gateOpen || AnyClaimableGift(4)) {
        if (!AnyClaimableGift(3)) return {false, false};
        if (!MissionPassUtilities::HasInternetConnection()) return {false, false};
        if (IsNotEnoughLevel()) return {false, false};
        if (AutoShow()) {
            WillOpenMissionPass = false;
            return {true, false};
        }
    }
    return {false, false};
}

bool MissionPassGameEvent::CheckAutoShow(int32_t inHomeCount) {
    const auto [show, tooLow] = CheckToShowMissionPass(inHomeCount == 0);
    engine::Log::Info("Any thing to show: ", show ? "True" : "False",
                      ". Is not enough level: ", tooLow ? "True" : "False");
    return show;
}

void MissionPassGameEvent::Show() {
    // A tap on the button while the auto-show is opening the pass would stack a second popup.
    // A popup that a season's end left up with no panel is taken off, so this tap presents it
    // again instead of being refused until the next launch.
    if (GameEventPopupManager* popups = GameEventPopupManager::I()) {
        for (const auto& popup : popups->CurrentPopups()) {
            if (!popup || popup->gameEvent.get() != this) continue;
            auto* own = dynamic_cast<MissionPassEventPopup*>(popup.get());
            if (!own || !own->IsPresenting() || own->ShowsAPanel()) return;
            popups->Hide(own);
            break;
        }
    }
    // A home popup on its way in would end up behind the pass.
    if (const StateManager* states = StateManager::I(); states && !states->ShowingPopups().empty())
        return;
    if (!MissionPassUtilities::HasInternetConnection()) {
        PanelNoInternetManager::Show();
        return;
    }
    if (IsNotEnoughLevel()) {
        const MissionPassEventConfig* config = MissionPassGameEventDataManager::EventConfig();
        if (config && config->IsInEvent() && !config->IsInDelayTime()) GameEvent::Show();
        return;
    }
    CheckToShowPopUp();
}

bool MissionPassGameEvent::GrantRewardsAfterEnd() {
    MissionPassUserProgress* record = MissionPassGameEventDataManager::UserProgress();
    if (!record) return false;
    auto [rewards, bankRewards] =
        MissionPassCheckPointManager::GetRewardAfterEnd(*record, ConfigData());
    if (!rewards || rewards->empty()) return false;
    auto lines = Lines(rewards);
    if (bankRewards)
        OnShowPopupBonusBankReward(Lines(bankRewards));
    else
        HasShowBonusBankReward() = true;
    TriggerShowEndSeasonReward(std::move(lines),
                               ConfigData().TextCollectUnclaimedRewardsDescription);
    return true;
}

void MissionPassGameEvent::CheckToShowPopUp() {
    const MissionPassEventConfig* config = MissionPassGameEventDataManager::EventConfig();
    MissionPassUserProgress* record = MissionPassGameEventDataManager::UserProgress();
    if (!config || !record) return;
    if (config->IsPreEvent()) return;
    if (!config->IsInEvent()) {
        GameEvent::Show();
        return;
    }
    if (config->GetSeason() == record->currentSeason &&
        config->remoteConfigKey == record->eventKey) {
        if (!config->IsInDelayTime()) {
            GameEvent::Show();
            return;
        }
        if (GrantRewardsAfterEnd() && missionPassButton)
            missionPassButton->UpdateRedDotForMissionPass();
        if (missionPassEventConfigList &&
            missionPassEventConfigList->AbleToUpdateConfig(ConfigData())) {
            RefreshData();
            RefreshInHomeButton();
        }
        return;
    }
    GrantRewardsAfterEnd();
    RefreshData();
    RefreshInHomeButton();
}

void MissionPassGameEvent::EnterHome(int32_t inHomeCount) {
    BindButton();
    if (missionPassButton) missionPassButton->OnEnter();
    GameEvent::EnterHome(inHomeCount);
    backHomeCount = inHomeCount;
}

void MissionPassGameEvent::SetActiveButtonMissionPass(bool isActive) {
    if (missionPassButton) missionPassButton->SetActiveButton(isActive);
}

void MissionPassGameEvent::UpdateUIButtonMissionPass() {
    if (missionPassButton) missionPassButton->UpdateUI();
}

void MissionPassGameEvent::OnShowPopupBonusBankReward(
    const std::vector<QVXGameEvent::DynamicReward::RewardData>& rewards) {
    // Without a node to show there is nothing to wait for.
    if (!MissionPassBonusBankRewardNode::LoadBonusBankRewardNode(
            *this, parentToSpawn ? parentToSpawn.get() : gameObject().rectTransform(), rewards,
            gameObject().rectTransform()))
        HasShowBonusBankReward() = true;
}

void MissionPassGameEvent::TriggerShowEndSeasonReward(
    std::vector<QVXGameEvent::DynamicReward::RewardData> rewards, std::string description) {
    StartRoutine(ShowEndSeasonReward(std::move(rewards), std::move(description)));
}

engine::Routine MissionPassGameEvent::ShowEndSeasonReward(
    std::vector<QVXGameEvent::DynamicReward::RewardData> rewards, std::string description) {
    auto shown = [] { return HasShowBonusBankReward(); };
    co_await engine::Wait::Until(shown);
    if (!rewards.empty())
        GameEventExtensions::ShowClaimAllReward(this, rewards, description,
                                                [self = engine::Ref<MissionPassGameEvent>(this)] {
                                                    if (self) self->RefreshInHomeButton();
                                                });
    HasShowBonusBankReward() = false;
}

void MissionPassGameEvent::CheatFakeShowBonusBank() {
    HasShowBonusBankReward() = false;
    OnShowPopupBonusBankReward({QVXGameEvent::DynamicReward::RewardData("Coin", 222, false, "")});
}
