#include "game/screens/StateMiniGame.h"

#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/PerEngine.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Text.h"
#include "game/core/FirebaseRemoteConfigMgr.h"
#include "game/core/GameData.h"
#include "game/core/NotBuilt.h"
#include "game/core/StateManager.h"
#include "game/core/audio/MusicManager.h"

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
    PlaceholderPopup::Awake();
    engine::Log::Info("IsMiniGameAvailable ", IsMiniGameAvailable() ? "True" : "False");
}

void StateMiniGame::OnEnter(bool isAnim) {
    _miniGameIndexWithCurrentLevel = GetMiniGameIndexWithCurrentLevel();
    // An index outside the host's list of mini-games opens the first one. No host is built
    // yet, so its list is empty.
    const int hostGames = 0;
    if (_miniGameIndexWithCurrentLevel < 0 || _miniGameIndexWithCurrentLevel >= hostGames)
        _miniGameIndexWithCurrentLevel = 0;
    _previousGameMode = TrackingHelper::CurrentGameMode;
    NotBuilt(
        "StateMiniGame - the mini-game shell and host (YorpMiniGameUI, MiniGames::MiniGameManager)");
    // Without a shell to ask the player, the offer counts as skipped on this level.
    CallBackFromMiniGameUI(SkippedAtStart);
    PlaceholderPopup::OnEnter(isAnim);
}

void StateMiniGame::CallBackFromMiniGameUI(int status) {
    if (status == PlayedAndLeft)
        NotBuilt("StateMiniGame - MiniGameManager stored level of the mini-game");
    if (status == PlayedAndLeft || status == SkippedAtStart)
        engine::PlayerPrefs::SetInt(_lastLevelMiniGamePlayedKey, GameData::GetCurrentLevel());
}

void StateMiniGame::OnExit(bool isAnim) {
    PlaceholderPopup::OnExit(isAnim);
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
