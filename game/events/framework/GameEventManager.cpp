#include "game/events/framework/GameEventManager.h"

#include "engine/core/Log.h"

void GameEventManager::OnPlayGame() {
    engine::Log::Info("GameEventManager - OnPlayGame: live events not built yet; no event told");
}

QVXGameEventBase* GameEventManager::GetGameEvent(const std::string& identity) {
    engine::Log::Info("GameEventManager - GetGameEvent(", identity, "): live events not built yet; none");
    return nullptr;
}

void GameEventManager::SendMessage(const std::string& function,
                                   const nlohmann::json& /*values*/) {
    engine::Log::Info("GameEventManager - SendMessage(", function, "): live events not built yet; not sent");
}
