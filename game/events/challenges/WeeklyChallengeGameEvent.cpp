#include "game/events/challenges/WeeklyChallengeGameEvent.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/core/Bound.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/PerEngine.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/time/TimeServerManager.h"
#include "game/events/challenges/ChallengeDependency.h"
#include "game/events/challenges/ui/WeeklyChallengeOfferButtonGeneral.h"
#include "game/events/challenges/ui/WeeklyHomeButton.h"
#include "game/events/challenges/ui/WeeklyHomeRewardAnimator.h"
#include "game/events/challenges/ui/WeeklyPopupManager.h"
#include "game/events/challenges/ui/WeeklyUiProgressMono.h"
#include "game/events/framework/GameEventManager.h"
#include "game/events/framework/GameEventPrefs.h"
#include "game/events/framework/host/WeeklyChallengeLink.h"
#include "game/events/framework/ui/GameEventUiExtensions.h"

namespace QVXGameEvent::WeeklyChallenge {
namespace {

using engine::Log;
namespace Prefs = GameEventPrefsExtensions;

constexpr const char* kLog = "Weekly Challenge - ";

struct Events {
    engine::ui::UiEvent<engine::Vec3> onMatch;
    engine::ui::UiEvent<int32_t> completeLevelCollectedCount;
};
Events& E() { return engine::PerEngine<Events>(); }

UserProgress& Progress() { return UserProgress::Instance(); }

engine::DateTime NetworkNow() { return TimeServer::TimeServerManager::CurrentDateTime(); }

}  // namespace

engine::ui::UiEvent<engine::Vec3>& WeeklyChallengeGameEvent::OnMatchEvent() { return E().onMatch; }
engine::ui::UiEvent<int32_t>& WeeklyChallengeGameEvent::OnCompleteLevelCollectedCount() {
    return E().completeLevelCollectedCount;
}

WeeklyChallengeGameEvent* WeeklyChallengeGameEvent::From(GameEvent* event) {
    return dynamic_cast<WeeklyChallengeGameEvent*>(event);
}

const GameEventInfo& WeeklyChallengeGameEvent::GameEventType() const {
    return *GameEventConstant::WEEKLY_CHALLENGE;
}

void WeeklyChallengeGameEvent::FetchConfig() {
    Log::Info(kLog, "Fetch Config");
    _configsFromFirebase =
        GameEventExtensions::FetchEvents<WeeklyChallengeEventConfig>(this, GameEventType().Id);
}

// ---- assets and templates ----

const WeeklyChallenge::ConfigData* WeeklyChallengeGameEvent::ConfigData() {
    if (!_configData) {
        _configData = std::make_shared<WeeklyChallenge::ConfigData>();
        auto asset = engine::Resources::Load<engine::TextAsset>(
            FolderPathExtensions::GetConfigFilePath(*this, "ConfigData"));
        if (asset) {
            const auto doc = engine::ParseUntrusted(asset->text());
            if (!doc.is_discarded()) _configData->Read(doc);
        }
    }
    return _configData.get();
}

const DynamicReward::GameEventRewardTypeList* WeeklyChallengeGameEvent::GameEventRewardTypeList()
    const {
    return GameEventExtensions::GetGameEventRewardTypeList();
}

GPoolManager::Template WeeklyChallengeGameEvent::LoadTemplate(const std::string& name) const {
    auto prefab = engine::Resources::Load<engine::Prefab>(
        FolderPathExtensions::GetVariantTemplatePath(*this, name));
    if (!prefab) return nullptr;
    return GPoolManager::Template(prefab);
}

static std::string Themed(const char* pattern, int32_t theme) {
    return engine::Text::Format(pattern, theme);
}

GPoolManager::Template WeeklyChallengeGameEvent::OfferButton() const {
    return LoadTemplate(Themed("Theme{0}/OfferButton", _themeIndex));
}
GPoolManager::Template WeeklyChallengeGameEvent::ShopButton() const {
    return LoadTemplate(Themed("Theme{0}/ShopButton", _themeIndex));
}
GPoolManager::Template WeeklyChallengeGameEvent::CheckPointTemplate() const {
    return LoadTemplate(Themed("Theme{0}/CheckPoint", _themeIndex));
}
GPoolManager::Template WeeklyChallengeGameEvent::ThemeObject() const {
    return LoadTemplate(Themed("Theme{0}/ThemeObject", _themeIndex));
}
GPoolManager::Template WeeklyChallengeGameEvent::HomeRewardPanel() const {
    return LoadTemplate("Shared/HomeReward");
}

std::string WeeklyChallengeGameEvent::ThemeObjectPath(int32_t themeIndex) const {
    return FolderPathExtensions::GetVariantTemplatePath(*this,
                                                        Themed("Theme{0}/ThemeObject", themeIndex));
}

bool WeeklyChallengeGameEvent::IsOwnObjectPath(const std::string& path) const {
    if (path.empty()) return false;
    for (int32_t t = 0; t < static_cast<int32_t>(_themeDataCache.size()); ++t)
        if (ThemeObjectPath(t) == path) return true;
    return false;
}

// ---- set-up ----

void WeeklyChallengeGameEvent::InitIfNeeded() {
    if (_init) return;
    _init = true;
    TimeFromEventHelper::SetGameEvent(this);
    const auto* config = ConfigData();
    TimeBoosterData::Init({config->DoubleCollectInfo()}, this);
    auto& eventDependency = ChallengeDependency<WeeklyChallengeGameEvent>::Load(
        FolderPathExtensions::GetConfigFilePath(*this, "Shared/GameEventDependency"));
    auto& popupDependency = ChallengeDependency<PopupManager>::Load(
        FolderPathExtensions::GetConfigFilePath(*this, "Shared/PopupManagerDependency"));
    auto& trackDependency = ChallengeDependency<CheckPointManager>::Load(
        FolderPathExtensions::GetConfigFilePath(*this, "Shared/CheckPointManagerDependency"));
    if (popupManager) popupManager->Init(this, _configData.get());
    eventDependency.Init(this);
    popupDependency.Init(popupManager.get());
    trackDependency.Init(checkPointManager.get());

    LoadThemeData();
    _scoreFromPreviousLevels.clear();
}

void WeeklyChallengeGameEvent::SetupGameEvent() {
    if (!TimeServer::TimeServerManager::CheckInitialized()) {
        _timeServerInit = false;
        Log::Info("Time Server Manager Is Not Initialized yet");
        return;
    }
    _timeServerInit = true;
    if (!dateTimeEventManager || !checkPointManager) {
        Log::Error(kLog, "Date Time Event Manager Or Check Point Manager Is Null");
        return;
    }
    if (!_configsFromFirebase) {
        Log::Error(kLog, "Config Fetch From Firebase Is Null");
        return;
    }
    const auto* config = ConfigData();
    _configHandler = std::make_unique<ConfigHandler>(
        *_configsFromFirebase, *config, RewardSprites(GameEventRewardTypeList()),
        static_cast<int32_t>(_themeDataCache.size()), this);
    dateTimeEventManager->Init(config);
    UserProgress::Init(config, this);
    _initialized = true;
}

int32_t WeeklyChallengeGameEvent::GetCurrentThemeIndex(
    const std::optional<WeeklyChallengeEventConfig>& config) {
    if (!config) {
        Log::Error(kLog, "Get Current Theme Index With Null Config");
        return -1;
    }
    const std::vector<int32_t> objects = config->Objects.value_or(std::vector<int32_t>{});
    if (objects.empty()) return 0;
    int32_t entry = 0;
    if (config->IsLoop()) {
        const int32_t season = config->GetCurrentSeason();
        entry = season >= 2 ? season - 1 : 0;
    }
    entry %= static_cast<int32_t>(objects.size());
    return std::max(objects[static_cast<size_t>(entry)] - 1, 0);
}

void WeeklyChallengeGameEvent::UpdateGameEvent() {
    if (!_initialized) {
        Log::Warning(kLog, "Game Event Is Not Initialized Yet");
        return;
    }
    const bool loaded = UserProgress::Load();
    UserProgress& progress = Progress();
    ConfigChoice<WeeklyChallengeEventConfig> choice = _configHandler->GetConfigToUse(
        loaded, progress.ChallengeConfigIndex(), progress.CurrentSeason());
    if (choice.reset) {
        progress.Clear();
        progress.Save();
    }
    _spawnObjectCount = progress.TempObject();
    _currentLevel = progress.TempLevel();
    _currentObjectCountGameEventElement = progress.TempObjectCollectedInLevel();

    if (choice.config) {
        _themeIndex = GetCurrentThemeIndex(choice.config);
        _configInUse = choice.config;
        CreateMainButton();
        UiProgressMono* bar = _homeButton ? _homeButton->GetUiProgressMono() : nullptr;
        if (homeRewardAnimator) homeRewardAnimator->Init(bar, HomeRewardPanel());
        checkPointManager->Init(CheckPointTemplate(), GameEventRewardTypeList());
        checkPointManager->ProcessCheckPointData(
            choice.config->Checkpoints ? &*choice.config->Checkpoints : nullptr, *ConfigData());
        if (!choice.reset)
            checkPointManager->SetCheckPointsData(progress.CurrentCheckPointIndex(),
                                                  progress.CurrentProgress(),
                                                  progress.CheckPointsStatus());
        if (!checkPointManager->IsClaimAll() && bar) {
            if (CheckPoint* first = checkPointManager->GetFirstCheckPointAvailable()) {
                const QVXGameEvent::ThemeData* theme = ThemeData();
                bar->Init(&first->RewardData, first->Progress(),
                          theme ? theme->DoubleCollectIcon() : nullptr);
            }
        }
        dateTimeEventManager->SetEvents(*choice.config);
        _eventEndTime.reset();
        const auto end = choice.config->IsLoop() ? choice.config->GetCurrentSeasonEndDate()
                                                 : choice.config->EndDate();
        if (end) _eventEndTime = end->AddSeconds(-1);
        TimeBoosterData::Start();
        if (choice.reset) OnNewCheckPointReach().Invoke(0, 1);
    } else {
        _configInUse.reset();
    }
    progress.SetData(*checkPointManager, choice.config ? &*choice.config : nullptr,
                     _spawnObjectCount, _currentLevel, _currentObjectCountGameEventElement);
    _configInUse = choice.config;
    _isEnable = choice.config.has_value() && choice.config->IsDuringChallenge();
    RegisterTrackingSource();
}

void WeeklyChallengeGameEvent::RegisterTrackingSource() {
    auto states = engine::Bound(this, [this](bool toAnimate) {
        std::vector<WeeklyCheckpointState> out;
        if (!checkPointManager) return out;
        auto add = [&out](const CheckPoint& c) {
            out.push_back({c.Index, c.Progress().Target(), c.IsFull()});
        };
        if (toAnimate) {
            for (CheckPoint* c : _checkPointToClaim) add(*c);
        } else {
            for (const CheckPoint& c : checkPointManager->GetCheckpointsList()) add(c);
        }
        return out;
    });
    WeeklyChallengeLink::SetSource(
        {engine::Bound(this,
                       [this]() -> std::optional<WeeklyTrackingRecord> {
                           if (!_configInUse) return std::nullopt;
                           const auto& c = *_configInUse;
                           return WeeklyTrackingRecord{c.Key(), c.GetCurrentSeasonStartDate(),
                                                       c.GetCurrentSeason()};
                       }),
         [states] { return states(false); }, [states] { return states(true); }});
}

void WeeklyChallengeGameEvent::CreateMainButton() {
    if (_homeButton) {
        engine::GameObject::Destroy(&_homeButton->gameObject());
        _homeButton = {};
    }
    if (!InHomeButton || InHomeButton->transform().childCount() < 1) {
        Log::Warning(kLog, "the in-home button has no slot for the main button");
        return;
    }
    engine::Transform* parent = InHomeButton->transform().GetChild(0);
    auto prefab =
        engine::Resources::Load<engine::Prefab>(FolderPathExtensions::GetVariantTemplatePath(
            *this, Themed("Theme{0}/MainButton", _themeIndex)));
    if (!prefab) return;
    engine::GameObject* go = engine::GameObject::Instantiate(*prefab, parent);
    _homeButton = go ? go->GetComponent<HomeButton>() : nullptr;
    if (!_homeButton) return;
    auto* button = InHomeButton->GetComponent<engine::ui::Button>();
    _homeButton->Init(ConfigData()->StartLevel(), button);
    if (button)
        button->onClick.AddListener(this, [this] {
            if (popupManager) popupManager->ShowPopup(PopupID::Main);
        });
}

// ---- levels ----

bool WeeklyChallengeGameEvent::IsComplete() const {
    return checkPointManager && checkPointManager->IsComplete();
}

bool WeeklyChallengeGameEvent::IsDuringChallenge() const {
    return _configInUse && _configInUse->IsDuringChallenge();
}

bool WeeklyChallengeGameEvent::IsLevelAvailable() {
    return GameEventExtensions::GetCurrentLevel(this) + 1 >= ConfigData()->StartLevel();
}

void WeeklyChallengeGameEvent::PlayGame() {
    _inHomeScreen = false;
    _currentObjectCountGameEventElement = 0;
    if (!_isEnable) {
        if (dateTimeEventManager) dateTimeEventManager->StopUpdate();
        return;
    }
    const auto* config = ConfigData();
    if (_scoreFromPreviousLevels.empty())
        _multiplyBonus =
            TimeBoosterData::IsActive(config->DoubleCollectInfo().AbbreviatedName()) ? 2 : 1;
    _onPlayIsConnected = TimeServer::TimeServerManager::CheckInternetConnection();
    _currentLevel = GameEventExtensions::GetCurrentLevel(this) + 1;
    UserProgress& progress = Progress();
    bool resumed = false;
    if (_currentLevel < config->StartLevel() || IsComplete() || !_onPlayIsConnected) {
        _canShowGameplayIcon = false;
    } else {
        if (_currentLevel == progress.TempLevel()) {
            resumed = true;
            _spawnObjectCount = progress.TempObject();
            _currentObjectCount = progress.TempObjectCollectedInLevel();
            _currentObjectCountGameEventElement = _currentObjectCount;
        } else {
            _spawnObjectCount = engine::Random::Shared().Range(config->MinObjectsSpawnPerLevel(),
                                                               config->MaxObjectsSpawnPerLevel());
            CheckPoint* current = checkPointManager->CurrentCheckPoint();
            if (current && current->Index == 0) _spawnObjectCount = current->Progress().Target();
            const bool shown = popupManager && popupManager->DidShowAnyNotification();
            if (config->AutoShowForNewInstallOnly() || shown)
                progress.UpdateTempData(_spawnObjectCount, _currentLevel, 0);
            else
                _spawnObjectCount = 0;
        }
        _canShowGameplayIcon = _spawnObjectCount >= 1 && _currentLevel >= config->StartLevel();
    }
    _needToHideGameplayIconBecauseClearAll = IsComplete();
    _connection.Stop();
    if (dateTimeEventManager) dateTimeEventManager->StopUpdate();
    if (_homeButton) _homeButton->StopUpdateTimer();
    NotifyPlayGame().Invoke();
    if (resumed) NotifyRestoreGame().Invoke();
}

void WeeklyChallengeGameEvent::OnMessage(const std::string& handler, nlohmann::json& dictionary) {
    if (handler == "OnMatch") OnMatch(dictionary);
    // "GetLevelData" carries functions, which a dictionary cannot: the board set-up calls
    // GetLevelData with its typed request.
}

void WeeklyChallengeGameEvent::GetLevelData(const LevelDataRequest& request) {
    Log::Info(kLog, "Get Level Data");
    if (!request.callback) return;
    if (!_isEnable || !_canShowGameplayIcon) {
        request.callback(0, nullptr, 0);
        return;
    }
    _currentLevel = GameEventExtensions::GetCurrentLevel(this) + 1;
    request.callback(_spawnObjectCount, ThemeObject(), _currentObjectCountGameEventElement);
    if (!request.tutorial) return;
    const bool show = _currentLevel >= ConfigData()->StartLevel() && _spawnObjectCount != 0 &&
                      Prefs::GetInt(Prefs(), kDidShowTut) != 1;
    if (show) Prefs::SetInt(Prefs(), kDidShowTut, 1);
    request.tutorial(show, ConfigData()->GetTutorialText());
}

void WeeklyChallengeGameEvent::OnMatch(const nlohmann::json& dictionary) {
    Log::Info(kLog, "On Match");
    ++_currentObjectCount;
    _currentObjectCountGameEventElement = _currentObjectCount;
    if (OnMatchEvent().listenerCount() > 0) {
        engine::Vec3 at;
        const auto it = dictionary.find("screenPosition");
        if (it != dictionary.end() && it->is_array()) {
            if (it->size() > 0 && (*it)[0].is_number()) at.x = (*it)[0].get<float>();
            if (it->size() > 1 && (*it)[1].is_number()) at.y = (*it)[1].get<float>();
            if (it->size() > 2 && (*it)[2].is_number()) at.z = (*it)[2].get<float>();
        }
        OnMatchEvent().Invoke(at);
    }
}

void WeeklyChallengeGameEvent::CompleteLevel(nlohmann::json* /*parameters*/) {
    if (!_isEnable) return;
    _scoreFromPreviousLevels.push_back(_currentObjectCount);
    IncreaseProgress(_currentObjectCount);
    OnCompleteLevelCollectedCount().Invoke(_currentObjectCount);
    _currentObjectCount = 0;
    _spawnObjectCount = 0;
    Progress().UpdateTempData(0, 0, 0);
    const std::string key = WeeklyChallenge::ConfigData::GetCountLevelToShowWeeklyOfferKey();
    Prefs::SetInt(Prefs(), key, Prefs::GetInt(Prefs(), key) + 1);
}

void WeeklyChallengeGameEvent::IncreaseProgress(int32_t count) {
    if (count < 1 || !checkPointManager) return;
    const std::optional<int32_t> before = checkPointManager->CurrentCheckPointIndex();
    const int32_t e = before.value_or(-1);
    if (!IsComplete()) {
        if (homeRewardAnimator)
            homeRewardAnimator->UpdateObjectCollectData(
                std::accumulate(_scoreFromPreviousLevels.begin(), _scoreFromPreviousLevels.end(),
                                0),
                _multiplyBonus);
        checkPointManager->IncreaseProgress(count * _multiplyBonus);
        Progress().UpdateCheckPointManager(*checkPointManager);
        Log::Warning(kLog, "Progress Increased");
    }
    if (e == -1) return;
    if (CheckPoint* current = checkPointManager->CurrentCheckPoint()) {
        if (current->Index != e) OnNewCheckPointReach().Invoke(e + 1, current->Index + 1);
    } else {
        OnNewCheckPointReach().Invoke(e + 1, checkPointManager->GetTotalCheckPointCount());
    }
}

// ---- home ----

void WeeklyChallengeGameEvent::UpdateHomeButtonUi(bool isDuringChallenge) {
    if (!_homeButton || !checkPointManager) return;
    _homeButton->UpdateUi(TimeServer::TimeServerManager::CheckInternetConnection(),
                          IsLevelAvailable(), isDuringChallenge,
                          homeRewardAnimator && homeRewardAnimator->IsAnimationPending(),
                          *checkPointManager);
}

void WeeklyChallengeGameEvent::UpdateRewardList() {
    auto list =
        checkPointManager ? checkPointManager->GetCheckPointListForAnimation() : std::nullopt;
    if (!list || list->empty()) {
        Log::Warning(kLog, "Update Reward List Empty");
        return;
    }
    _checkPointToClaim = *list;
    if (!_checkPointToClaim.back()->IsFull()) _checkPointToClaim.pop_back();
    _checkPointToClaimSet = true;
}

void WeeklyChallengeGameEvent::UpdateProgressAnimationData() {
    auto list =
        checkPointManager ? checkPointManager->GetCheckPointListForAnimation() : std::nullopt;
    if (!list || list->empty()) {
        Log::Warning(kLog, "Update Progress Animation Data List Is Empty");
        return;
    }
    auto rewards = std::make_shared<RewardQueue>();
    auto progresses = std::make_shared<ProgressQueue>();
    for (CheckPoint* c : *list) {
        rewards->push_back(c->RewardData);
        progresses->push_back(c->Progress());
    }
    if (UiProgressMono* bar = _homeButton ? _homeButton->GetUiProgressMono() : nullptr) {
        auto barRewards = std::make_shared<RewardQueue>(rewards->begin() + 1, rewards->end());
        bar->SetupDataForAnimation(barRewards, progresses);
    }
    if (homeRewardAnimator) homeRewardAnimator->UpdateProgressAnimationData(rewards, progresses);
}

bool WeeklyChallengeGameEvent::CheckRewardsOnButtonAtHome() {
    if (!_checkPointToClaimSet) return false;
    const bool pending = homeRewardAnimator && homeRewardAnimator->IsAnimationPending();
    if (pending && !homeRewardAnimator->IsAnimating()) homeRewardAnimator->PlayAnimation();
    if (!_checkPointToClaim.empty()) return pending;
    return pending && ConfigData()->WaitHomeAnimationEvenWithoutReward();
}

void WeeklyChallengeGameEvent::ReportHomeRewardsDone() {
    GameEventExtensions::CompletedShowRewardsOnButtonAtHome(this);
    CheckAndHandleEndEvent();
}

void WeeklyChallengeGameEvent::OnHomeAnimationDone() {
    if (_checkPointToClaim.empty()) {
        ReportHomeRewardsDone();
        return;
    }
    std::vector<DynamicReward::RewardData> rewards;
    for (CheckPoint* c : _checkPointToClaim) rewards.push_back(c->RewardData);
    GameEventExtensions::ShowClaimAllReward(
        this, rewards, "", engine::Bound(this, [this] {
            for (CheckPoint* c : _checkPointToClaim) {
                c->SetFull();
                c->SetClaim();
            }
            _checkPointToClaim.clear();
            Progress().UpdateCheckPointManager(*checkPointManager);
            if (IsComplete()) UpdateHomeButtonUi(IsDuringChallenge());
            ReportHomeRewardsDone();
        }));
}

bool WeeklyChallengeGameEvent::NeedToBackHome() {
    if (!_isEnable || !checkPointManager) return false;
    auto list = checkPointManager->GetCheckPointListForAnimation();
    if (!list || list->empty()) return false;
    if (list->size() >= 2) return true;
    const CheckPoint* only = list->front();
    return only->Index + 1 == checkPointManager->GetTotalCheckPointCount() && only->IsFull();
}

bool WeeklyChallengeGameEvent::CheckAutoShow(int32_t inHomeCount) {
    if (!_isEnable || IsComplete() || !IsDuringChallenge() ||
        (homeRewardAnimator && homeRewardAnimator->IsAnimationPending()) || _checkingEndEvent ||
        _updatingGameEvent || !popupManager)
        return false;
    return popupManager->CheckAutoShow(GameEventExtensions::GetCurrentLevel(this) + 1, inHomeCount);
}

void WeeklyChallengeGameEvent::Show() {
    if (popupManager) popupManager->Show();
}

void WeeklyChallengeGameEvent::UpdateOfferButtons() {
    for (WeeklyChallengeOfferButtonGeneral* b : _offerButtons) {
        if (b->Initialized()) continue;
        b->Init(b->GetButtonType() == OfferButtonType::InHome ? OfferButton() : ShopButton());
    }
    const bool show =
        GameEventExtensions::GetCurrentLevel(this) + 1 >= ConfigData()->StartOfferLevel() &&
        IsDuringChallenge();
    for (WeeklyChallengeOfferButtonGeneral* b : _offerButtons) {
        if (show)
            b->WeeklyChallengeCallShow();
        else
            b->WeeklyChallengeCallHide();
    }
}

void WeeklyChallengeGameEvent::SetOfferButtonGeneral(WeeklyChallengeOfferButtonGeneral* button) {
    if (!button) return;
    _offerButtons.insert(button);
    if (_isEnable && !_endChallengeEventPending && !_endIntervalPending) UpdateOfferButtons();
}

std::optional<std::string> WeeklyChallengeGameEvent::TimeLeftText(engine::DateTime now) const {
    if (_appPause || !_configInUse) return std::nullopt;
    if (_eventEndTime && now >= *_eventEndTime) return std::string(Constant::EventOutOfTime);
    if (!_configInUse->IsDuringChallenge(now)) return std::string();
    const auto left = _configInUse->GetTimeSpanTillEndSeason(now);
    if (!left) return std::string();
    if (left->Ticks() <= 0) return std::string(Constant::EventOutOfTime);
    return engine::Text::Format("{0}d {1:00}h {2:00}m",
                                static_cast<int>(std::floor(left->TotalDays())), left->Hours(),
                                left->Minutes());
}

void WeeklyChallengeGameEvent::UpdateTimeLeft(engine::ui::Text* text) {
    if (!text) return;
    if (auto written = TimeLeftText(NetworkNow())) text->text = *written;
}

void WeeklyChallengeGameEvent::CheatIncreaseProgress(int32_t amount) {
    if (amount <= 0) return;
    PlayGame();
    _currentObjectCount = amount;
    CompleteLevel(nullptr);
    EnterHome(10);
    CheckRewardsOnButtonAtHome();
}

// ---- connectivity, pause and seasons ----

void WeeklyChallengeGameEvent::OnDestroy() {
    ChallengeEventBase::OnDestroy();
    WeeklyChallengeLink::ClearSource();
}

void WeeklyChallengeGameEvent::HideOfferButtons() {
    for (WeeklyChallengeOfferButtonGeneral* b : _offerButtons) b->WeeklyChallengeCallHide();
}

void WeeklyChallengeGameEvent::RefreshAfterSetup() {
    UpdateHomeButtonUi(IsDuringChallenge());
    UpdateRewardList();
    UpdateProgressAnimationData();
    UpdateOfferButtons();
    _connection.Start(static_cast<float>(ConfigData()->CheckConnectionInterval()));
    if (_homeButton) _homeButton->StartUpdateTimer();
    if (dateTimeEventManager) dateTimeEventManager->StartUpdate();
}

void WeeklyChallengeGameEvent::ResetVariantState() {
    _checkPointToClaim.clear();
    _checkPointToClaimSet = false;
    for (WeeklyChallengeOfferButtonGeneral* b : _offerButtons) b->ResetData();
}

}  // namespace QVXGameEvent::WeeklyChallenge
