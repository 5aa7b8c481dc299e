#pragma once
// The mini-games the game can host, by the names the remote configuration gives them.
#include <optional>
#include <string>

enum class MiniGameType { FlowerSort = 0, Linking = 1 };

struct MiniGameTypeExtensions {
    static std::string RemoteConfigKey(MiniGameType type) {
        return type == MiniGameType::FlowerSort ? "FlowerSort" : "Linking";
    }
    static std::optional<MiniGameType> TryToConvertMiniGameType(const std::string& text) {
        for (MiniGameType t : {MiniGameType::FlowerSort, MiniGameType::Linking})
            if (RemoteConfigKey(t) == text) return t;
        return std::nullopt;
    }
};
