#include "game/level/content/MahjongMapSpawnObjectManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Bound.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Tweens.h"
#include "game/core/audio/AudioSystem.h"
#include "game/core/utils/Yielders.h"
#include "game/level/content/MahjongMapCreator.h"
#include "game/level/play/runner/GameManager.h"
#include "game/level/play/tiles/DragableObject.h"

int MahjongMapSpawnObjectManager::InitMapWithMetaData(const MapMetaData& metaData) {
    CheckBoardSizeIfNeeded();
    map = std::make_shared<std::vector<MahjongTileLogic>>(MahjongMapCreator::GetMaps(metaData));
    const int count = static_cast<int>(map->size());
    if (count % 3 != 0)
        engine::Log::Error(
            "MahjongMapSpawnObjectManager InitMapWithMetaData map.Count is not multiple of 3",
            count);
    engine::Log::Info("MahjongMapSpawnObjectManager InitMapWithMetaData triples ", count / 3);
    return count / 3;
}

engine::Routine MahjongMapSpawnObjectManager::PrepareForSpawn() {
    CheckBoardSizeIfNeeded();
    engine::Log::Info("MahjongMapSpawnObjectManager PrepareForSpawn");
    co_await engine::Wait::NextFrame();
}

void MahjongMapSpawnObjectManager::CheckBoardSizeIfNeeded() {
    if (_didCheckBoardSize) return;
    GameManager* runner = GameManager::Existing();
    if (!runner || !runner->GetTopBoundary() || !runner->GetBotBoundary() ||
        !runner->GetLeftBoundary() || !runner->GetRightBoundary()) {
        // Without the walls the built-in size stays; the next spawn tries again.
        engine::Log::Error(
            "MahjongMapSpawnObjectManager CheckCenterPointIfNeeded no level runner walls; board size ",
            _boardSize.x, ", ", _boardSize.y, " kept");
        return;
    }
    const engine::Transform& topT = *runner->GetTopBoundary();
    const engine::Transform& botT = *runner->GetBotBoundary();
    const engine::Transform& leftT = *runner->GetLeftBoundary();
    const engine::Transform& rightT = *runner->GetRightBoundary();
    const float bottom = botT.position().z + botT.lossyScale().z * 0.5f;
    const float top = topT.position().z - topT.lossyScale().z * 0.5f;
    const float left = leftT.position().x + leftT.lossyScale().x * 0.5f;
    const float right = rightT.position().x - rightT.lossyScale().x * 0.5f;
    _boardCenter.z = (bottom + top) * 0.5f;
    _didCheckBoardSize = true;
    _boardSize = {std::fabs(right - left) * 0.95f, std::fabs(top - bottom) * 0.95f};
    engine::Log::Info("MahjongMapSpawnObjectManager CheckCenterPointIfNeeded ", "bottom ", bottom,
                      " top ", top, " left ", left, " right ", right, " center z ", _boardCenter.z,
                      " size ", _boardSize.x, ", ", _boardSize.y);
}

std::vector<MahjongMapSpawnObjectManager::MahjongTileDetail>
MahjongMapSpawnObjectManager::GetRealPositionMaps(const std::vector<MahjongTileLogic>& tiles) {
    CheckBoardSizeIfNeeded();
    tempRatio = 1;
    std::vector<MahjongTileDetail> out;
    if (tiles.empty()) return out;

    float minX = tiles[0].X, maxX = tiles[0].X, minZ = tiles[0].Z, maxZ = tiles[0].Z;
    int minY = tiles[0].Y;
    for (const auto& t : tiles) {
        minX = std::min(minX, t.X);
        maxX = std::max(maxX, t.X);
        minZ = std::min(minZ, t.Z);
        maxZ = std::max(maxZ, t.Z);
        minY = std::min(minY, t.Y);
    }
    const float width = (std::fabs(maxX - minX) + 1) * _tileDistant.x;
    const float depth = (std::fabs(maxZ - minZ) + 1) * _tileDistant.z;
    engine::Log::Info("GetRealPositionMaps width ", width);
    if (width > _boardSize.x || depth > _boardSize.y) {
        if (_boardSize.x / width < 1) tempRatio = _boardSize.x / width;
        const float byDepth = _boardSize.y / depth;
        if (byDepth < 1 && byDepth < tempRatio) tempRatio = byDepth;
    }
    _boardCenter.y =
        static_cast<float>(static_cast<double>(_tileDistant.y) * 0.6 * tempRatio + _groundHeight);
    engine::Log::Info("GetRealPositionMaps tempRatio: ", tempRatio);

    const float cx = (maxX + minX) * 0.5f;
    const float cz = (minZ + maxZ) * 0.5f;
    out.reserve(tiles.size());
    for (const auto& t : tiles) {
        const engine::Vec3 pos{
            (t.X - cx) * _tileDistant.x * tempRatio + _boardCenter.x,
            static_cast<float>(t.Y - minY) * _tileDistant.y * tempRatio + _boardCenter.y,
            (t.Z - cz) * _tileDistant.z * tempRatio + _boardCenter.z};
        out.emplace_back(pos, 0.0f, true);
    }
    return out;
}

void MahjongMapSpawnObjectManager::PlayBrickSound() {
    const engine::DateTime now = engine::DateTime::Now();
    if ((now - _playSoundLastTime).TotalSeconds() <= 0.01) return;
    AudioSystem::playEffect(kBrickSound, 1);
    _playSoundLastTime = now;
}

engine::Routine MahjongMapSpawnObjectManager::ISpawnObjects(TileList tiles) {
    CheckBoardSizeIfNeeded();
    const std::vector<MahjongTileLogic> cells = map ? *map : std::vector<MahjongTileLogic>{};
    if (!map)
        engine::Log::Error(
            "MahjongMapSpawnObjectManager ISpawnObjects without cells; nothing placed");
    const std::vector<MahjongTileDetail> positions = GetRealPositionMaps(cells);
    engine::Log::Info("MahjongMapSpawnObjectManager ISpawnObjects ", tempRatio);

    const float base = _boardCenter.y * tempRatio + _groundHeight;
    float maxDelay = 0;
    const auto brickSound = engine::Bound(this, [this] { PlayBrickSound(); });
    const size_t n = std::min(tiles.size(), positions.size());
    for (size_t i = 0; i < n; ++i) {
        DragableObject* tile = tiles[i].get();
        if (!tile) continue;
        tile->InitStep2(positions[i].Position, tile->OriginRotate, nullptr, tempRatio);
        if (engine::Rigidbody* rb = tile->Rig())
            rb->SetConstraints(engine::RigidbodyConstraints::FreezeAll);
        engine::Transform& tr = tile->transform();
        const engine::Vec3 scale = tr.localScale();
        // Nearly nothing rather than nothing: the tile's box collider cannot be empty.
        tr.SetLocalScale(scale * 0.001f);
        const float delay = std::max(tr.position().y - base, 0.0f);
        maxDelay = std::max(maxDelay, delay);

        engine::Ref<DragableObject> ref(tile);
        engine::Tweens::DelayedCall(delay, [brickSound, ref, scale] {
            brickSound();
            DragableObject* t = ref.get();
            if (!t) return;
            engine::Tweens::ScaleTo(t->transform(), scale, 0.2f).Clock(engine::TweenClock::Real);
            if (engine::Rigidbody* rb = t->Rig())
                rb->SetConstraints(engine::RigidbodyConstraints::None);
        }).Clock(engine::TweenClock::Real);
    }
    map.reset();
    co_await Yielders::WaitForSeconds(maxDelay + 0.2f);
}
