#include "game/minigames/host/MiniGameType.h"

#include "engine/core/Log.h"

std::string MiniGameTypeExtensions::RemoteConfigKey(MiniGameType type) {
    switch (type) {
        case MiniGameType::FlowerSort: return "FlowerSort";
        case MiniGameType::Linking: return "Linking";
    }
    return "";
}

std::optional<MiniGameType> MiniGameTypeExtensions::TryToConvertMiniGameType(
    const std::string& fromRemoteKey) {
    if (fromRemoteKey.empty()) return std::nullopt;
    engine::Log::Info("TryToConvertMiniGameType: ", fromRemoteKey);
    for (MiniGameType type : AllMiniGames)
        if (RemoteConfigKey(type) == fromRemoteKey) return type;
    return std::nullopt;
}
