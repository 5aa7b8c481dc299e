#include "game/screens/modes/StateMiniGame.h"

#include <sstream>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/PerEngine.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Text.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "game/analytics/TrackingManager.h"
#include "game/core/audio/MusicManager.h"
#include "game/core/data/GameData.h"
#include "game/core/firebase/FirebaseRemoteConfigMgr.h"
#include "game/core/state/GameStateBackground.h"
#include "game/core/state/StateManager.h"
#include "game/core/ui/UiLayout.h"
#include "game/minigames/flower_sort/Mini02FlowerSortTemplate.h"
#include "game/minigames/host/MiniGameManager.h"
#include "game/minigames/host/YorpMiniGameUI.h"

namespace {

struct Rule {
    std::string _lastInitString;
    int _startAtLevel = -1;
    int _levelDistant = 0;
    int _rewardCoin = 0;
    std::vector<int> _miniGameListIndex;
    std::function<void()> CallBackAction;
    bool ActiveCloseButton = true;
};
Rule& R() { return engine::PerEngine<Rule>(); }

bool Ready(const Rule& r) {
    return r._startAtLevel >= 0 && r._levelDistant > 0 && !r._miniGameListIndex.empty();
}

std::string Joined(const std::vector<int>& list) {
    std::ostringstream out;
    for (size_t i = 0; i < list.size(); ++i) out << (i ? "," : "") << list[i];
    return out.str();
}

}  // namespace

bool StateMiniGame::IsMiniGameAvailable() {
    Rule& r = R();
    const std::string s = FirebaseRemoteConfigMgr::GetStringValue("MiniGame", "");
    if (s == r._lastInitString) return Ready(r);
    // A text is read once, also when it fails: the last good values stay in force.
    r._lastInitString = s;
    if (s.empty()) return false;
    const auto parts = engine::Text::Split(s, '|');
    int start = 0, distance = 0, coins = 0;
    if (parts.size() < 4 || !engine::Text::ParseInt(parts[0], start) ||
        !engine::Text::ParseInt(parts[1], distance) || !engine::Text::ParseInt(parts[2], coins)) {
        engine::Log::Error("MiniGame parse failed: ", s);
        return false;
    }
    std::vector<int> list;
    for (const auto& piece : engine::Text::Split(parts[3], ',')) {
        int index = 0;
        if (!engine::Text::ParseInt(piece, index)) {
            engine::Log::Error("MiniGame parse listIndex failed: ", parts[3]);
            return false;
        }
        list.push_back(index);
    }
    r._startAtLevel = start - 1;
    r._levelDistant = distance;
    r._rewardCoin = coins;
    r._miniGameListIndex = std::move(list);
    engine::Log::Info("MiniGame parse value: string: ", s, " => value: start: ", start,
                      ", distant: ", distance, ", coin: ", coins,
                      ", miniGameListIndex: ", Joined(r._miniGameListIndex));
    return Ready(r);
}

bool StateMiniGame::NeedToPlayMiniGameNow() {
    if (!IsMiniGameAvailable()) return false;
    const Rule& r = R();
    const int level = GameData::GetCurrentLevel();
    if (level == engine::PlayerPrefs::GetInt(_lastLevelMiniGamePlayedKey, -1)) return false;
    if (level < r._startAtLevel) return false;
    return (level - r._startAtLevel) % r._levelDistant == 0;
}

int StateMiniGame::GetMiniGameIndexWithCurrentLevel() {
    if (!NeedToPlayMiniGameNow()) return -1;
    const Rule& r = R();
    const int turn = (GameData::GetCurrentLevel() - r._startAtLevel) / r._levelDistant;
    return r._miniGameListIndex[turn % static_cast<int>(r._miniGameListIndex.size())];
}

int StateMiniGame::RewardCoin() { return R()._rewardCoin; }

void StateMiniGame::SetCallBackAction(std::function<void()> action) {
    R().CallBackAction = std::move(action);
}
void StateMiniGame::SetActiveCloseButton(bool on) { R().ActiveCloseButton = on; }
bool StateMiniGame::ActiveCloseButton() { return R().ActiveCloseButton; }

void StateMiniGame::Awake() {
    engine::Log::Info("IsMiniGameAvailable ", IsMiniGameAvailable() ? "True" : "False");
}

StateMiniGame* StateMiniGame::Create(engine::Transform* parent, int sortingOrder) {
    auto* popup = CreateScreen<StateMiniGame>("MiniGame", parent, sortingOrder);
    // The host's games fill the whole screen, under the shell's panels.
    engine::GameObject* host = engine::GameObject::CreateUI("MiniGameManager", &popup->transform());
    UiLayout::Stretch(*host);
    host->transform().SetSiblingIndex(0);
    auto* manager = host->AddComponent<MiniGames::MiniGameManager>();
    MiniGames::M02FS::Mini02FlowerSortTemplate::Register();
    manager->miniGamePaths = {{"FlowerSort", 2, MiniGames::M02FS::Mini02FlowerSortTemplate::kPath}};
    popup->miniGameManager = manager;
    popup->miniGameUI = YorpMiniGameUI::Create(popup->moveablePanel->transform());
    return popup;
}

