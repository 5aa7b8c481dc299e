// The tile: preparing and placing it, its flight into the holder, its way back, boosters,
// leaving the board, and the scene harness's tap.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/core/firebase/FirebaseRemoteConfigMgr.h"
#include "game/level/play/runner/GameManager.h"
#include "game/level/play/tiles/BaseExtraObject.h"
#include "game/level/play/tiles/DragableObject.h"
#include "support/level/GameSceneFixture.h"
#include "support/level/RemoteConfigProbe.h"
#include "support/level/RunnerProbe.h"

using testing_support::RunnerProbe;

namespace {

using engine::RigidbodyConstraints;
using engine::Vec3;

void ExpectVecNear(Vec3 a, Vec3 b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

class TileTest : public testing_support::GameSceneFixture {
protected:
    void TearDown() override {
        testing_support::RemoteConfigProbe::Values().objectSize = 100;
        GameSceneFixture::TearDown();
    }
};

TEST_F(TileTest, PreparedTileIsFrozenOnTheTileLayerAndHidden) {
    testing_support::RemoteConfigProbe::Values().objectSize = 80;
    auto* tile = SpawnTile("Pack01", "Rose", {0, 1, 0});
    tile->InitStep1(5, 2);

    EXPECT_EQ(tile->OldIndexOnlyUseForOldLogic(), 5);
    EXPECT_EQ(tile->CloneIndex(), 2);
    EXPECT_FALSE(tile->gameObject().activeSelf());
    EXPECT_EQ(tile->gameObject().layer(), 9);
    EXPECT_TRUE(tile->gameObject().CompareTag("Dragable"));
    EXPECT_EQ(engine::LayerMask::LayerToName(9), "Dragable");
    EXPECT_EQ(DragableObject::DragableLayerMask().value, 1u << 9);
    ASSERT_TRUE(tile->Rig());
    EXPECT_EQ(tile->Rig()->constraints(), RigidbodyConstraints::FreezeAll);
    EXPECT_FLOAT_EQ(tile->Rig()->drag(), 1);
    EXPECT_FLOAT_EQ(tile->Rig()->angularDrag(), 1);
    EXPECT_TRUE(tile->Rig()->useGravity());
    EXPECT_FALSE(tile->Rig()->isKinematic());
    ASSERT_TRUE(tile->BoxCollider());
    EXPECT_TRUE(tile->BoxCollider()->enabled());
    EXPECT_FALSE(tile->BoxCollider()->isTrigger());
    // (33, 17.6, 33) at 80 % object size.
    ExpectVecNear(tile->transform().localScale(), {26.4f, 14.08f, 26.4f});
}

TEST_F(TileTest, ObjectSizeAppliesOnlyWhileALevelRunnerExists) {
    testing_support::RemoteConfigProbe::Values().objectSize = 50;
    auto* tile = SpawnTile("Pack01", "Rose", {0, 1, 0});
    ExpectVecNear(tile->OriginScale(), {16.5f, 8.8f, 16.5f});
    engine::GameObject::DestroyImmediate(&runner->gameObject());
    ExpectVecNear(tile->OriginScale(), {33, 17.6f, 33});
}

TEST_F(TileTest, LayeredBoardTileShowsAtFullScaleAtOnce) {
    auto* tile = SpawnTile("Pack01", "Rose", {1, 2, 3}, nullptr, 0, 0.8f);
    EXPECT_TRUE(tile->gameObject().activeSelf());
    EXPECT_EQ(tile->Rig()->constraints(), RigidbodyConstraints::None);
    ExpectVecNear(tile->transform().position(), {1, 2, 3});
    ExpectVecNear(tile->transform().localScale(), Vec3{33, 17.6f, 33} * 0.8f);
    ExpectVecNear(tile->transform().localEulerAngles(), {0, 180, 0}, 0.01f);
    EXPECT_FALSE(tile->Highlight()->enabled());
}

TEST_F(TileTest, PileTileIsLaunchedAndGrowsFromThirtyPercentInAThirdOfASecond) {
    auto* head = engine::GameObject::Create("PileHead");
    head->transform().SetEulerAngles({90, 0, 0});  // up points along +z
    const Vec3 up = head->transform().up();
    auto* tile = SpawnTile("Pack01", "Rose", {0, 3, 0}, &head->transform());

    const Vec3 board{33, 17.6f, 33};
    ExpectVecNear(tile->Rig()->velocity(), Vec3{0, 0, -3.5f} - up * 10.0f, 1e-2f);
    ExpectVecNear(tile->transform().localScale(), board * 0.3f);
    StepSeconds(0.15);
    const float midway = tile->transform().localScale().x;
    EXPECT_GT(midway, board.x * 0.3f);
    EXPECT_LT(midway, board.x);
    StepSeconds(0.17);
    ExpectVecNear(tile->transform().localScale(), board);
}

TEST_F(TileTest, PileTileTurnsFlatKeepingItsYawAfterGrowing) {
    auto* head = engine::GameObject::Create("PileHead");
    auto* tile = SpawnTile("Pack01", "Rose", {0, 3, 0}, &head->transform());
    engine::Physics::SetAutoSimulation(false);  // hold the body still to read its angles
    tile->transform().SetLocalEulerAngles({30, 40, 20});
    StepSeconds(0.3 + 0.5 + 0.8 + 0.1);
    ExpectVecNear(tile->transform().localEulerAngles(), {0, 40, 0}, 0.05f);
}

TEST_F(TileTest, RestoredHeldTileStaysPutAsKinematicTrigger) {
    auto* tile = SpawnTile("Pack01", "Rose", {0, 1, 0});
    tile->InitStep1(0, 0);
    tile->transform().SetPosition({2, 0.5f, -7});
    RunnerProbe(runner).PutInHolder(tile);
    tile->InitStep2({0, 5, 0}, tile->OriginRotate, nullptr, 1);

    ExpectVecNear(tile->transform().position(), {2, 0.5f, -7});
    EXPECT_TRUE(tile->Rig()->isKinematic());
    EXPECT_TRUE(tile->BoxCollider()->isTrigger());
    EXPECT_EQ(tile->Rig()->constraints(), RigidbodyConstraints::FreezeAll);
}

TEST_F(TileTest, FixedPositionSkipsOnePlacementOnly) {
    auto* tile = SpawnTile("Pack01", "Rose", {0, 1, 0});
    tile->InitStep1(0, 0);
    tile->transform().SetPosition({3, 1, 3});
    tile->FixedThisPositionOnInitStep2();
    tile->InitStep2({0, 4, 0}, tile->OriginRotate, nullptr, 1);
    ExpectVecNear(tile->transform().position(), {3, 1, 3});
    tile->InitStep2({0, 4, 0}, tile->OriginRotate, nullptr, 1);
    ExpectVecNear(tile->transform().position(), {0, 4, 0});
}

// ---- flying into the holder ----

TEST_F(TileTest, DropToTargetScalesInAThirdAndMovesInTwoThirds) {
    auto* tile = SpawnTile("Pack01", "Rose", {1, 1, 1});
    const Vec3 target{-2, 0.5f, -7};
    const Vec3 holderScale = Vec3{33, 17.6f, 33} * 0.935f * GameManager::RatioScale;
    tile->OnDropToTarget(target, 0.3f);
    EXPECT_TRUE(tile->isDroping);
    EXPECT_TRUE(tile->BoxCollider()->isTrigger());
    EXPECT_FALSE(tile->Rig()->useGravity());

    StepSeconds(0.105);  // the scale (0.3 x 0.333 s) is done, the move is not
    ExpectVecNear(tile->transform().localScale(), holderScale);
    EXPECT_GT(Vec3::Distance(tile->transform().position(), target), 0.05f);
    EXPECT_TRUE(tile->isDroping);

    StepSeconds(0.1);  // the move (0.3 x 0.666 s) is done
    ExpectVecNear(tile->transform().position(), target);
    EXPECT_FALSE(tile->isDroping);
    StepSeconds(0.1);  // the rotation lasts the whole duration
    ExpectVecNear(tile->transform().eulerAngles(), tile->OriginRotate, 0.05f);
}

TEST_F(TileTest, DropWithZeroDurationJumpsAndEndsNotDropping) {
    auto* tile = SpawnTile("Pack01", "Rose", {1, 1, 1});
    tile->transform().SetEulerAngles({10, 20, 30});
    tile->OnDropToTarget({-2, 0.5f, -7}, 0);
    ExpectVecNear(tile->transform().position(), {-2, 0.5f, -7});
    ExpectVecNear(tile->transform().eulerAngles(), {0, 180, 0}, 0.05f);
    EXPECT_FALSE(tile->isDroping);
}

TEST_F(TileTest, TileThatPreparesToDespawnIgnoresTheHolder) {
    auto* tile = SpawnTile("Pack01", "Rose", {1, 1, 1});
    tile->Despawn(1.0f);
    tile->OnDropToTarget({-2, 0.5f, -7}, 0);
    ExpectVecNear(tile->transform().position(), {1, 1, 1}, 0.2f);
    EXPECT_FALSE(tile->isDroping);
}

// Taking a tile: on the first level it neither rises nor grows.
struct TakeCase {
    const char* name;
    int level;
    float height;
    float rise;
    float growth;
};

class TakeTest : public TileTest, public ::testing::WithParamInterface<TakeCase> {};

TEST_P(TakeTest, LiftAndGrowthBeforeTheFlight) {
    const TakeCase c = GetParam();
    RunnerProbe(runner).SetLevel(c.level);
    auto* tile = SpawnTile("Pack01", "Rose", {0, c.height, 0});
    engine::Physics::SetAutoSimulation(false);
    tile->StartRoutine(tile->ActionBeforeDropToHolder(false));
    EXPECT_TRUE(tile->isDroping);
    EXPECT_TRUE(tile->Rig()->isKinematic());
    EXPECT_EQ(tile->Rig()->constraints(), RigidbodyConstraints::FreezeAll);
    StepSeconds(0.25);
    EXPECT_TRUE(tile->ReadyForDropToHolder);
    EXPECT_NEAR(tile->transform().position().y, c.height + c.rise, 1e-3f);
    EXPECT_NEAR(tile->transform().localScale().x, 33 * c.growth, 1e-2f);
}

INSTANTIATE_TEST_SUITE_P(Levels, TakeTest,
                         ::testing::Values(TakeCase{"LowTileRises", 3, 0.5f, 2, 1.2f},
                                           TakeCase{"HighTileOnlyGrows", 3, 2.5f, 0, 1.1f},
                                           TakeCase{"FirstLevelStays", 0, 0.5f, 0, 1.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- extra objects in the taking and landing phases ----

class RecordingExtra : public BaseExtraObject {
public:
    std::vector<std::string>* journal = nullptr;
    std::string label;
    int priority = 0;
    bool despawnOnTouch = true;
    bool tapSound = true;
    int despawns = 0;

    int DropToHolder_PriorityLevel() const override { return priority; }
    bool IsDespawnOnTouch() const override { return despawnOnTouch; }
    bool IsEnableTapSound(bool) const override { return tapSound; }
    engine::Routine ActionBeforeDropToHolder(bool callFromOwner, bool) override {
        journal->push_back("before " + label + (callFromOwner ? " owner" : " dependent"));
        co_await engine::Wait::NextFrame();
    }
    engine::Routine ActionAfterDropToHolder(bool) override {
        journal->push_back("after " + label);
        co_await engine::Wait::NextFrame();
    }
    void Despawn() override {
        ++despawns;
        journal->push_back("despawn " + label);
    }
};

TEST_F(TileTest, LinkActsBeforeCoverAndOnlyTheLinkVanishesOnTouch) {
    std::vector<std::string> journal;
    auto* tile = SpawnTile("Pack01", "Rose", {0, 1, 0});
    auto* partner = SpawnTile("Pack01", "Daisy", {2, 1, 0});
    auto make = [&](const char* label, int priority, bool vanish, ExtraObjectType type) {
        auto* go = engine::GameObject::Create(label);
        auto* e = go->AddComponent<RecordingExtra>();
        e->journal = &journal;
        e->label = label;
        e->priority = priority;
        e->despawnOnTouch = vanish;
        e->extraObjectType = type;
        return e;
    };
    auto* cover = make("cover", 1, false, ExtraObjectType::HiddenObject);
    auto* link = make("link", 2, true, ExtraObjectType::LinkedObject);
    cover->tapSound = false;
    tile->extraObjects = {cover, link};
    EXPECT_FALSE(tile->EnableTapSound());
    EXPECT_TRUE(partner->EnableTapSound());

    tile->StartRoutine(tile->ActionBeforeDropToHolder(false));
    ASSERT_TRUE(StepUntil([&] { return tile->ReadyForDropToHolder; }));
    EXPECT_EQ(journal, (std::vector<std::string>{"before link owner", "despawn link",
                                                 "before cover owner"}));
    ASSERT_EQ(tile->extraObjects.size(), 1u);
    EXPECT_EQ(tile->extraObjects[0].get(), cover);

    journal.clear();
    bool called = false;
    tile->StartRoutine(tile->ActionAfterDropToHolder([&] { called = true; }));
    ASSERT_TRUE(StepUntil([&] { return called; }));
    EXPECT_EQ(journal, (std::vector<std::string>{"after cover", "despawn cover"}));
    EXPECT_TRUE(tile->extraObjects.empty());
    EXPECT_TRUE(tile->dependentExtraObjects.empty());
}

TEST_F(TileTest, ThunderBreaksTheLinkAndFreesBothTiles) {
    std::vector<std::string> journal;
    auto* owner = SpawnTile("Pack01", "Rose", {0, 1, 0});
    auto* dependent = SpawnTile("Pack01", "Daisy", {2, 1, 0});
    auto* body = engine::GameObject::Create("LinkBody");
    auto* link = body->AddComponent<RecordingExtra>();
    link->journal = &journal;
    link->label = "link";
    link->extraObjectType = ExtraObjectType::LinkedObject;
    link->owner = owner;
    link->dependentObject = dependent;
    owner->extraObjects = {link};
    dependent->dependentExtraObjects = {link};
    owner->transform().SetParent(&body->transform());
    dependent->transform().SetParent(&body->transform());
    owner->Rig()->SetIsKinematic(true);

    dependent->OnUseForThunder();
    EXPECT_TRUE(owner->extraObjects.empty());
    EXPECT_TRUE(dependent->dependentExtraObjects.empty());
    EXPECT_EQ(owner->transform().parent(), nullptr);
    EXPECT_EQ(dependent->transform().parent(), nullptr);
    EXPECT_FALSE(owner->Rig()->isKinematic());
    EXPECT_EQ(link->despawns, 1);
}

// ---- back to the board, out of bounds, despawn ----

TEST_F(TileTest, ContinueThrowsTheTileUpAndInwardsAsATriggerForAFifthOfASecond) {
    auto* tile = SpawnTile("Pack01", "Rose", {3, 1, 4});
    tile->OnDropToTarget({3, 1, 4}, 0);
    engine::Physics::SetAutoSimulation(false);
    tile->OnContinue();
    EXPECT_TRUE(tile->BoxCollider()->isTrigger());
    EXPECT_TRUE(tile->Rig()->useGravity());
    ExpectVecNear(tile->Rig()->velocity(), Vec3{-3, 7, -4}.Normalized() * 18.0f, 1e-2f);
    StepSeconds(0.22);
    EXPECT_FALSE(tile->BoxCollider()->isTrigger());
    ExpectVecNear(tile->transform().localScale(), {33, 17.6f, 33});
}

TEST_F(TileTest, TileBelowTheBoardIsOutAndRelocatedInsideIt) {
    auto* tile = SpawnTile("Pack01", "Rose", {0, 1, 0});
    EXPECT_FALSE(tile->IsOut());
    tile->transform().SetPosition({0, -11, 0});
    EXPECT_TRUE(tile->IsOut());
    tile->Relocate();
    const Vec3 p = tile->transform().position();
    EXPECT_FLOAT_EQ(p.y, 4);
    EXPECT_GE(p.x, -5);
    EXPECT_LE(p.x, 5);
    EXPECT_GE(p.z, runner->BotLimit() + 8 - 3);
    EXPECT_LE(p.z, runner->TopLimit() - 3);
    EXPECT_FALSE(tile->IsOut());
    EXPECT_EQ(tile->Rig()->velocity(), Vec3{});

    tile->transform().SetPosition({runner->RightLimit() + 0.1f, 1, 0});
    EXPECT_TRUE(tile->IsOut());
    tile->gameObject().SetActive(false);
    EXPECT_FALSE(tile->IsOut());
}

TEST_F(TileTest, DelayedDespawnKeepsTheTileVisibleWithoutCollisionsUntilTheDelay) {
    auto* tile = SpawnTile("Pack01", "Rose", {0, 1, 0});
    tile->Despawn(0.2f);
    EXPECT_TRUE(tile->IsPrepareToDespawn());
    EXPECT_FALSE(tile->BoxCollider()->enabled());
    EXPECT_TRUE(tile->gameObject().activeSelf());
    StepSeconds(0.15);
    EXPECT_TRUE(tile->gameObject().activeSelf());
    StepSeconds(0.1);
    EXPECT_FALSE(tile->gameObject().activeSelf());
}

TEST_F(TileTest, PendingDelayedStepsDoNotReachTheTileInItsNextLife) {
    auto* tile = SpawnTile("Pack01", "Rose", {0, 1, 0});
    tile->Despawn(0.3f);
    // Taken out of the pool again before the old delay ran out.
    tile->InitStep1(0, 0);
    tile->InitStep2({0, 1, 0}, tile->OriginRotate, nullptr, 1);
    StepSeconds(0.4);
    EXPECT_TRUE(tile->gameObject().activeSelf());
}

// ---- the harness ----

class PressRecorder : public engine::Behaviour {
public:
    std::vector<std::string> hits;
    std::vector<int64_t> downFrames, upFrames;
    void Update() override {
        if (engine::Input::GetMouseButtonDown(0)) {
            downFrames.push_back(engine::Time::frameCount());
            auto ray = engine::Camera::main()->ScreenPointToRay(engine::Input::mousePosition());
            engine::RaycastHit hit;
            if (engine::Physics::Raycast(ray, hit, 20, DragableObject::DragableLayerMask()))
                hits.push_back(hit.collider->gameObject().name());
        }
        if (engine::Input::GetMouseButtonUp(0)) upFrames.push_back(engine::Time::frameCount());
    }
};

TEST_F(TileTest, TapPressesOnTheTileAndReleasesOnTheNextFrame) {
    auto* tile = SpawnTile("Pack01", "Rose", {2, 0.5f, 3});
    tile->gameObject().SetName("TheTile");
    SpawnTile("Pack01", "Daisy", {-3, 0.5f, -2});
    auto* recorder = engine::GameObject::Create("Recorder")->AddComponent<PressRecorder>();
    Step();
    tap(*tile);
    EXPECT_EQ(recorder->hits, std::vector<std::string>{"TheTile"});
    ASSERT_EQ(recorder->downFrames.size(), 1u);
    ASSERT_EQ(recorder->upFrames.size(), 1u);
    EXPECT_EQ(recorder->upFrames[0], recorder->downFrames[0] + 1);
}

}  // namespace
