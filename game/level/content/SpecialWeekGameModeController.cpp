#include "game/level/content/SpecialWeekGameModeController.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "game/analytics/TrackingHelper.h"
#include "game/analytics/TrackingManager.h"
#include "game/core/data/GameData.h"
#include "game/core/data/Limits.h"
#include "game/core/pool/GPoolManager.h"
#include "game/core/state/StateManager.h"
#include "game/events/tournament/SpecialWeekManager.h"
#include "game/events/tournament/SpecialWeekTypeExtensions.h"
#include "game/events/tournament/SpecialWeekUserData.h"
#include "game/level/content/ObjectData.h"
#include "game/level/content/ObjectLoader.h"
#include "game/level/play/boosters/BoosterTypeExtensions.h"
#include "game/level/play/runner/GameManager.h"
#include "game/level/play/tiles/ClockController.h"
#include "game/level/play/tiles/DragableObject.h"

namespace {

// The remaining time of the level clock; 0 without a runner or a clock.
float ClockRemainTime() {
    GameManager* runner = GameManager::Existing();
    if (!runner || !runner->Clock().GetClockController()) return 0;
    return runner->Clock().GetClockController()->RemainTime();
}

SpecialWeekUserData* UserData() {
    SpecialWeekUserData* record = SpecialWeekUserData::Instance().get();
    if (!record)
        engine::Log::Error("SpecialWeekGameModeController - no special-week progress record");
    return record;
}

int ProgressLevel() {
    SpecialWeekUserData* record = UserData();
    return record ? record->CurrentProgressLevel : 0;
}

}  // namespace

SpecialWeekType SpecialWeekGameModeController::RunningType() {
    SpecialWeekManager* manager = SpecialWeekManager::instance();
    if (!manager || !manager->_masterData) return SpecialWeekType::Unknow;
    return manager->_masterData->SpecialWeekType();
}

// ---- the pack and the tiles ----

void SpecialWeekGameModeController::RefreshWithNewSpecialWeekEvent() {
    _specialWeekPackIndex = -1;
    SpecialWeekManager* manager = SpecialWeekManager::instance();
    if (!manager) {
        engine::Log::Error("SpecialWeekGameModeController:SpecialWeekManager not found");
        return;
    }
    if (!manager->_masterData) {
        engine::Log::Error("SpecialWeekGameModeController: MasterData(in SpecialWeekManager) null");
        return;
    }
    ObjectLoader* loader = ObjectLoader::instance();
    if (!loader) {
        engine::Log::Error("SpecialWeekGameModeController:ObjectLoader not found");
        return;
    }
    const auto& packs = loader->SpecialWeekPack().Packs();
    if (packs.empty()) {
        engine::Log::Error(
            "SpecialWeekGameModeController: SpecialWeekPack(in ObjectLoader) isEmpty");
        return;
    }
    const SpecialWeekType type = manager->_masterData->SpecialWeekType();
    for (size_t i = 0; i < packs.size(); ++i) {
        if (!packs[i].packName.empty() &&
            SpecialWeekTypeExtensions::Convert(packs[i].packName) == type) {
            _specialWeekPackIndex = static_cast<int>(i);
            return;
        }
    }
    engine::Log::Error("SpecialWeekGameModeController: PackData ",
                       SpecialWeekTypeExtensions::OriginName(type), "in ObjectLoader not found");
    _specialWeekPackIndex = 0;
}

