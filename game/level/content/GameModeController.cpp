#include "game/level/content/GameModeController.h"

#include "engine/core/Json.h"
#include "engine/core/Random.h"

GameModeController::MapMetaData GameModeController::GetMapMetatDataByLevel(int /*level*/) {
    return {};
}

void GameModeController::SetCurrentGameData(std::string text) {
    _currentGameData = engine::ParseUntrusted<nlohmann::ordered_json>(text);
}

bool GameModeController::HasSaveGame() {
    return IsSaveGameEnableOnThisMode() && GetSavedGameData() != nullptr;
}

std::optional<SavedLevelRecord> GameModeController::ReadSavedGame(std::string& wrong) {
    const nlohmann::ordered_json* stored = GetSavedGameData();
    if (!stored) {
        wrong = "none stored, or it does not parse";
        return std::nullopt;
    }
    return SavedLevelRecord::Read(*stored, wrong);
}

int GameModeController::FindRandomIndexHasFalseValue(const std::vector<bool>& flags,
                                                     int exception) {
    std::vector<int> candidates;
    for (int i = 0; i < static_cast<int>(flags.size()); ++i)
        if (!flags[static_cast<size_t>(i)] && i != exception) candidates.push_back(i);
    auto& rnd = engine::Random::Shared();
    if (!candidates.empty())
        return candidates[static_cast<size_t>(rnd.Range(0, 10000)) % candidates.size()];
    const int n = static_cast<int>(flags.size());
    if (n == 0) return -1;
    if (n == 1) return 0;
    int r;
    do {
        r = rnd.Range(0, 10000) % n;
    } while (r == exception);
    return r;
}
