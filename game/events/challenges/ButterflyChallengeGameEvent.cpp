#include "game/events/challenges/ButterflyChallengeGameEvent.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/core/Bound.h"
#include "engine/core/GameObject.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/PerEngine.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TextAsset.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/time/TimeServerManager.h"
#include "game/events/challenges/ChallengeHooks.h"
#include "game/events/challenges/ChallengeProgress.h"
#include "game/events/challenges/ChallengeTimed.h"
#include "game/events/challenges/ui/ButterflyChallengeOfferButtonGeneral.h"
#include "game/events/challenges/ui/ButterflyHomeButton.h"
#include "game/events/challenges/ui/ButterflyHomeRewardAnimator.h"
#include "game/events/challenges/ui/ButterflyPopupManager.h"
#include "game/events/framework/GameEventPrefs.h"
#include "game/events/framework/ui/GameEventUiExtensions.h"
#include "game/events/framework/ui/RewardData.h"

namespace {

using QVXGameEvent::ButterflyChallenge::HomeRewardAnimator;
using QVXGameEvent::ButterflyChallenge::TimeBoosterData;
using QVXGameEvent::ButterflyChallenge::UserProgress;
using QVXGameEvent::DynamicReward::RewardData;
namespace Prefs = GameEventPrefsExtensions;

const char* const kLog = "Butterfly Challenge - ";

// The pending grant as stored: the checkpoint indexes and the reward lines.
nlohmann::json PendingToJson(const std::vector<int>& indexes,
                             const std::vector<RewardData>& lines) {
    nlohmann::json j{{"checkpoints", indexes}, {"rewards", nlohmann::json::array()}};
    for (const RewardData& r : lines)
        j["rewards"].push_back(
            {{"name", r.RewardName}, {"quantity", r.Quantity}, {"double", r.DoubleCollect}});
    return j;
}

bool PendingFromJson(const std::string& text, std::vector<int>& indexes,
                     std::vector<RewardData>& lines) {
    const auto j = engine::ParseUntrusted(text);
    if (!j.is_object() || !j.contains("checkpoints") || !j.contains("rewards")) return false;
    if (!j["checkpoints"].is_array() || !j["rewards"].is_array()) return false;
    for (const auto& i : j["checkpoints"])
        if (i.is_number_integer()) indexes.push_back(i.get<int>());
    for (const auto& r : j["rewards"]) {
        if (!r.is_object() || !r.contains("name") || !r["name"].is_string() ||
            !r.contains("quantity") || !r["quantity"].is_number_integer())
            continue;
        lines.emplace_back(r["name"].get<std::string>(), r["quantity"].get<int32_t>(),
                           r.value("double", false));
    }
    return !lines.empty();
}

}  // namespace

bool ButterflyChallengeGameEvent::IsOwnObjectPath(const std::string& path) const {
    return !path.empty() &&
           std::find(objectPaths.begin(), objectPaths.end(), path) != objectPaths.end();
}

ButterflyChallengeGameEvent* ButterflyChallengeGameEvent::From(QVXGameEvent::GameEvent* event) {
    return dynamic_cast<ButterflyChallengeGameEvent*>(event);
}

const GameEventInfo& ButterflyChallengeGameEvent::GameEventType() const {
    return *GameEventConstant::BUTTERFLY_CHALLENGE;
}

void ButterflyChallengeGameEvent::FetchConfig() {
    engine::Log::Info(kLog, "Fetch Config");
    _configsFromFirebase = GameEventExtensions::FetchEvents<Config>(this, GameEventType().Id);
}

const QVXGameEvent::ButterflyChallenge::ConfigData* ButterflyChallengeGameEvent::ConfigData() {
    if (!_configData) {
        _configData.emplace();
        const std::string path = FolderPathExtensions::GetConfigFilePath(*this, "ConfigData");
        if (auto asset = engine::Resources::Load<engine::TextAsset>(path)) {
            const auto j = engine::ParseUntrusted(asset->text());
            if (j.is_object()) _configData->Read(j);
        }
    }
    return &*_configData;
}

const QVXGameEvent::DynamicReward::GameEventRewardTypeList*
ButterflyChallengeGameEvent::GameEventRewardTypeList() {
    return GameEventExtensions::GetGameEventRewardTypeList();
}

