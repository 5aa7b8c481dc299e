#include "game/events/framework/GameEventManager.h"

#include "engine/core/Log.h"

void GameEventManager::OnPlayGame() {
    _restoredSinceLastSave = false;
    engine::Log::Info("GameEventManager - OnPlayGame: live events not built yet; no event told");
}

void GameEventManager::OnCompleteLevel() {
    engine::Log::Info("GameEventManager - OnCompleteLevel: live events not built yet; no event told");
}

void GameEventManager::OnLevelFail() {
    engine::Log::Info("GameEventManager - OnLevelFail: live events not built yet; no event told");
}

void GameEventManager::OnSaveCurrentGame() {
    _restoredSinceLastSave = false;
    engine::Log::Info("GameEventManager - OnSaveCurrentGame: live events not built yet; no event saved");
}

void GameEventManager::OnRestorePreviousGame() {
    if (_restoredSinceLastSave) return;
    _restoredSinceLastSave = true;
    engine::Log::Info("GameEventManager - OnRestorePreviousGame: live events not built yet; no event restored");
}

QVXGameEventBase* GameEventManager::GetGameEvent(const std::string& identity) {
    engine::Log::Info("GameEventManager - GetGameEvent(", identity, "): live events not built yet; none");
    return nullptr;
}

void GameEventManager::SendMessage(const std::string& function,
                                   const nlohmann::json& /*values*/) {
    engine::Log::Info("GameEventManager - SendMessage(", function, "): live events not built yet; not sent");
}
