#include "game/analytics/TrackingHelper.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/web/Network.h"

namespace {

struct Sources {
    std::function<int()> level;
    std::function<int()> coins;
    std::function<int()> miniGameLevel;
};

Sources& S() {
    static Sources s;
    static bool registered = [] {
        engine::Engine::RegisterReset([] {
            S() = Sources{};
            TrackingHelper::ResetTrackingValues();
            TrackingHelper::GameScreenId = InGameScreenId::HomeScreen;
            TrackingHelper::CurrentGameMode = GameMode::Main;
        });
        return true;
    }();
    (void)registered;
    return s;
}

// Registers the reset before any test can change the fields.
[[maybe_unused]] const bool kRegistered = (S(), true);

}  // namespace

void TrackingHelper::ResetTrackingValues() {
    MiniLightingCount = 0;
    MiniClockCount = 0;
    ContinueTimeUpCount = 0;
    CachedPlacement.clear();
}

std::string TrackingHelper::GetGameModeValue() { return GetGameModeValue(CurrentGameMode); }

std::string TrackingHelper::GetGameModeValue(GameMode mode) {
    switch (mode) {
        case GameMode::MiniGame: return "minigame";
        case GameMode::VeradEvezu: return "bloom_merge";
        default: return "main";
    }
}

std::string TrackingHelper::GetGameScreenIDValue() {
    return GetGameScreenIDValue(static_cast<int>(GameScreenId));
}

std::string TrackingHelper::GetGameScreenIDValue(int screenId) {
    switch (screenId) {
        case 0: return "shop_screen";
        case 1: return "home_screen";
        case 2: return "main_gameplay";
        case 3: return "collection_screen";
        case 4: return "team_screen";
        case 5: return "leader_board_screen";
        default: return "home_screen";
    }
}

std::string TrackingHelper::GetInternetConnectionValue() {
    return engine::Network::Reachability() != engine::NetworkReachability::NotReachable ? "online"
                                                                                        : "offline";
}

std::string TrackingHelper::GetLevelDifficultyValue(int difficulty) {
    switch (difficulty) {
        case 2: return "super";
        case 1: return "hard";
        default: return "normal";
    }
}

void TrackingHelper::LogDebug() {
    engine::Log::Info("TrackingHelper - screen: ", GetGameScreenIDValue(),
                      ", mode: ", GetGameModeValue(), ", placement: ", CachedPlacement,
                      ", mini lighting: ", MiniLightingCount, ", mini clock: ", MiniClockCount,
                      ", time-up continues: ", ContinueTimeUpCount);
}

void TrackingHelper::ConnectPlayerValues(std::function<int()> currentLevel,
                                         std::function<int()> coinBalance) {
    S().level = std::move(currentLevel);
    S().coins = std::move(coinBalance);
}

void TrackingHelper::ConnectMiniGameLevel(std::function<int()> miniGameLevel) {
    S().miniGameLevel = std::move(miniGameLevel);
}

std::optional<int> TrackingHelper::CurrentLevel() {
    if (!S().level) return std::nullopt;
    return S().level();
}

std::optional<int> TrackingHelper::CoinBalance() {
    if (!S().coins) return std::nullopt;
    return S().coins();
}

int TrackingHelper::GetGameModeLevel() {
    if (CurrentGameMode == GameMode::MiniGame) {
        if (S().miniGameLevel) return S().miniGameLevel();
        engine::Log::Warning("TrackingHelper - mini-game level not connected yet, sending 0");
        return 0;
    }
    if (auto level = CurrentLevel()) return *level;
    engine::Log::Warning("TrackingHelper - player level not connected yet, sending 0");
    return 0;
}