QVXGameEvent::ButterflyChallenge::CheckPointManager*
ButterflyChallengeGameEvent::CheckPointManager() {
    auto* track = gameObject().GetComponent<QVXGameEvent::ButterflyChallenge::CheckPointManager>();
    if (!track)
        track = gameObject().AddComponent<QVXGameEvent::ButterflyChallenge::CheckPointManager>();
    return track;
}

void ButterflyChallengeGameEvent::SetupGameEvent() {
    if (!TimeServer::TimeServerManager::CheckInitialized()) {
        _timeServerInit = false;
        engine::Log::Info("Time Server Manager Is Not Initialized yet");
        return;
    }
    _timeServerInit = true;
    if (!_configsFromFirebase) {
        engine::Log::Error(kLog, "Config Fetch From Firebase Is Null");
        return;
    }
    // A theme counts when its butterfly template ships.
    objectPaths.clear();
    while (true) {
        const std::string path = FolderPathExtensions::GetVariantTemplatePath(
            *this, "Theme" + std::to_string(objectPaths.size()) + "/ThemeObject");
        if (!engine::Resources::Load<engine::Prefab>(path)) break;
        objectPaths.push_back(path);
    }
    const int themes = static_cast<int>(objectPaths.size());
    LoadThemeData();
    TimeBoosterData::Init({ConfigData()->DoubleCollectInfo()}, this);
    if (dateTimeEventManager) dateTimeEventManager->Init(ConfigData());
    _configHandler.emplace(*_configsFromFirebase, *ConfigData(),
                           QVXGameEvent::RewardSprites(GameEventRewardTypeList()), themes, this);
    UserProgress::Init(&*_configData, this);
    QVXGameEvent::ButterflyChallenge::TimeFromEventHelper::SetGameEvent(this);
    _initialized = true;
}

void ButterflyChallengeGameEvent::UpdateGameEvent() {
    if (!_initialized) {
        engine::Log::Warning(kLog, "Game Event Is Not Initialized Yet");
        return;
    }
    // A grant left open by an earlier run comes first: its season's progress is gone already.
    ShowPendingRewards();
    const bool loaded = UserProgress::Load();
    UserProgress& progress = UserProgress::Instance();
    auto choice = _configHandler->GetConfigToUse(loaded, progress.ChallengeConfigIndex(),
                                                 progress.CurrentSeason());
    if (choice.reset) {
        if (choice.savedConfig) ClaimAllRemainingRewards(*choice.savedConfig);
        progress.Clear();
        progress.Save();
    }
    _spawnObjectCount = progress.TempObject();
    _currentLevel = progress.TempLevel();
    _currentObjectCountGameEventElement = progress.TempObjectCollectedInLevel();

    auto* track = CheckPointManager();
    if (choice.config) {
        const Config& config = *choice.config;
        const auto& themes = config.Objects ? *config.Objects : std::vector<int32_t>{};
        int entry = 0;
        if (config.IsLoop() && !themes.empty())
            entry = std::max(config.GetCurrentSeason() - 1, 0) % static_cast<int>(themes.size());
        _themeIndex = themes.empty() ? 0 : std::max(themes[static_cast<size_t>(entry)] - 1, 0);
        auto box =
            engine::Resources::Load<engine::Prefab>(FolderPathExtensions::GetVariantTemplatePath(
                *this, "Theme" + std::to_string(_themeIndex) + "/BCCheckPoint"));
        track->Init(box ? GPoolManager::Template(box) : GPoolManager::Template(),
                    GameEventRewardTypeList());
        track->ProcessCheckPointData(config.Checkpoints ? &*config.Checkpoints : nullptr,
                                     *_configData);
        if (!choice.reset)
            track->SetCheckPointsData(progress.CurrentCheckPointIndex(), progress.CurrentProgress(),
                                      progress.CheckPointsStatus());
    }
    progress.SetData(*track, choice.config ? &*choice.config : nullptr, _spawnObjectCount,
                     _currentLevel, _currentObjectCountGameEventElement);
    _configInUse = choice.config;
    _isEnable = _configInUse && _configInUse->IsDuringChallenge();
    if (popupManager) popupManager->Init(this, &*_configData, track, StartLevel());
    if (!_configInUse) return;
    CreateMainButton();
    if (homeRewardAnimator)
        homeRewardAnimator->Init(_homeButton.get(), [this]() -> GPoolManager::Template {
            auto prefab = engine::Resources::Load<engine::Prefab>(
                FolderPathExtensions::GetVariantTemplatePath(*this, "Shared/HomeReward"));
            return prefab ? GPoolManager::Template(prefab) : GPoolManager::Template();
        }());
    if (dateTimeEventManager) dateTimeEventManager->SetEvents(*_configInUse);
    TimeBoosterData::Start();
}

