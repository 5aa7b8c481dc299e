// The layered-board spawner on the game scene: board measure, fit ratio, reveal by layer.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "game/level/content/MahjongMapSpawnObjectManager.h"
#include "game/level/play/runner/GameManager.h"
#include "game/level/play/tiles/DragableObject.h"
#include "support/level/GameSceneFixture.h"

namespace {

using Spawner = MahjongMapSpawnObjectManager;

engine::Routine RunSpawn(Spawner* spawner, Spawner::TileList tiles, bool* done) {
    co_await spawner->ISpawnObjects(tiles);
    *done = true;
}

class MahjongSpawnerTest : public testing_support::GameSceneFixture {
protected:
    void SetUp() override {
        GameSceneFixture::SetUp();
        // Walls with inner faces at z -5.5 / 5.5 and x -4.5 / 4.5.
        Place(walls[0], {0, 0, 6}, {10, 1, 1});
        Place(walls[1], {0, 0, -6}, {10, 1, 1});
        Place(walls[2], {-5, 0, 0}, {1, 1, 12});
        Place(walls[3], {5, 0, 0}, {1, 1, 12});
        spawner =
            engine::GameObject::Create("MahjongMapSpawnObjectManager")->AddComponent<Spawner>();
    }
    static void Place(engine::GameObject* wall, engine::Vec3 pos, engine::Vec3 scale) {
        wall->transform().SetPosition(pos);
        wall->transform().SetLocalScale(scale);
    }
    Spawner::TileList Tiles(int n) {
        Spawner::TileList out;
        for (int i = 0; i < n; ++i)
            out.emplace_back(SpawnTile("Pack01", "t" + std::to_string(i / 3), {0, 30, 0}));
        return out;
    }
    Spawner* spawner = nullptr;
};

TEST_F(MahjongSpawnerTest, DefaultShapeMeasuresTheBoardAndKeepsFullSize) {
    EXPECT_EQ(spawner->InitMapWithMetaData({}), 49);
    EXPECT_TRUE(spawner->_didCheckBoardSize);
    EXPECT_NEAR(spawner->_boardSize.x, 9 * 0.95f, 1e-4f);
    EXPECT_NEAR(spawner->_boardSize.y, 11 * 0.95f, 1e-4f);
    EXPECT_NEAR(spawner->_boardCenter.z, 0, 1e-5f);

    const auto positions = spawner->GetRealPositionMaps(*spawner->map);
    EXPECT_FLOAT_EQ(spawner->tempRatio, 1);
    ASSERT_EQ(positions.size(), 147u);
    EXPECT_TRUE(Logged("GetRealPositionMaps width 6.52723"));
    // Bottom layer 0.6 of a layer step above the floor, centred on the board.
    EXPECT_NEAR(positions[0].Position.y, 0.2612384f, 1e-6f);
    EXPECT_NEAR(positions[0].Position.x, -2.5f * 1.0878712f, 1e-5f);
    EXPECT_NEAR(positions[0].Position.z, -3 * 1.2891985f, 1e-5f);
    EXPECT_NEAR(positions.back().Position.y, 0.2612384f + 5 * 0.352064f, 1e-5f);
    // Walls that move later are not seen.
    walls[3]->transform().SetPosition({2, 0, 0});
    spawner->InitMapWithMetaData({});
    EXPECT_NEAR(spawner->_boardSize.x, 9 * 0.95f, 1e-4f);
}

TEST_F(MahjongSpawnerTest, ShapesThatDoNotFitShrinkByOneFactor) {
    spawner->CheckBoardSizeIfNeeded();
    spawner->_boardSize = {7.5f, 10.7f};
    struct Case {
        const char* name;
        Spawner::MapMetaData meta;
        float ratio;
    };
    const Case cases[] = {
        {"8 columns on 7.5",
         {{"type", "rectangle"}, {"layer", 1}, {"row", 3}, {"column", 8}},
         7.5f / 8.7029696f},
        {"too deep only",
         {{"type", "rectangle"}, {"layer", 1}, {"row", 9}, {"column", 3}},
         10.7f / (9 * 1.2891985f)},
        {"fits: never enlarged",
         {{"type", "rectangle"}, {"layer", 1}, {"row", 3}, {"column", 3}},
         1},
    };
    for (const auto& c : cases) {
        spawner->InitMapWithMetaData(c.meta);
        const auto positions = spawner->GetRealPositionMaps(*spawner->map);
        EXPECT_NEAR(spawner->tempRatio, c.ratio, 1e-6f) << c.name;
        // Spacing shrinks with the ratio.
        EXPECT_NEAR(positions[1].Position.x - positions[0].Position.x, 1.0878712f * c.ratio, 1e-5f)
            << c.name;
    }
    // A shape whose lowest layer index is above 0 still lies on the floor level.
    const std::vector<Spawner::MahjongTileLogic> raised{{0, 2, 0, 0, true}, {1, 3, 0, 0, true}};
    const auto lifted = spawner->GetRealPositionMaps(raised);
    EXPECT_NEAR(lifted[0].Position.y, 0.2612384f, 1e-6f);
}

TEST_F(MahjongSpawnerTest, ShapeOffAMultipleOfThreeIsLoggedAndTruncated) {
    EXPECT_EQ(spawner->InitMapWithMetaData(
                  {{"type", "rectangle"}, {"layer", 2}, {"row", 1}, {"column", 1}}),
              0);
    EXPECT_TRUE(
        Logged("MahjongMapSpawnObjectManager InitMapWithMetaData map.Count is not multiple of 32"));
    ClearLog();
    EXPECT_EQ(spawner->InitMapWithMetaData({{"type", "pyramid1"}, {"layer", 1}}), 0);
    EXPECT_FALSE(Logged("not multiple of 3"));
}

TEST_F(MahjongSpawnerTest, TilesAppearLayerByLayerFromTheBottom) {
    ASSERT_EQ(spawner->InitMapWithMetaData({}), 49);
    auto tiles = Tiles(148);  // one more than cells: the last stays untouched
    const engine::Vec3 untouchedScale = tiles.back()->transform().localScale();
    bool done = false;
    spawner->StartRoutine(RunSpawn(spawner, tiles, &done));
    EXPECT_EQ(spawner->map, nullptr);

    // Cell order is layer order: 42, 35, 28, 21, 14, 7 cells.
    const int firstOfLayer[6] = {0, 42, 77, 105, 126, 140};
    const float revealAt[6] = {0, 0.302064f, 0.654128f, 1.006192f, 1.358256f, 1.71032f};
    // A tile waits at a thousandth of its size (its collider cannot be empty).
    auto grown = [&](int layer) {
        const DragableObject& t = *tiles[static_cast<size_t>(firstOfLayer[layer])];
        return t.transform().localScale().x > 0.01f * t.BoardScale().x;
    };
    for (int layer = 0; layer < 6; ++layer) EXPECT_FALSE(grown(layer)) << layer;
    const auto rb = tiles[60]->Rig();
    ASSERT_NE(rb, nullptr);
    EXPECT_EQ(rb->constraints(), engine::RigidbodyConstraints::FreezeAll);

    double elapsed = 0;
    // Whole frames, so the checks fall on known instants.
    auto stepTo = [&](double t) {
        while (elapsed + frameTime <= t) {
            Step();
            elapsed += frameTime;
        }
    };
    for (int layer = 1; layer < 6; ++layer) {
        stepTo(revealAt[layer] - 0.04);
        EXPECT_TRUE(grown(layer - 1)) << layer - 1;
        EXPECT_FALSE(grown(layer)) << layer;
    }
    stepTo(revealAt[5] + 0.04);
    EXPECT_TRUE(grown(5));
    EXPECT_EQ(rb->constraints(), engine::RigidbodyConstraints::None);
    stepTo(1.91032 - 0.04);
    EXPECT_FALSE(done);
    stepTo(1.91032 + 0.04);
    EXPECT_TRUE(done);
    // Grown back to the board scale of a ratio of 1.
    EXPECT_NEAR(tiles[0]->transform().localScale().x, tiles[0]->BoardScale().x, 1e-4f);
    EXPECT_EQ(tiles.back()->transform().localScale().x, untouchedScale.x);
    EXPECT_EQ(tiles.back()->TempRatio(), 1);
}

}  // namespace
