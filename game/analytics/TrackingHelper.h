#pragma once
// Shared analytics state of the running level and screen, and the texts it is sent as.
// The player's level and coin balance come from the player data store, which connects itself
// with ConnectPlayerValues; until then the values are unknown and left out of the events.
#include <functional>
#include <optional>
#include <string>

// The screen the player is on, sent as the placement.
enum class InGameScreenId {
    ShopScreen = 0,
    HomeScreen = 1,
    MainGameplay = 2,
    CollectionScreen = 3,
    TeamScreen = 4,
    LeaderboardScreen = 5,
};

enum class GameMode {
    Main = 0,
    VeradEvezu = 1,
    MiniGame = 2,
};

class TrackingHelper {
public:
    static inline int MiniLightingCount = 0;
    static inline int MiniClockCount = 0;
    static inline std::string CachedPlacement;
    static inline int ContinueTimeUpCount = 0;
    static inline InGameScreenId GameScreenId = InGameScreenId::HomeScreen;
    static inline GameMode CurrentGameMode = GameMode::Main;

    static void ResetTrackingValues();

    // "main", "bloom_merge" or "minigame".
    static std::string GetGameModeValue();
    static std::string GetGameModeValue(GameMode mode);
    static std::string GetGameScreenIDValue();
    static std::string GetGameScreenIDValue(int screenId);
    // "online" while the device reports a connection, else "offline".
    static std::string GetInternetConnectionValue();
    // Level difficulty as stored (Normal 0, Hard 1, Super 2): "normal", "hard", "super".
    static std::string GetLevelDifficultyValue(int difficulty);

    // Logs the tracking state (a development aid).
    static void LogDebug();

    // Sources of the player's values, installed by their owners: the tile game's level being
    // played (1-based), the coin balance, and the mini-game's level.
    static void ConnectPlayerValues(std::function<int()> currentLevel,
                                    std::function<int()> coinBalance);
    static void ConnectMiniGameLevel(std::function<int()> miniGameLevel);
    static std::optional<int> CurrentLevel();
    static std::optional<int> CoinBalance();
    // The level of the mode in force: the mini-game's level in the mini-game mode, else the tile
    // game's; 0 when its source is not connected.
    static int GetGameModeLevel();
};
