#include "game/events/mission_pass/MissionPassGameEventDataManager.h"

#include "engine/core/Log.h"

const MissionPassEventConfig* MissionPassGameEventDataManager::EventConfig() const {
    if (!_config) {
        engine::Log::Info("MissionPass - configuration loading is not built yet: no configuration");
        return nullptr;
    }
    return &*_config;
}
