#include "game/events/tournament/SpecialWeekManager.h"

#include <cstdio>

#include "engine/core/Bound.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/PerEngine.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/web/Network.h"
#include "game/core/firebase/FirebaseRemoteConfigMgr.h"
#include "game/events/tournament/SpecialWeekButton.h"
#include "game/events/tournament/SpecialWeekScreens.h"
#include "game/events/tournament/SpecialWeekTypeExtensions.h"
#include "game/events/tournament/SpecialWeekUserData.h"

using engine::Log;

namespace {
struct Slots {
    std::function<void()> onShowPopup, onClosePopup, onVibrate, onShowBanner, onHideBanner,
        onShowNoInternet;
    std::function<void(SpecialWeek::RewardType, int)> onGetReward;
    std::function<int()> getCurrentLevel;
    std::function<void(const std::string&)> trackEvent;
    std::function<void(const std::string&, const SpecialWeekActionsRequired::Params&)>
        trackEventPara;
    std::function<void(SpecialWeekGameModeController*)> playGame;
};
Slots& S() { return engine::PerEngine<Slots>(); }

std::string TwoDigits(int h, int m, int s) {
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", h, m, s);
    return text;
}
}  // namespace

using A = SpecialWeekActionsRequired;
std::function<void()>& A::OnShowPopupSpecialWeek = S().onShowPopup;
std::function<void()>& A::OnClosePopupSpecialWeek = S().onClosePopup;
std::function<void(SpecialWeek::RewardType, int)>& A::OnGetReward = S().onGetReward;
std::function<void()>& A::OnVibrate = S().onVibrate;
std::function<int()>& A::GetCurrentLevel = S().getCurrentLevel;
std::function<void(const std::string&)>& A::TrackEvent = S().trackEvent;
std::function<void(const std::string&, const A::Params&)>& A::TrackEventPara = S().trackEventPara;
std::function<void(SpecialWeekGameModeController*)>& A::PlayGameWithGameModeController =
    S().playGame;
std::function<void()>& A::OnShowBannerAds = S().onShowBanner;
std::function<void()>& A::OnHideBannerAds = S().onHideBanner;
std::function<void()>& A::OnShowNoInternet = S().onShowNoInternet;

// ---- the check of the remote value ----

void SpecialWeekManager::SetPlace(engine::ui::Canvas* canvas, engine::Transform* uiGroupParent) {
    _canvas = canvas;
    _uiGroupParent = uiGroupParent;
}

void SpecialWeekManager::Start() {
    if (FirebaseRemoteConfigMgr::isFinish) {
        UpdateFromRemoteConfigData();
        return;
    }
    // The event outlives this object.
    FirebaseRemoteConfigMgr::OnFetchedData.Subscribe(
        engine::Bound(this, [this] { UpdateFromRemoteConfigData(); }));
}

void SpecialWeekManager::UpdateFromRemoteConfigData() {
    CheckSpecialWeekAvailable(FirebaseRemoteConfigMgr::specialWeekData);
}

void SpecialWeekManager::HideHomeButton() {
    if (SpecialWeekButton* button = SpecialWeekButton::I()) button->SetActiveButton(false);
}

