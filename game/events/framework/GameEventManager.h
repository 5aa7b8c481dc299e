#pragma once
// The live-event hub: the game tells every live event about its levels through these hooks.
// The live-event framework is not built yet: each hook says so in the log and does what the
// game sees with no event running (nothing happens, no event is found).
#include <string>

#include <nlohmann/json.hpp>

#include "game/core/Singleton.h"

class QVXGameEventBase;

namespace GameEventConstant {
inline constexpr const char* WEEKLY_CHALLENGE = "WeeklyChallenge";
inline constexpr const char* BUTTERFLY_CHALLENGE = "ButterflyChallenge";
inline constexpr const char* MISSION_PASS = "MissionPass";
}  // namespace GameEventConstant

namespace GameEventFunction::WeeklyChallenge {
inline constexpr const char* OnMatch = "OnMatch";
}

class GameEventManager : public AFramework::SingletonMono<GameEventManager> {
public:
    // A level starts.
    void OnPlayGame();
    // A level was won (after the level count went up).
    void OnCompleteLevel();
    // A level was lost or restarted.
    void OnLevelFail();
    // The level in progress is being saved: every event saves its own level state.
    void OnSaveCurrentGame();
    // A saved level is being restored: every event restores its own level state. Runs once per
    // restore: the home screen and the level runner both ask, the second ask is dropped until
    // the next save or level start.
    void OnRestorePreviousGame();
    // The running event with that identity; none while no event runs.
    QVXGameEventBase* GetGameEvent(const std::string& identity);
    // Sends `function` with its values to the running events.
    void SendMessage(const std::string& function, const nlohmann::json& values);

private:
    bool _restoredSinceLastSave = false;
};
