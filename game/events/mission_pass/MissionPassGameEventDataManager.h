#pragma once
// The mission pass's stored data. Only the configuration is here so far: the event framework
// that loads it from the remote schedule is not built yet, so there is none until one is set.
#include <optional>

#include "game/core/Singleton.h"
#include "game/events/mission_pass/MissionPassEventConfig.h"

class MissionPassGameEventDataManager
    : public AFramework::Singleton<MissionPassGameEventDataManager> {
public:
    // The loaded configuration, or null (logged) while there is none.
    const MissionPassEventConfig* EventConfig() const;
    void SetEventConfig(std::optional<MissionPassEventConfig> config) {
        _config = std::move(config);
    }

private:
    std::optional<MissionPassEventConfig> _config;
};