void SpecialWeekManager::CheckSpecialWeekAvailable(const std::string& remoteText) {
    _needToShow = false;
    const auto fresh = SpecialWeekMasterData::QuickCheckMasterData(remoteText);
    std::string chosen = remoteText;
    if (SpecialWeekUserData::HasData()) {
        SpecialWeekUserData::LoadData();
        const std::string storedText = SpecialWeekMasterData::LoadMasterData();
        const auto stored = SpecialWeekMasterData::HasMasterData()
                                ? SpecialWeekMasterData::QuickCheckMasterData(storedText)
                                : std::nullopt;
        if (!stored) {
            Log::Info("SpecialWeek Load saved userData with new MasterData");
        } else if (!fresh) {
            Log::Info("SpecialWeek Load saved userData with saved MasterData");
            chosen = storedText;
        } else if (fresh->first == stored->first && fresh->second == stored->second) {
            Log::Info("SpecialWeek Load saved userData with new MasterData");
        } else {
            Log::Info("SpecialWeek delete userData with new MasterData");
            SpecialWeekUserData::DeleteData();
        }
    } else {
        Log::Info("CheckSpecialWeekAvailable - configData ", remoteText);
        if (!fresh) {
            Log::Info("CheckSpecialWeekAvailable - configData null");
            HideHomeButton();
            return;
        }
        InitData(remoteText);
        if (!_initialized) {
            HideHomeButton();
            return;
        }
        Log::Info("Load saved userData with saved MasterData");
        chosen = SpecialWeekMasterData::LoadMasterData();
    }
    InitData(chosen);
    if (!_initialized) {
        HideHomeButton();
        return;
    }
    if (_uiGroup) engine::GameObject::Destroy(&_uiGroup->gameObject());
    _uiGroup = nullptr;
    if (!_masterData->IsOpening()) {
        HideHomeButton();
        return;
    }
    const std::string path = "SpecialWeek/" +
                             SpecialWeekTypeExtensions::OriginName(_masterData->SpecialWeekType()) +
                             "/MainUIGroup";
    if (auto prefab = engine::Resources::Load<engine::Prefab>(path)) {
        engine::GameObject* group = engine::GameObject::Instantiate(*prefab, _uiGroupParent.get());
        _uiGroup = group ? group->GetComponent<SpecialWeekUIGroup>() : nullptr;
    }
    if (_uiGroup) _uiGroup->SetCanvas(_canvas.get());
    RefreshGameModeWithNewEvent();
    if (SpecialWeekButton* button = SpecialWeekButton::I()) {
        button->LoadButtonTemplate();
        button->SetActiveButton(true);
    }
}

void SpecialWeekManager::InitData(const std::string& remoteText) {
    _initialized = false;
    _masterData = std::make_shared<SpecialWeekMasterData>(remoteText);
    _initialized = _masterData->IsInitialized;
    if (!_initialized) {
        Log::Error("SpecialWeekManager - InitData fail");
        return;
    }
    Log::Info("SpecialWeekManager - InitData success");
    InitDataCheckPoint();
    _masterData->SaveMasterData();
}

void SpecialWeekManager::InitDataCheckPoint() {
    if (SpecialWeekUserData::HasData()) {
        SpecialWeekUserData::LoadData();
        const auto& record = SpecialWeekUserData::Instance();
        if (record && record->IsMatchWithMasterData(*_masterData)) return;
    }
    ResetSpecialWeekUserData();
}

void SpecialWeekManager::ResetSpecialWeekUserData() {
    auto record = std::make_shared<SpecialWeekUserData>(_masterData->StartDateString(),
                                                        _masterData->SpecialWeekString());
    Log::Info("SpecialWeekManager - new progress ", record->ToJson());
    SpecialWeekUserData::Instance() = std::move(record);
    SpecialWeekUserData::SaveData();
}

// ---- questions ----

bool SpecialWeekManager::HasInternetConnection() {
    return engine::Network::Reachability() != engine::NetworkReachability::NotReachable;
}

int SpecialWeekManager::CurrentProgressLevel() {
    const auto& record = SpecialWeekUserData::Instance();
    if (!record) {
        Log::Error("SpecialWeekManager - no progress record; game 0 assumed");
        return 0;
    }
    return record->CurrentProgressLevel;
}

bool SpecialWeekManager::NeedToShow() {
    if (_needToShow) {
        Log::Info("SpecialWeekManager NeedToShow 1");
        return true;
    }
    if (SpecialWeekUIGroup::DidShowMainLayerInThisSession()) return false;
    if (!_initialized || !_masterData) return false;
    if (!_masterData->IsOpening()) return false;
    if (IsNotEnoughLevel()) return false;
    if (!IsNextLevelUnlocked()) return false;
    _showLocation = "auto_show";
    Log::Info("SpecialWeekManager NeedToShow 2");
    return true;
}

bool SpecialWeekManager::IsNotEnoughLevel() {
    const int level = A::GetCurrentLevel ? A::GetCurrentLevel() : 0;
    const int required = GetLevelRequired();
    Log::Info("SpecialWeekManager IsNotEnoughLevel ", level, ", ", required);
    return level + 1 < required;
}