bool ButterflyChallengeGameEvent::IsDuringChallenge() const {
    return _configInUse && _configInUse->IsDuringChallenge();
}

bool ButterflyChallengeGameEvent::IsLevelAvailable() {
    return GameEventExtensions::GetCurrentLevel(this) + 1 >= StartLevel();
}

void ButterflyChallengeGameEvent::CreateMainButton() {
    using QVXGameEvent::ButterflyChallenge::HomeButton;
    if (_homeButton) {
        engine::GameObject::Destroy(&_homeButton->gameObject());
        _homeButton = {};
    }
    if (!InHomeButton) return;
    auto prefab =
        engine::Resources::Load<engine::Prefab>(FolderPathExtensions::GetVariantTemplatePath(
            *this, "Theme" + std::to_string(_themeIndex) + "/MainButton"));
    engine::GameObject* go =
        prefab ? engine::GameObject::Instantiate(*prefab, &InHomeButton->transform()) : nullptr;
    _homeButton = go ? go->GetComponent<HomeButton>() : nullptr;
    if (!_homeButton) return;
    auto* button = InHomeButton->GetComponent<engine::ui::Button>();
    if (!button) button = InHomeButton->AddComponent<engine::ui::Button>();
    // The slot's own picture would show round the button's back; it stays as the tap target.
    if (auto* own = InHomeButton->GetComponent<engine::ui::Image>()) own->color.a = 0;
    _homeButton->Init(StartLevel(), button);
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener(this, [this] {
        if (popupManager) popupManager->ShowPopup(QVXGameEvent::ButterflyChallenge::PopupID::Main);
    });
}

void ButterflyChallengeGameEvent::RefreshInHomeButton() {
    GameEvent::RefreshInHomeButton();
    if (!_homeButton) return;
    UpdateHomeButtonUi(IsDuringChallenge());
    if (_homeButton->gameObject().activeSelf()) _homeButton->StartUpdateTimer();
}

void ButterflyChallengeGameEvent::UpdateHomeButtonUi(bool isDuringChallenge) {
    if (!_homeButton) return;
    _homeButton->UpdateUi(TimeServer::TimeServerManager::CheckInternetConnection(),
                          IsLevelAvailable(), isDuringChallenge,
                          homeRewardAnimator && homeRewardAnimator->IsAnimationPending(),
                          *CheckPointManager());
}

void ButterflyChallengeGameEvent::Show() {
    if (popupManager) popupManager->Show();
}

void ButterflyChallengeGameEvent::ClaimAllRemainingRewards(const Config& previousConfig) {
    const auto& status = UserProgress::Instance().CheckPointsStatus();
    const int count =
        previousConfig.Checkpoints ? static_cast<int>(previousConfig.Checkpoints->size()) : 0;
    const std::string& doubleName = ConfigData()->DoubleCollectInfo().AbbreviatedName();
    std::vector<RewardData> lines;
    std::vector<int> indexes;
    for (const auto& s : status) {
        if (!s.available || s.claimed || s.index < 0 || s.index >= count) continue;
        for (const auto& reward :
             (*previousConfig.Checkpoints)[static_cast<size_t>(s.index)].rewardsInPack)
            lines.emplace_back(reward.type, reward.amount, reward.type == doubleName);
        indexes.push_back(s.index);
    }
    if (lines.empty()) return;
    // Stored before the progress is cleared, and dropped only once the panel has granted it.
    Prefs::SetString(Prefs(), kPendingRewardsKey, PendingToJson(indexes, lines).dump());
    Prefs::ForceSaveToFileNow(Prefs());
    ShowPendingRewards();
}

