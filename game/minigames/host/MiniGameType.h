#pragma once
// The mini-games the game can host, by the names the remote configuration gives them.
#include <array>
#include <optional>
#include <string>

enum class MiniGameType { FlowerSort = 0, Linking = 1 };

struct MiniGameTypeExtensions {
    static constexpr std::array<MiniGameType, 2> AllMiniGames = {MiniGameType::FlowerSort,
                                                                 MiniGameType::Linking};
    // "FlowerSort", "Linking"; the empty text for a value outside the enumeration.
    static std::string RemoteConfigKey(MiniGameType type);
    // The first of AllMiniGames whose key equals the text exactly (case counts); none for an
    // empty text or a text that names no game.
    static std::optional<MiniGameType> TryToConvertMiniGameType(const std::string& fromRemoteKey);
};