DragableObject* SpecialWeekGameModeController::PrivateSpawn(int index, int cloneIndex) {
    if (_specialWeekPackIndex < 0) RefreshWithNewSpecialWeekEvent();
    ObjectLoader* loader = ObjectLoader::instance();
    if (_specialWeekPackIndex < 0 || !loader) {
        engine::Log::Error("RefreshWithNewSpecialWeekEvent failed");
        return nullptr;
    }
    const auto& packs = loader->SpecialWeekPack().Packs();
    if (_specialWeekPackIndex >= static_cast<int>(packs.size())) {
        engine::Log::Error("RefreshWithNewSpecialWeekEvent failed");
        return nullptr;
    }
    const Pack& pack = packs[static_cast<size_t>(_specialWeekPackIndex)];
    const int n = static_cast<int>(pack.objectList.size());
    if (n == 0) {
        // A pack with no templates cannot make a tile (the modulo below would divide by zero).
        engine::Log::Error("SpecialWeekGameModeController: pack ", pack.packName,
                           " has no templates");
        return nullptr;
    }
    SpecialWeekUserData* record = UserData();
    const int start = record ? record->StartObjectIndex : 0;
    int j = (index + start) % n;
    if (j < 0) j += n;
    const engine::Prefab& templ = pack.objectList[static_cast<size_t>(j)];

    auto data = std::make_shared<DataTable::ObjectData>();
    data->PackID = pack.packName;
    data->ID = templ.name();

    // The pool tells templates apart by identity: a non-owning handle on the loader's own
    // template keeps one pool per template across spawns.
    std::shared_ptr<engine::Prefab> handle(std::shared_ptr<engine::Prefab>{},
                                           const_cast<engine::Prefab*>(&templ));
    engine::GameObject* go = GPoolManager::I()->Spawn(handle);
    if (!go) {
        engine::Log::Error("SpecialWeekGameModeController - template ", templ.name(),
                           " gave no object");
        return nullptr;
    }
    DragableObject* tile = DragableObject::OfSpawned(*go);
    tile->ObjectData = data;
    tile->InitStep1(j, cloneIndex);
    return tile;
}

GameModeController::TileList SpecialWeekGameModeController::SpawnAllObjects(int count) {
    TileList tiles;
    const int level = 0;  // ignored: the share follows the current special-week game
    const float share = GetPercentageOfSameObjectTypeByLevel(level);
    auto& rnd = engine::Random::Shared();
    int i = 0;
    for (int t = 0; t < count; ++t) {
        for (int k = 0; k < 3; ++k) {
            DragableObject* tile = PrivateSpawn(i, 3 * t + k);
            if (!tile) return tiles;  // no pack: the board stays as far as it got
            tiles.emplace_back(tile);
        }
        if (rnd.Value() >= share) ++i;
    }
    return tiles;
}

engine::Routine SpecialWeekGameModeController::SetupExtraObjects(TileList /*tiles*/) {
    AllExtraObjectTypesInThisGame = {};
    co_await engine::Wait::NextFrame();
}

engine::Routine SpecialWeekGameModeController::SetupGameEventObjects(TileList /*tiles*/) {
    RequiredWCTutorial = {false, {}};
    RequiredWCObjects = {0, nullptr};
    co_await engine::Wait::NextFrame();
}

// ---- the game's numbers ----

GameModeController::MapMetaData SpecialWeekGameModeController::GetMapMetatDataByLevel(
    int /*level*/) {
    SpecialWeekManager* manager = SpecialWeekManager::instance();
    if (!manager) {
        engine::Log::Error("SpecialWeekGameModeController:SpecialWeekManager not found");
        return {};
    }
    return manager->GetMapByCurrentLevel();
}

int SpecialWeekGameModeController::GetObjectCountByLevel(int /*level*/) {
    SpecialWeekManager* manager = SpecialWeekManager::instance();
    if (!manager) {
        engine::Log::Error("SpecialWeekGameModeController:SpecialWeekManager not found");
        return 10;
    }
    const int count = manager->GetObjectCountByCurrentLevel();
    if (!Limits::TileCountFits(count)) {
        engine::Log::Error("SpecialWeekGameModeController - a count of ", count,
                           " tiles is refused");
        return 10;  // the count of a missing manager
    }
    return count;
}

float SpecialWeekGameModeController::GetTimeByLevel(int /*level*/) {
    SpecialWeekManager* manager = SpecialWeekManager::instance();
    if (!manager) {
        engine::Log::Error("SpecialWeekGameModeController:SpecialWeekManager not found");
        return 600;
    }
    return manager->GetTimeByCurrentLevel();
}

std::vector<std::pair<ExtraObjectType, float>>
SpecialWeekGameModeController::GetExtraObjectTypeByLevel(int) {
    return {};
}

void SpecialWeekGameModeController::IncreaseStartIndex(int amount) {
    if (SpecialWeekUserData* record = UserData()) record->IncreaseStartObjectIndex(amount);
}

float SpecialWeekGameModeController::GetPercentageOfSameObjectTypeByLevel(int /*level*/) {
    SpecialWeekUserData* record = UserData();
    const int main = record ? record->CurrentLevel().first : 0;
    switch (main) {
        case 0:
        case 1: return 0.1f;
        case 2:
        case 3: return 0.15f;
        default: return 0.2f;
    }
}