void ButterflyChallengeGameEvent::ShowPendingRewards() {
    if (_claimingPending || !Prefs::HasKey(Prefs(), kPendingRewardsKey)) return;
    std::vector<int> indexes;
    std::vector<RewardData> lines;
    if (!PendingFromJson(Prefs::GetString(Prefs(), kPendingRewardsKey), indexes, lines)) {
        Prefs::DeleteKey(Prefs(), kPendingRewardsKey);
        return;
    }
    _claimingPending = true;
    GameEventExtensions::ShowClaimAllReward(this, lines, "", engine::Bound(this, [this, indexes] {
                                                _claimingPending = false;
                                                Prefs::DeleteKey(Prefs(), kPendingRewardsKey);
                                                Prefs::ForceSaveToFileNow(Prefs());
                                                TrackClaimCheckPoint(indexes);
                                            }));
}

void ButterflyChallengeGameEvent::TrackClaimCheckPoint(const std::vector<int>& indexes) {
    for (int i : indexes) {
        engine::Log::Info(kLog, "Tracking Event Open Check Point ", i + 1);
        const nlohmann::json parameters{{"checkpoint", i + 1}};
        GameEventExtensions::TrackEvent(this, "gowClaim", &parameters);
    }
}

void ButterflyChallengeGameEvent::UpdateCheckPointManager() {
    UserProgress::Instance().UpdateCheckPointManager(*CheckPointManager());
}

void ButterflyChallengeGameEvent::RefreshAfterSetup() {
    UpdateHomeButtonUi(IsDuringChallenge());
    UpdateOfferButtons();
    _connection.Start(static_cast<float>(ConfigData()->CheckConnectionInterval()));
    if (_homeButton) _homeButton->StartUpdateTimer();
    if (dateTimeEventManager) dateTimeEventManager->StartUpdate();
}

void ButterflyChallengeGameEvent::UpdateOfferButtons() {
    using QVXGameEvent::ButterflyChallenge::OfferButtonType;
    for (auto& b : _offerButtons) {
        if (!b || b->Initialized()) continue;
        const char* name =
            b->GetButtonType() == OfferButtonType::InHome ? "/OfferButton" : "/ShopButton";
        auto prefab =
            engine::Resources::Load<engine::Prefab>(FolderPathExtensions::GetVariantTemplatePath(
                *this, "Theme" + std::to_string(_themeIndex) + name));
        b->Init(prefab ? GPoolManager::Template(prefab) : GPoolManager::Template());
    }
    // This challenge has no offer: a show request leaves the slots hidden.
    const bool show =
        IsLevelAvailable() && IsDuringChallenge() &&
        GameEventExtensions::GetCurrentLevel(this) + 1 >= ConfigData()->StartOfferLevel();
    for (auto& b : _offerButtons) {
        if (!b) continue;
        if (show)
            b->ButterflyChallengeCallShow();
        else
            b->ButterflyChallengeCallHide();
    }
}

void ButterflyChallengeGameEvent::SetOfferButtonGeneral(
    QVXGameEvent::ButterflyChallenge::ButterflyChallengeOfferButtonGeneral* button) {
    if (!button) return;
    if (std::find(_offerButtons.begin(), _offerButtons.end(), button) == _offerButtons.end())
        _offerButtons.emplace_back(button);
    if (_isEnable && !_endChallengeEventPending && !_endIntervalPending) UpdateOfferButtons();
}

bool ButterflyChallengeGameEvent::CheckRewardsOnButtonAtHome() {
    if (!homeRewardAnimator) return false;
    const bool pending = homeRewardAnimator->IsAnimationPending();
    if (pending && !homeRewardAnimator->IsAnimating()) homeRewardAnimator->PlayAnimation();
    return pending && ConfigData()->WaitHomeAnimationEvenWithoutReward();
}

void ButterflyChallengeGameEvent::OnHomeAnimationDone() {
    GameEventExtensions::CompletedShowRewardsOnButtonAtHome(this);
    CheckAndHandleEndEvent();
}