void StateMiniGame::OnEnter(bool isAnim) {
    GameState::OnEnter(isAnim);
    MiniGames::MiniGameManager* host = miniGameManager.get();
    YorpMiniGameUI* shell = miniGameUI.get();
    if (host) host->SetMiniGameUI(shell);
    if (shell) shell->YorpDelegate = this;
    _miniGameIndexWithCurrentLevel = GetMiniGameIndexWithCurrentLevel();
    const int games = host ? static_cast<int>(host->miniGamePaths.size()) : 0;
    if (_miniGameIndexWithCurrentLevel < 0 || _miniGameIndexWithCurrentLevel >= games)
        _miniGameIndexWithCurrentLevel = 0;
    if (shell) shell->AskForPlayOnMiniGame(_miniGameIndexWithCurrentLevel, ActiveCloseButton());
    _previousGameMode = TrackingHelper::CurrentGameMode;
}

void StateMiniGame::IYorpMiniGameUI_Track(const std::string& eventName,
                                          const std::optional<sdk::AnalyticsParams>& parameters) {
    sdk::AnalyticsParams p;
    MiniGames::MiniGameManager* host = miniGameManager.get();
    if (host && _miniGameIndexWithCurrentLevel >= 0 &&
        _miniGameIndexWithCurrentLevel < static_cast<int>(host->miniGamePaths.size()))
        p["product_name"] =
            host->miniGamePaths[static_cast<size_t>(_miniGameIndexWithCurrentLevel)].GameName;
    if (parameters)
        for (const auto& [key, value] : *parameters) p.emplace(key, value);
    TrackingManager::TrackEvent(eventName, p);
}

void StateMiniGame::IYorpMiniGameUI_Play() {
    MiniGames::MiniGameManager* host = miniGameManager.get();
    if (!host) return;
    const int index = _miniGameIndexWithCurrentLevel;
    host->Load({{"game_index", std::to_string(index)},
                {"level", std::to_string(MiniGames::MiniGameManager::GetLevelOfMiniGame(index))},
                {"canvas_sort_order", std::to_string(miniGameCanvasSortOrder)}});
    TrackingHelper::GameScreenId = InGameScreenId::MainGameplay;
    TrackingHelper::CurrentGameMode = GameMode::MiniGame;
    if (!host->miniGame) {
        // No game came up (the host logged why): the offer ends as skipped rather than leaving
        // the player before an empty screen.
        IYorpMiniGameUI_CallBack(SkippedAtStart);
    }
}

void StateMiniGame::IYorpMiniGameUI_SetActiveBackground(bool isActive, float duration) {
    if (background) {
        if (isActive)
            background->FadeInAnimation(0, true);
        else
            background->FadeOutAnimation(0);
    }
    if (engine::ui::CanvasGroup* group = canvasGroup()) {
        // Without the background the popup's dim must not catch the taps meant for the game
        // (which keeps a group of its own).
        group->blocksRaycasts = isActive;
        engine::Tweens::Kill(group);
        engine::Tweens::To(
            group, [group] { return group->alpha; }, [group](float a) { group->alpha = a; },
            isActive ? 1.0f : 0.0f, duration)
            .Clock(engine::TweenClock::Real);
    }
}

void StateMiniGame::IYorpMiniGameUI_CallBack(int status) { CallBackFromMiniGameUI(status); }

void StateMiniGame::CallBackFromMiniGameUI(int status) {
    // Stored before the popup closes: its close runs the caller's next step, which asks
    // whether a mini-game is still due on this level.
    if (status == PlayedAndLeft) {
        const int index = _miniGameIndexWithCurrentLevel;
        MiniGames::MiniGameManager::SetLevelOfMiniGame(
            index, MiniGames::MiniGameManager::GetLevelOfMiniGame(index) + 1);
    }
    if (status == PlayedAndLeft || status == SkippedAtStart)
        engine::PlayerPrefs::SetInt(_lastLevelMiniGamePlayedKey, GameData::GetCurrentLevel());
    if (StateManager* sm = StateManager::I()) sm->ForceExitPopup(this);
}

void StateMiniGame::OnExit(bool isAnim) {
    GameState::OnExit(isAnim);
    Rule& r = R();
    if (r.CallBackAction) {
        auto action = std::move(r.CallBackAction);
        r.CallBackAction = nullptr;
        action();
    }
    r.ActiveCloseButton = true;
    StateManager* sm = StateManager::I();
    const bool atHome = sm && sm->CurrentStateName() == "Home";
    if (atHome) {
        MusicManager::playMusicAtHome();
        TrackingHelper::GameScreenId = InGameScreenId::HomeScreen;
    } else {
        MusicManager::playMusicAtGame();
        TrackingHelper::CurrentGameMode = _previousGameMode;
        TrackingHelper::GameScreenId = InGameScreenId::MainGameplay;
    }
}
