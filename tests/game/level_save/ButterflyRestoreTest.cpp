#include <gtest/gtest.h>

#include "engine/resources/Resources.h"
#include "game/events/challenges/Butterfly.h"
#include "game/events/challenges/ButterflyChallengeGameEvent.h"
#include "game/events/challenges/ButterflyLogicManager.h"
#include "game/events/challenges/ButterflyObjectState.h"
#include "game/events/framework/GameEventManager.h"
#include "game/level/content/ObjectLoader.h"
#include "tests/game/level_save/SaveFixture.h"

namespace level_save_test {
namespace {

using S = ButterflyObjectState::State;
constexpr const char* kPath = "Events/Butterfly/Theme0";

// A level saved with the butterfly challenge running on theme 0.
class ButterflyRestore : public SaveFixture {
protected:
    void SetUp() override {
        SaveFixture::SetUp();
        engine::Resources::RegisterPrefab(kPath,
                                          engine::Prefab("Butterfly", [](engine::GameObject& root) {
                                              auto* s = root.AddComponent<ButterflyObjectState>();
                                              s->filePath = kPath;
                                              root.AddComponent<Butterfly>();
                                          }));
        engine::GameObject::Create("ObjectLoader")->AddComponent<ObjectLoader>();
        auto* go = engine::GameObject::Create("ButterflyLogicManager");
        logic = go->AddComponent<ButterflyLogicManager>();
        go->AddComponent<PathManager>();
        event =
            engine::GameObject::Create("Butterfly")->AddComponent<ButterflyChallengeGameEvent>();
        event->objectPaths = {kPath};
        GameEventManager::I()->AddEvent(event);

        StartLevel(5, {"A", "B", "C", "A", "B", "C", "A", "B", "C"});
        runner->Saver().CheckAndSaveGame();
        ASSERT_TRUE(GameData::HasSaveGame());
    }
    // Plays the stored level from home with one butterfly saved flying to box 6.
    void RestoreWithButterfly(int theme) {
        nlohmann::json record = Stored();
        ASSERT_TRUE(record.is_object());
        record["bcLogicManager"] = {{"bcIsFirstTimeSpawn", false},
                                    {"bcMatchCount", 1},
                                    {"bcNextAppear", 3},
                                    {"bcThemeIndex", theme},
                                    {"bcGOPath", kPath},
                                    {"bcDraggableObjs",
                                     {{{"posx", saved.x},
                                       {"posy", saved.y},
                                       {"posz", saved.z},
                                       {"rotx", 0},
                                       {"roty", 90},
                                       {"rotz", 0},
                                       {"bcObjectState", 1},
                                       {"bcObjectBox", 6}}}}};
        GameData::SaveGame(record.dump());
        runner->OnGobackHome();
        runner->OnPlayClicked();
        Step();
    }
    const engine::Vec3 saved{-2, 3, -4};
    ButterflyLogicManager* logic = nullptr;
    ButterflyChallengeGameEvent* event = nullptr;
};

TEST_F(ButterflyRestore, ASavedFlyingButterflyComesBackAndFliesOnToItsBox) {
    RestoreWithButterfly(0);
    ASSERT_TRUE(logic->IsEnable());
    EXPECT_FALSE(logic->IsFirstTimeSpawn());
    EXPECT_EQ(logic->MatchCount(), 1);
    EXPECT_EQ(logic->NextAppear(), 3);
    EXPECT_EQ(logic->BcObjPath(), kPath);
    ASSERT_EQ(logic->GetSpawnedButterflyObjs().size(), 1u);
    ButterflyObjectState* b = logic->GetSpawnedButterflyObjs()[0].get();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->currentState, S::Flying);
    EXPECT_EQ(b->boardingBox, 6);
    ASSERT_EQ(logic->BoxPosition().size(), 7u) << "the holder's layout reached the logic";

    StepSeconds(1.0);
    EXPECT_EQ(b->currentState, S::Flying);
    StepSeconds(0.7);
    EXPECT_EQ(b->currentState, S::OnBoard);
    EXPECT_LT(engine::Vec3::Distance(b->transform().position(), logic->BoxPosition()[5]), 1e-3f);

    // Saved again, it is written back as it now is.
    const auto record = nlohmann::ordered_json::parse(runner->Saver().BuildGameData());
    ASSERT_TRUE(record.contains("bcLogicManager"));
    EXPECT_EQ(record["bcLogicManager"]["bcDraggableObjs"][0]["bcObjectState"], 2);
    EXPECT_EQ(record["bcLogicManager"]["bcDraggableObjs"][0]["bcObjectBox"], 6);
}

TEST_F(ButterflyRestore, AButterflyLeftOnItsBoxGoesWithTheBoardAtTheWin) {
    RestoreWithButterfly(0);
    ASSERT_EQ(logic->GetSpawnedButterflyObjs().size(), 1u);
    engine::Ref<ButterflyObjectState> b = logic->GetSpawnedButterflyObjs()[0];
    StepSeconds(1.7);
    ASSERT_EQ(b->currentState, S::OnBoard);
    // Three triples, never more than three tiles in the holder: box 6 is never reached.
    for (const char* kind : {"A", "A", "A", "B", "B", "B", "C", "C", "C"}) Take(kind);
    StepSeconds(0.5);
    ASSERT_TRUE(runner->DragableObjects().empty()) << "the level is won";
    EXPECT_TRUE(logic->GetSpawnedButterflyObjs().empty());
    EXPECT_FALSE(logic->IsEnable());
    EXPECT_FALSE(b && b->gameObject().activeSelf()) << "back in the pool, not over the holder";
}

TEST_F(ButterflyRestore, AnotherThemesButterflyIsNotRestored) {
    RestoreWithButterfly(1);
    EXPECT_FALSE(logic->IsEnable());
    EXPECT_TRUE(logic->GetSpawnedButterflyObjs().empty());
    EXPECT_FALSE(
        nlohmann::ordered_json::parse(runner->Saver().BuildGameData()).contains("bcLogicManager"));
}

}  // namespace
}  // namespace level_save_test