bool ButterflyChallengeGameEvent::CheckAutoShow(int32_t inHomeCount) {
    // Still open while reached boxes wait: the popup is where they are claimed.
    if (!_isEnable || !popupManager || CheckPointManager()->IsClaimAll() || !IsDuringChallenge() ||
        (homeRewardAnimator && homeRewardAnimator->IsAnimationPending()) || _checkingEndEvent ||
        _updatingGameEvent)
        return false;
    return popupManager->CheckAutoShow(GameEventExtensions::GetCurrentLevel(this) + 1, inHomeCount);
}

bool ButterflyChallengeGameEvent::NeedToBackHome() {
    if (!_isEnable) return false;
    const auto list = CheckPointManager()->GetAvailableCheckPointsToClaim();
    return list && !list->empty();
}

void ButterflyChallengeGameEvent::PlayGame() {
    _inHomeScreen = false;
    _currentObjectCountGameEventElement = 0;
    if (!_isEnable) {
        if (dateTimeEventManager) dateTimeEventManager->StopUpdate();
        return;
    }
    // The multiplier of the first level since the last home visit holds until the next visit.
    if (_scoreFromPreviousLevels.empty())
        _multiplyBonus =
            TimeBoosterData::IsActive(_configData->DoubleCollectInfo().AbbreviatedName()) ? 2 : 1;
    _connection.Stop();
    if (dateTimeEventManager) dateTimeEventManager->StopUpdate();
    if (_homeButton) _homeButton->StopUpdateTimer();
    QVXGameEvent::ButterflyChallenge::Notifications::OnPlayGame().Invoke();
    _currentLevel = GameEventExtensions::GetCurrentLevel(this) + 1;
    UserProgress& progress = UserProgress::Instance();
    auto* track = CheckPointManager();
    const bool online = TimeServer::TimeServerManager::CheckInternetConnection();
    if (_currentLevel < StartLevel() || track->IsComplete() || !online) {
        _canShowGameplayIcon = false;
        _needToHideGameplayIconBecauseClearAll = track->IsComplete();
        return;
    }
    if (_currentLevel == progress.TempLevel()) {
        _spawnObjectCount = progress.TempObject();
        _currentObjectCount = _currentObjectCountGameEventElement =
            progress.TempObjectCollectedInLevel();
    } else {
        _spawnObjectCount = engine::Random::Shared().Range(_configData->MinObjectsSpawnPerLevel(),
                                                           _configData->MaxObjectsSpawnPerLevel());
        if (_configData->AutoShowForNewInstallOnly() ||
            Prefs::HasKey(Prefs(), QVXGameEvent::ChallengeConfigData::AutoShowNotification) ||
            Prefs::HasKey(Prefs(),
                          QVXGameEvent::ChallengeConfigData::AutoShowNotificationAtStartLevel))
            progress.UpdateTempData(_spawnObjectCount, _currentLevel, 0);
        else
            _spawnObjectCount = 0;
    }
    _canShowGameplayIcon = _spawnObjectCount >= 1 && _currentLevel >= StartLevel();
    _needToHideGameplayIconBecauseClearAll = track->IsComplete();
}

void ButterflyChallengeGameEvent::GetLevelData(const LevelDataCallback& callback,
                                               const TutorialCallback& tutorial) {
    engine::Log::Info(kLog, "Get Level Data");
    if (!callback) return;
    if (!_isEnable || !_canShowGameplayIcon || !_configInUse) {
        callback(0, nullptr, 0, 0);
        return;
    }
    _currentLevel = GameEventExtensions::GetCurrentLevel(this) + 1;
    auto prefab =
        engine::Resources::Load<engine::Prefab>(FolderPathExtensions::GetVariantTemplatePath(
            *this, "Theme" + std::to_string(_themeIndex) + "/ThemeObject"));
    callback(_spawnObjectCount, prefab ? GPoolManager::Template(prefab) : nullptr,
             _currentObjectCountGameEventElement, _configInUse->NextAppear);
    if (!tutorial) return;
    const bool show = _currentLevel >= StartLevel() && _spawnObjectCount != 0 &&
                      Prefs::GetInt(Prefs(), kDidShowTut) != 1;
    if (show) Prefs::SetInt(Prefs(), kDidShowTut, 1);
    tutorial(show, ConfigData()->GetTutorialText());
}

