// The piles spawner's pushes and pour, the runner's board spawn, the ground plane and holder.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "ModeFixture.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/data/GameData.h"
#include "game/level/content/BoxManager.h"
#include "game/level/content/PilesSpawnObjectManager.h"
#include "game/level/content/PlaneManager.h"
#include "game/level/play/tiles/DragableObject.h"
#include "support/level/RunnerProbe.h"

using testing_support::RunnerProbe;

namespace {

using level_modes_test::ModeFixture;
using Kind = PilesSpawnObjectManager::HeadPush::Kind;

void ExpectPushes(int n, int firstForce, int lastForce, float force, float damp) {
    const auto plan = PilesSpawnObjectManager::PushPlan(n);
    ASSERT_EQ(static_cast<int>(plan.size()), n);
    for (int i = 0; i < n; ++i) {
        const auto& p = plan[static_cast<size_t>(i)];
        if (i < firstForce) {
            EXPECT_EQ(p.kind, Kind::None) << i;
        } else if (i <= lastForce) {
            ASSERT_EQ(p.kind, Kind::Force) << i;
            const float angle = 1.0f - 0.15f * static_cast<float>(i - firstForce + 1);
            EXPECT_NEAR(p.force.x, std::sin(angle) * force, 1e-3f) << i;
            EXPECT_NEAR(p.force.z, -std::cos(angle) * force, 1e-3f) << i;
            EXPECT_EQ(p.force.y, 0);
        } else {
            EXPECT_EQ(p.kind, Kind::Damp) << i;
            EXPECT_FLOAT_EQ(p.damp, damp) << i;
        }
    }
}

TEST(PilesPushes, SmallBoardPushesAllButTheLastFour) { ExpectPushes(48, 0, 43, 75, 0.3f); }
TEST(PilesPushes, LargeBoardRestsFiveThenPushesThenDampsFourteen) {
    ExpectPushes(60, 5, 45, 37.5f, 0.2f);
}

class PourTest : public ModeFixture {
protected:
    void SetUp() override {
        ModeFixture::SetUp();
        // The board: a ground under y = 0 and four walls whose inner faces stand at x = +-5.5
        // and z = -6.5 and +7.5.
        Static("Ground", {0, -0.5f, 0}, {40, 1, 40});
        Static("Left", {-6, 2, 0.5f}, {1, 6, 16});
        Static("Right", {6, 2, 0.5f}, {1, 6, 16});
        Static("Bottom", {0, 2, -7}, {14, 6, 1});
        Static("Top", {0, 2, 8}, {14, 6, 1});
        spawner = PilesSpawnObjectManager::Build();
        mode->SpawnObjectManager = spawner;
    }
    static void Static(const char* name, engine::Vec3 pos, engine::Vec3 size) {
        auto* go = engine::GameObject::Create(name);
        go->transform().SetPosition(pos);
        go->AddComponent<engine::BoxCollider>()->SetSize(size);
    }
    PilesSpawnObjectManager* spawner = nullptr;
};

TEST_F(PourTest, SpawnerKeepsTheModeCountAndHidesItsPiles) {
    EXPECT_EQ(spawner->InitMapWithMetaData({{"shape", "Turtle"}}), 0);
    EXPECT_FALSE(spawner->PileParent->activeSelf());
    EXPECT_FLOAT_EQ(spawner->OriginalPilePos.y, 20);
}

// A board of 144 tiles poured from the rig: every tile is inside the walls when the spawn ends,
// and the heap then comes to rest there. At the spawn's end the last tiles are still landing
// and about fifty still wait for or run their turn flat (it starts 0.8 s after a tile has
// grown), so rest is checked after a settling time; the heap used to creep for about 7 s.
TEST_F(PourTest, BoardOf144TilesComesToRestInsideTheWalls) {
    GameData::ForceUpdateLevel(5);
    DescribeLevel(5, 48);
    const auto h = board->StartRoutine(board->SpawnDragableObject(10));
    int frames = 0;
    // The chain does not stretch: while tiles leave it, the head hangs by the top pile's
    // pouring height less the chain, well above the board.
    float lowestHead = 100;
    while (board->IsRoutineRunning(h) && frames < 60 * 10) {
        Step();
        ++frames;
        if (!board->DragableObjects().empty() &&
            board->DragableObjects().front()->gameObject().activeSelf())
            lowestHead = std::min(lowestHead, spawner->PileHead->transform().position().y);
    }
    ASSERT_FALSE(board->IsRoutineRunning(h));
    EXPECT_FALSE(spawner->isSpawning);
    EXPECT_GT(lowestHead, 3.5f);
    EXPECT_EQ(board->Clock().PairCount(), 48);
    // Lowering (0.9 s), one tile a frame, the 0.8 s after the last.
    EXPECT_LE(frames, static_cast<int>((0.1 + 0.9 + 0.2 + 144.0 / 60 + 0.8) * 60) + 10);
    const auto& tiles = board->DragableObjects();
    ASSERT_EQ(tiles.size(), 144u);

    // A tile at its board scale is a unit across and a layer step (0.35) high.
    const auto* box = dynamic_cast<const engine::BoxCollider*>(tiles[0]->BoxCollider());
    ASSERT_NE(box, nullptr);
    const engine::Vec3 size = engine::Vec3::Scale(box->size(), tiles[0]->transform().lossyScale());
    EXPECT_NEAR(size.x, 1, 1e-4f);
    EXPECT_NEAR(size.y, 0.35f, 1e-4f);
    EXPECT_NEAR(size.z, 1, 1e-4f);

    auto outside = [&] {
        int n = 0;
        for (const auto& t : tiles) {
            const engine::Vec3 p = t->transform().position();
            if (std::fabs(p.x) > 5.5f || p.z < -6.5f || p.z > 7.5f || p.y < 0 || p.y > 4) ++n;
        }
        return n;
    };
    auto moving = [&] {
        int n = 0;
        for (const auto& t : tiles)
            if (t->rig->velocity().Length() > 0.05f) ++n;
        return n;
    };
    EXPECT_EQ(outside(), 0);
    int settle = 0;
    while (moving() > 0 && settle < 60 * 6) {
        Step();
        ++settle;
    }
    EXPECT_EQ(moving(), 0) << "after " << settle << " frames";
    EXPECT_EQ(outside(), 0);
}

TEST_F(PourTest, RunnerSpawnsWithoutTheSpawnerUnderAStoppedClock) {
    // With the game clock stopped the event wait still ends; the spawn itself waits on game time.
    mode->SpawnObjectManager = nullptr;
    GameData::ForceUpdateLevel(5);
    DescribeLevel(5, 4);
    const auto h = board->StartRoutine(board->SpawnDragableObject(4));
    Step(10);
    engine::Time::SetTimeScale(0);
    StepSeconds(0.5);
    EXPECT_FALSE(board->IsRoutineRunning(h));
    EXPECT_EQ(board->DragableObjects().size(), 12u);
}

class BoardPiecesTest : public testing_support::EngineFixture {};

TEST_F(BoardPiecesTest, ShuffleKeepsEachTileInItsThird) {
    std::vector<engine::Ref<DragableObject>> tiles;
    for (int i = 0; i < 10; ++i) {
        auto* t = engine::GameObject::Create("T")->AddComponent<DragableObject>();
        t->cloneIndex = i;
        tiles.emplace_back(t);
    }
    auto* runner = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
    RunnerProbe(runner).SetBoard(tiles);
    runner->Shuffle();
    tiles = runner->DragableObjects();
    for (size_t i = 0; i < tiles.size(); ++i) {
        const int c = tiles[i]->cloneIndex;
        const size_t third = i < 3 ? 0 : i < 6 ? 1 : 2;
        EXPECT_EQ(third, static_cast<size_t>(c < 3 ? 0 : c < 6 ? 1 : 2)) << "place " << i;
    }
}

TEST_F(BoardPiecesTest, TextureWidensThePlaneToItsAspect) {
    auto* go = engine::GameObject::Create("Plane");
    auto* r = go->AddComponent<engine::MeshRenderer>();
    r->texture = "Sprites/Board";
    auto* plane = go->AddComponent<PlaneManager>();
    go->transform().SetLocalScale({1, 1, 3});
    plane->ChangeTextureMaterial({"Theme", "Sprites/Themes/Theme", 2048, 1024});
    const engine::Vec3 s = go->transform().localScale();
    EXPECT_FLOAT_EQ(s.x, 6);
    EXPECT_FLOAT_EQ(s.y, 1);
    EXPECT_FLOAT_EQ(s.z, 3);
    EXPECT_EQ(r->texture, "Sprites/Themes/Theme");
    // The override stays over a new material; resetting brings the scene's material back.
    plane->SetMaterial({engine::Color::White(), "Sprites/Xmas"});
    EXPECT_EQ(r->texture, "Sprites/Themes/Theme");
    EXPECT_EQ(plane->_mainMaterial->texture, "Sprites/Xmas");
    plane->SetReceiveShadows(false);
    EXPECT_FALSE(plane->ReceiveShadows());
}

TEST_F(BoardPiecesTest, ResetBeforeAnyMaterialRestoresTheScenesLook) {
    auto* go = engine::GameObject::Create("Plane");
    auto* r = go->AddComponent<engine::MeshRenderer>();
    r->texture = "Sprites/Board";
    auto* plane = go->AddComponent<PlaneManager>();
    r->texture = "Sprites/Other";
    plane->ResetMaterial();
    EXPECT_EQ(r->texture, "Sprites/Board");
}

TEST_F(BoardPiecesTest, HolderPositionsPastTheLastSlotGoOnEvenly) {
    auto* go = engine::GameObject::Create("Holder7");
    auto* box = go->AddComponent<BoxManager>();
    for (int i = 0; i < 7; ++i) {
        auto* slot = engine::GameObject::Create("Slot");
        slot->transform().SetPosition({-3.0f + static_cast<float>(i), 0, -8});
        box->ListBoxes.emplace_back(&slot->transform());
    }
    const engine::Vec3 p = box->GetPosition(7);
    EXPECT_FLOAT_EQ(p.x, 4);
    EXPECT_FLOAT_EQ(p.z, -8);
    EXPECT_FLOAT_EQ(box->GetPosition(2).x, -1);
}

}  // namespace
