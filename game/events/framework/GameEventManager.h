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
    // The running event with that identity; none while no event runs.
    QVXGameEventBase* GetGameEvent(const std::string& identity);
    // Sends `function` with its values to the running events.
    void SendMessage(const std::string& function, const nlohmann::json& values);
};