namespace {
struct Notices {
    engine::ui::UiEvent<float> match;
};
// Kept per engine, so a new engine starts without the old one's listeners.
Notices& N() { return engine::PerEngine<Notices>(); }
}  // namespace

engine::ui::UiEvent<float>& ButterflyChallengeGameEvent::OnMatchEvent() { return N().match; }

void ButterflyChallengeGameEvent::OnMatch(float delayBeforeAnim) {
    engine::Log::Info(kLog, "On Match");
    _currentObjectCount += 1;
    _currentObjectCountGameEventElement = _currentObjectCount;
    OnMatchEvent().Invoke(delayBeforeAnim);
}

void ButterflyChallengeGameEvent::OnMessage(const std::string& handler,
                                            nlohmann::json& dictionary) {
    if (handler != "OnMatch") return;
    const auto it = dictionary.find("delayBeforeAnim");
    OnMatch(it != dictionary.end() && it->is_number() ? it->get<float>() : 0.0f);
}

void ButterflyChallengeGameEvent::CompleteLevel(nlohmann::json* /*parameters*/) {
    if (!_isEnable) return;
    _scoreFromPreviousLevels.push_back(_currentObjectCount);
    IncreaseProgress(_currentObjectCount);
    _currentObjectCount = 0;
    _spawnObjectCount = 0;
    UserProgress::Instance().UpdateTempData(0, 0, 0);
    const std::string key =
        QVXGameEvent::ButterflyChallenge::ConfigData::CountLevelToShowButterflyOffer;
    Prefs::SetInt(Prefs(), key, Prefs::GetInt(Prefs(), key) + 1);
}

void ButterflyChallengeGameEvent::IncreaseProgress(int count) {
    if (count < 1) return;
    auto* track = CheckPointManager();
    if (track->IsComplete()) return;
    const std::optional<int32_t> before = track->CurrentCheckPointIndex();
    if (homeRewardAnimator)
        homeRewardAnimator->UpdateObjectCollectData(
            std::accumulate(_scoreFromPreviousLevels.begin(), _scoreFromPreviousLevels.end(), 0),
            _multiplyBonus);
    track->IncreaseProgress(count * _multiplyBonus);
    UpdateCheckPointManager();
    engine::Log::Warning(kLog, "Progress Increased");
    if (!before) return;
    // Indexes from 0 here: the tracker numbers each completed checkpoint from 1.
    const auto* current = track->CurrentCheckPoint();
    const int32_t now = current ? current->Index : track->GetTotalCheckPointCount();
    if (now != *before) OnNewCheckPointReach().Invoke(*before, now);
}

engine::ui::UiEvent<int32_t, int32_t>& ButterflyChallengeGameEvent::OnNewCheckPointReach() {
    return QVXGameEvent::ButterflyChallenge::Notifications::OnNewCheckPointReach();
}

std::optional<std::string> ButterflyChallengeGameEvent::TimeLeftText(engine::DateTime now) const {
    if (_appPause || !_configInUse) return std::nullopt;
    if (!_configInUse->IsDuringChallenge(now)) return std::string();
    const auto left = _configInUse->GetTimeSpanTillEndSeason(now);
    if (!left) return std::string();
    if (left->Ticks() <= 0)
        return std::string(QVXGameEvent::ButterflyChallenge::Constant::EventOutOfTime);
    return engine::Text::Format("{0}d {1:00}h {2:00}m",
                                static_cast<int>(std::floor(left->TotalDays())), left->Hours(),
                                left->Minutes());
}

void ButterflyChallengeGameEvent::UpdateTimeLeft(engine::ui::Text* text) {
    if (!text) return;
    if (auto written = TimeLeftText(TimeServer::TimeServerManager::CurrentDateTime()))
        text->text = *written;
}

void ButterflyChallengeGameEvent::RestorePreviousGame() {
    PlayGame();
    NotifyRestoreGame().Invoke();
}

// ---- seasons ----

void ButterflyChallengeGameEvent::HideOfferButtons() {
    for (auto& b : _offerButtons)
        if (b) b->ButterflyChallengeCallHide();
}

void ButterflyChallengeGameEvent::ResetVariantState() {
    for (auto& b : _offerButtons)
        if (b) b->ResetData();
}
