#include "game/level/content/NewPackController.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Text.h"
#include "game/analytics/TrackingManager.h"
#include "game/core/data/GameData.h"

namespace {
using engine::PlayerPrefs;

std::vector<std::pair<std::string, int>> MakePackTable() {
    std::vector<std::pair<std::string, int>> rows;
    for (int k = 0; k < 133; ++k)
        rows.emplace_back("Pack" + engine::Text::ToString(k + 1, "00"), 4);
    return rows;
}

int PackCount() { return static_cast<int>(NewPackController::PackDetails().size()); }

}  // namespace

const std::vector<std::pair<std::string, int>>& NewPackController::PackDetails() {
    static const auto rows = MakePackTable();
    return rows;
}

int NewPackController::LevelBeingPlayed() {
    if (std::optional<int> level = RunnerLevel()) return *level;
    return GameData::GetCurrentLevel();
}

int NewPackController::GetTotalPackUnlocked() { return PlayerPrefs::GetInt(totalPackUnlockKey, 0); }
void NewPackController::SetTotalPackUnlocked(int value) {
    PlayerPrefs::SetInt(totalPackUnlockKey, value);
}
int NewPackController::GetTotalObjectUnlocked() {
    return PlayerPrefs::GetInt(totalObjectUnlockKey, 0);
}
void NewPackController::SetTotalObjectUnlocked(int value) {
    PlayerPrefs::SetInt(totalObjectUnlockKey, value);
}
int NewPackController::GetLevelProgressUnlockPack() {
    return PlayerPrefs::GetInt(levelProgressToUnlockKey, 0);
}
void NewPackController::SetLevelProgressUnlockPack(int value) {
    PlayerPrefs::SetInt(levelProgressToUnlockKey, value);
}
void NewPackController::IncreaseLevelProgressUnlockPack() {
    SetLevelProgressUnlockPack(GetLevelProgressUnlockPack() + 1);
}
void NewPackController::ResetLevelProgressUnlockObject() { SetLevelProgressUnlockPack(0); }

int NewPackController::LevelsToUnlockNewObject() {
    // Stored values come from cloud pulls too; keep them inside the table's rows and a pack's
    // tile count so every state has a requirement.
    int a = std::clamp(GetTotalPackUnlocked(), 0, PackCount() - 1);
    if (a < 4) {
        static const int kWholePack[] = {2, 3, 5, 10};
        return kWholePack[a];
    }
    if (a <= 19) {
        int b = std::clamp(GetTotalObjectUnlocked(), 0,
                           PackDetails()[static_cast<size_t>(a)].second - 1);
        return b % 2 == 0 ? 2 : 3;
    }
    return 5;
}

bool NewPackController::HasObjectToUnlock() { return GetTotalPackUnlocked() < PackCount(); }

void NewPackController::IncreaseTotalObjectUnlocked() {
    ResetLevelProgressUnlockObject();
    int a = GetTotalPackUnlocked();
    int b = GetTotalObjectUnlocked();
    if (a < 0 || a >= PackCount()) {
        engine::Log::Error("NewPackController - no pack left to unlock: ", a);
        return;
    }
    engine::Log::Warning(engine::Text::Format("Pack {0} - Object: {1} has been unlock", a, b + 1));
    engine::Log::Warning(engine::Text::Format("packNames {0}", PackCount()));
    if (a < 4 || b + 1 >= PackDetails()[static_cast<size_t>(a)].second) {
        IncreaseTotalPackUnlocked();
        b = 0;
    } else {
        b = b + 1;
    }
    SetTotalObjectUnlocked(b);
}

void NewPackController::IncreaseTotalPackUnlocked() { UnlockPack(true); }

void NewPackController::IncreaseTotalObjectInPackUnlocked() { UnlockPack(false); }

void NewPackController::UnlockPack(bool storeLevel) {
    int a = GetTotalPackUnlocked();
    if (a < 0 || a >= PackCount()) {
        engine::Log::Error("NewPackController - no pack left to unlock: ", a);
        return;
    }
    if (storeLevel) OnPackUnlock(LevelBeingPlayed());
    const auto& row = PackDetails()[static_cast<size_t>(a)];
    engine::Log::Warning(engine::Text::Format(
        "{0} has been unlock", "(" + row.first + ", " + std::to_string(row.second) + ")"));
    SetTotalPackUnlocked(a + 1);
    if (!HasObjectToUnlock()) TrackingManager::TrackEvent("OutOfPack");
}

void NewPackController::OnPackUnlock(int level) {
    PlayerPrefs::SetInt(nearestLevelUnlockPackKey, level);
}

bool NewPackController::NeedPackObjectInLevel(int level) {
    return GetTotalObjectUnlocked() > 0 ||
           level - PlayerPrefs::GetInt(nearestLevelUnlockPackKey, -10) < 11;
}

bool NewPackController::HaveUnlockedPack(const std::string& packName) {
    const auto& rows = PackDetails();
    auto it =
        std::find_if(rows.begin(), rows.end(), [&](const auto& r) { return r.first == packName; });
    int position = it == rows.end() ? -1 : static_cast<int>(it - rows.begin());
    return position <= GetTotalPackUnlocked() - 1;
}

void NewPackController::DeleteDeviceData() {
    PlayerPrefs::DeleteKey(totalPackUnlockKey);
    PlayerPrefs::DeleteKey(totalObjectUnlockKey);
    PlayerPrefs::DeleteKey(levelProgressToUnlockKey);
}
