#include "game/level/play/GameManager.h"

#include <algorithm>
#include <tuple>

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/GameData.h"
#include "game/level/content/MainGameModeController.h"
#include "game/level/content/ObjectLoader.h"
#include "game/level/play/runner/GameManager.h"
#include "game/level/play/tiles/DragableObject.h"

GameManagerBoard* GameManagerBoard::Existing() {
    if (IsInstanceValid()) return I();
    GameManagerBoard* found = engine::FindObjectOfType<GameManagerBoard>();
    if (found) SetInstance(found);
    return found;
}

void GameManagerBoard::Awake() {
    if (!_currentGameModeController) _currentGameModeController = _defaultGameModeController;
}

bool GameManagerBoard::IsMainGameModeController() const {
    return dynamic_cast<MainGameModeController*>(_currentGameModeController.get()) != nullptr;
}

void GameManagerBoard::Shuffle(TileList& tiles) {
    const size_t third = tiles.size() / 3;
    const size_t cuts[] = {0, third, 2 * third, tiles.size()};
    for (int part = 0; part < 3; ++part) {
        TileList piece(tiles.begin() + static_cast<std::ptrdiff_t>(cuts[part]),
                       tiles.begin() + static_cast<std::ptrdiff_t>(cuts[part + 1]));
        ExtensionMethods::Shuffle(piece);
        std::copy(piece.begin(), piece.end(), tiles.begin() + static_cast<std::ptrdiff_t>(cuts[part]));
    }
}

engine::Routine GameManagerBoard::SpawnDragableObject(int objectCount) {
    co_await engine::Wait::Seconds(0.1);
    ::GameModeController* mode = _currentGameModeController.get();
    if (!mode) {
        engine::Log::Error("GameManager - no game mode; no board spawned");
        co_return;
    }
    const int level = GameData::GetCurrentLevel();
    engine::Ref<SpawnObjectManager> spawner = mode->SpawnObjectManager;
    if (spawner) {
        const int described = spawner->InitMapWithMetaData(mode->GetMapMetatDataByLevel(level));
        if (described >= 1) objectCount = described;
        co_await spawner->PrepareForSpawn();
    } else {
        engine::Log::Error("GameManager - the game mode has no spawner; tiles stay off the board");
    }

    _tiles = mode->SpawnAllObjects(objectCount);
    Shuffle(_tiles);
    pairCount = static_cast<int>(_tiles.size()) / 3;
    if (GameManager* runner = GameManager::Existing()) runner->dragableObjects = _tiles;

    co_await mode->SetupExtraObjects(_tiles);
    co_await mode->SetupGameEventObjects(_tiles);

    if (IsMainGameModeController())
        engine::Log::Info("GameManager - mini-booster tiles not built yet; none added");

    TileList placed = _tiles;
    const auto& [wcCount, wcTemplate] = mode->RequiredWCObjects;
    if (wcCount > 0 && wcTemplate) {
        auto& rnd = engine::Random::Shared();
        for (int i = 0; i < wcCount; ++i) {
            engine::GameObject* go = GPoolManager::I()->Spawn(wcTemplate);
            DragableObject* tile = go ? go->GetComponent<DragableObject>() : nullptr;
            if (!tile) {
                engine::Log::Error("GameManager - weekly-challenge template gave no tile");
                continue;
            }
            const int last = std::max(static_cast<int>(placed.size()) - 1, 1);
            placed.insert(placed.begin() + rnd.Range(0, last), engine::Ref<DragableObject>(tile));
        }
    }
    const auto& [bcCount, bcTemplate, bcNextAppear] = mode->RequiredBCObjects;
    if (bcCount > 0 && bcTemplate)
        engine::Log::Info("GameManager - butterfly logic not built yet; ", bcCount,
                          " butterflies (next after ", bcNextAppear, ") not handed over");

    if (spawner) co_await spawner->ISpawnObjects(placed);
    ObjectLoader::ReleaseObjectTemplate();
}