// ---- analytics ----

void SpecialWeekGameModeController::TrackLevelStart(std::string reason) {
    TrackingManager::TrackLevelStart(
        SpecialWeekTypeExtensions::OriginName(RunningType()), ProgressLevel() + 1, reason,
        TrackingHelper::GetGameScreenIDValue(), static_cast<int>(GetTimeByLevel(0)),
        GetObjectCountByLevel(0), TrackingHelper::GetInternetConnectionValue(), "normal", 0);
    TrackingHelper::CachedPlacement = reason;
}

void SpecialWeekGameModeController::TrackLevelEnd(bool success, std::string reason) {
    const int p = ProgressLevel();
    const float remainTime = ClockRemainTime();
    const int remaining = static_cast<int>(std::floor(remainTime));
    // As the main mode counts it: the time less the whole seconds left.
    const int playing =
        p == 0 ? 60 : static_cast<int>(GetTimeByLevel(0) - static_cast<float>(remaining));
    TrackingManager::TrackLevelEnd(SpecialWeekTypeExtensions::OriginName(RunningType()), p + 1,
                                   success, reason, playing, remaining, 0, 0,
                                   TrackingHelper::GetGameScreenIDValue(),
                                   TrackingHelper::GetInternetConnectionValue(), "normal", 0, 0);
    TrackingHelper::ResetTrackingValues();
}

void SpecialWeekGameModeController::TrackLevelFail(std::string /*reason*/) {}

void SpecialWeekGameModeController::TrackLevelContinue(std::string /*reason*/) {}

// ---- the end of a game ----

void SpecialWeekGameModeController::OnClear() {
    IncreaseStartIndex(static_cast<int>(static_cast<float>(GetObjectCountByLevel(0)) * 0.75f));
    if (SpecialWeekUserData* record = UserData()) record->IncreaseLevel();
}

void SpecialWeekGameModeController::OnEnterClearState(StateClear* stateClear) {
    ClearScreenEntered(stateClear, RunningType());
}

void SpecialWeekGameModeController::DecideWhereToGoAfterClockAddStar() {
    StateManager::I()->LoadPopup("Clear");
}

void SpecialWeekGameModeController::StateClearOnNextButtonClicked() {
    SpecialWeekUserData* record = UserData();
    const int sub = record ? record->CurrentLevel().second : 0;
    SpecialWeekManager* manager = SpecialWeekManager::instance();
    const bool open = manager && manager->_masterData && manager->_masterData->IsOpening();
    if (!open || sub == 0 || !manager->IsNextLevelUnlocked()) {
        StateManager::I()->ExitPopUp();
        if (manager) manager->ForceShowInNextTurn();
        engine::Tweens::DelayedCall(0, [] {
            StateManager::I()->LoadState("Home", true);
            if (GameManager* runner = GameManager::Existing()) runner->OnGobackHome();
        }).Clock(engine::TweenClock::Real);
        return;
    }
    StateManager::I()->ExitPopUp();
    if (GameData::GetCurrentLevel() + 1 >=
        BoosterTypeExtensions::RequiredLevel(BoosterType::Thunder)) {
        StateManager::I()->LoadPopup("StateBoosterSelect");
    } else if (GameManager* runner = GameManager::Existing()) {
        runner->StartNewGameWithoutPreBoosterPopup();
    } else {
        engine::Log::Error(
            "SpecialWeekGameModeController - no level runner; the next game does not start");
    }
}

// ---- the in-level screen ----

std::shared_ptr<engine::Sprite> SpecialWeekGameModeController::GetGameStateBackgroundSprite() {
    SpecialWeekManager* manager = SpecialWeekManager::instance();
    return manager ? manager->BackgroundSprite() : nullptr;
}

std::string SpecialWeekGameModeController::GetLevelString(int /*level*/) {
    SpecialWeekUserData* record = UserData();
    return std::to_string((record ? record->CurrentLevel().second : 0) + 1);
}

std::string SpecialWeekGameModeController::GetLevelTitleString(int /*level*/) {
    return SpecialWeekTypeExtensions::DisplayName(RunningType());
}