bool SpecialWeekManager::IsNextLevelUnlocked() {
    if (!_initialized || !_masterData) return false;
    return _masterData->HighestLevelUnlockedToDay() >= CurrentProgressLevel();
}

int SpecialWeekManager::ForceShowRewardOnLevel() const {
    return _uiGroup ? _uiGroup->ForceShowRewardOnLevel : -1;
}

void SpecialWeekManager::SetForceShowRewardOnLevel(int mainLevel) {
    if (_uiGroup) _uiGroup->ForceShowRewardOnLevel = mainLevel;
}

void SpecialWeekManager::OnEnter() {
    _needToShow = false;
    if (_initialized && _uiGroup) _uiGroup->OnEnter();
}

void SpecialWeekManager::OnExit() {
    if (_uiGroup) _uiGroup->OnExit();
}

SpecialWeekMapData::MetaData SpecialWeekManager::GetMapByCurrentLevel() {
    if (!_masterData) {
        Log::Error("GetMapByCurrentLevel: _masterData is null");
        return {};
    }
    return _masterData->GetMapByLevel(CurrentProgressLevel());
}

int SpecialWeekManager::GetObjectCountByCurrentLevel() {
    if (!_masterData) {
        Log::Error("GetObjectCountByCurrentLevel: _masterData is null");
        return 10;
    }
    return _masterData->GetObjectCountByLevel(CurrentProgressLevel());
}

float SpecialWeekManager::GetTimeByCurrentLevel() {
    if (!_masterData) {
        Log::Error("GetTimeByCurrentLevel: _masterData is null");
        return 600;
    }
    return _masterData->GetTimeByLevel(CurrentProgressLevel());
}

// ---- labels ----

std::string SpecialWeekManager::FormatTimeLeft(engine::TimeSpan left) {
    if (left.ticks <= 0) return "Finished";
    const double days = left.TotalDays();
    if (days > 1) return std::to_string(left.Days()) + (days > 2 ? " DAYS" : " DAY");
    return TwoDigits(left.Hours(), left.Minutes(), left.Seconds());
}

void SpecialWeekManager::UpdateTimeLeft(engine::ui::Text* label) {
    if (!label || !_masterData) return;
    const engine::TimeSpan left = _masterData->GetTimeLeft();
    label->text = FormatTimeLeft(left);
    if (left.ticks <= 0) HideHomeButton();
}

std::string SpecialWeekManager::GetCountDownToTomorrowString() {
    const engine::DateTime now = engine::DateTime::Now();
    const engine::TimeSpan left = now.Date().AddDays(1) - now;
    return TwoDigits(left.Days() * 24 + left.Hours(), left.Minutes(), left.Seconds());
}

void SpecialWeekManager::CountDownToTomorrow(engine::ui::Text* label) {
    if (label) label->text = GetCountDownToTomorrowString();
}

// ---- analytics ----

void SpecialWeekManager::TrackShow(const std::string& screenName) {
    if (_showLocation.empty()) return;
    const std::string location = _showLocation;
    _showLocation.clear();
    if (A::TrackEventPara)
        A::TrackEventPara("Specialweek_view",
                          {{"screen_name", screenName}, {"location", location}});
}

void SpecialWeekManager::TrackPlay() {
    if (A::TrackEvent) A::TrackEvent("Specialweek_play");
}

void SpecialWeekManager::TrackComplete() {
    if (A::TrackEvent) A::TrackEvent("Specialweek_complete");
}

// ---- theme ----

std::optional<PlaneManager::Material> SpecialWeekManager::PlaneMaterial() const {
    return _uiGroup ? _uiGroup->UIGroupProperties.PlaneMaterial() : std::nullopt;
}

std::shared_ptr<engine::Sprite> SpecialWeekManager::BackgroundSprite() {
    return _uiGroup ? _uiGroup->UIGroupProperties.BackgroundSprite() : nullptr;
}

std::vector<std::pair<std::string, float>> SpecialWeekManager::Music() const {
    if (!_uiGroup) return {};
    return _uiGroup->UIGroupProperties.Music();
}

SpecialWeekGameModeController* SpecialWeekManager::GameModeController() const {
    return gameMode_();
}

void SpecialWeekManager::RefreshGameModeWithNewEvent() { refreshGameMode_(); }
