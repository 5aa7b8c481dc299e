#include "game/level/content/SpawnObjectManager.h"

int SpawnObjectManager::InitMapWithMetaData(const MapMetaData& /*metaData*/) { return 0; }

engine::Routine SpawnObjectManager::PrepareForSpawn() { co_await engine::Wait::NextFrame(); }

engine::Routine SpawnObjectManager::ISpawnObjects(TileList /*tiles*/) {
    co_await engine::Wait::NextFrame();
}
