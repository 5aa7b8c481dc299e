// The flower-sort basket grid in the game as the host loads it: the layout for the grid size and
// the screen's shape, the bring-in, the deal and its duplicate rule, drops, the full basket and
// its refill, the idle tag shakes and the reset.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/minigames/flower_sort/FlowerColorType.h"
#include "game/minigames/flower_sort/GameTutorialManager.h"
#include "game/minigames/flower_sort/GridManager.h"
#include "game/minigames/flower_sort/GridScaleHandler.h"
#include "game/minigames/flower_sort/Mini02FlowerSort.h"
#include "game/minigames/flower_sort/Mini02FlowerSortTemplate.h"
#include "game/minigames/flower_sort/PlayerDataManager.h"
#include "game/minigames/flower_sort/ResourceLoadManager.h"
#include "game/minigames/flower_sort/TempDragController.h"
#include "game/minigames/flower_sort/TileGridSlot.h"
#include "game/minigames/host/MiniGameManager.h"
#include "game/minigames/host/MiniGameUI.h"
#include "support/EngineFixture.h"

namespace {

using namespace MiniGames;
using namespace MiniGames::M02FS;

class QuietUI : public MiniGameUI {};

struct Level {
    std::string grid = "Grid3x3";
    int start = 1, end = 6;
    int minFlowers = 1, maxFlowers = 3;
    bool tutorial = false;
    int goal = 50;
};

class FlowerSortGridTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        root = dataFolder / "assets";
        std::filesystem::create_directories(root);
        engine::Resources::SetRoot(root);
        Mini02FlowerSortTemplate::Register();
        host = engine::GameObject::Create("Host")->AddComponent<MiniGameManager>();
        host->miniGamePaths = {{"FlowerSort", 2, Mini02FlowerSortTemplate::kPath}};
        host->SetMiniGameUI(engine::GameObject::Create("UI")->AddComponent<QuietUI>());
    }
    void TearDown() override {
        engine::Screen::ResetForTests();
        EngineFixture::TearDown();
    }
    // A main camera over a screen of this shape (width / height).
    void Screen(int width, int height) {
        engine::Screen::SetSize(width, height);
        if (!camera) {
            engine::GameObject* go = engine::GameObject::Create("Camera");
            go->SetTag("MainCamera");
            camera = go->AddComponent<engine::Camera>();
        }
    }
    // The game on a one-entry level list, just after the grid was built.
    void Load(const Level& l) {
        nlohmann::json entry{{"level", 1},
                             {"isShowGameTutorial", l.tutorial},
                             {"waitToEndTime", 300},
                             {"numberBasketToWin", l.goal},
                             {"minFlowerPerSlot", l.minFlowers},
                             {"maxFlowerPerSlot", l.maxFlowers},
                             {"startIndexFlowerTaken", l.start},
                             {"endIndexFlowerTaken", l.end},
                             {"gridSizeType", l.grid}};
        std::ofstream(root / "GameLevelDesignJSON.json")
            << nlohmann::json{{"levelList", nlohmann::json::array({entry})}};
        engine::Resources::UnloadUnusedAssets();  // the list is read anew
        host->Load({{"game_index", "0"}, {"canvas_sort_order", "15"}, {"level", "1"}});
        game = dynamic_cast<Mini02FlowerSort*>(host->miniGame.get());
        ASSERT_NE(game, nullptr);
        Step(2);  // the level read, then the grid built
    }
    void Exit() {
        host->IMiniGameUI_ExitGame();
        Step();
        StepSeconds(MiniGameManager::kLoadGuardSeconds);
    }
    static engine::RectTransform* GridRect() {
        return engine::GameObject::Find("Grid")->rectTransform();
    }
    static TileGridSlot* Slot(int x, int y) { return GridManager::I()->SlotAt(x, y); }
    // Drops a dragged id on a basket; whether the basket took it.
    static bool Drop(TileGridSlot* slot, int id) {
        TempDragController* drag = TempDragController::I();
        drag->CurrentHoldFlower = id;
        drag->IsCorrectDrop = false;
        slot->OnDropItem();
        return drag->IsCorrectDrop;
    }
    static std::string CountText(TileGridSlot* slot) {
        return slot->GetParts().flowerCountTmp->text;
    }
    // How many baskets hold each id.
    static std::map<int, int> IdCounts() {
        std::map<int, int> counts;
        for (const auto& column : GridManager::I()->GridData())
            for (int id : column) ++counts[id];
        return counts;
    }

    std::filesystem::path root;
    MiniGameManager* host = nullptr;
    Mini02FlowerSort* game = nullptr;
    engine::Camera* camera = nullptr;
};

TEST_F(FlowerSortGridTest, TheGridIsScaledAndPlacedForTheScreenShapeAndItsSize) {
    struct Case {
        int width, height;
        const char* grid;
        float scale;
        float y;  // the grid's place below the screen's centre
        bool small;
    };
    for (const Case c : {Case{1080, 1920, "Grid3x3", 1.1f, -180, false},
                         Case{960, 2000, "Grid3x5", 0.97f, -192, true},
                         Case{1040, 2000, "Grid4x4", 0.96f, -180, false},
                         Case{800, 2000, "Grid5x5", 0.94f, -220, false},
                         Case{1500, 2000, "Grid4x3", 1.1f, -180, false}}) {
        SCOPED_TRACE(c.grid);
        Screen(c.width, c.height);
        Load({.grid = c.grid});
        engine::RectTransform* rect = GridRect();
        EXPECT_NEAR(rect->localScale().x, c.scale, 1e-4f);
        EXPECT_NEAR(rect->localScale().y, c.scale, 1e-4f);
        EXPECT_NEAR(rect->anchoredPosition.y, c.y, 1e-4f);
        EXPECT_EQ(rect->GetComponent<GridScaleHandler>()->IsSmallSize(), c.small);
        // The next boot starts again from the plain scale.
        game->RestartGame();
        Step(4);
        EXPECT_NEAR(GridRect()->localScale().x, c.scale, 1e-4f);
        Exit();
    }
}

TEST_F(FlowerSortGridTest, BasketsStandInColumnsCentredOnTheGridAndRowsGoingUp) {
    Screen(1080, 1920);
    Load({.grid = "Grid3x3"});
    const float columns[] = {-165.25f, 0, 165.25f};
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x) {
            engine::GameObject* basket = GridManager::I()->BasketAt(x, y);
            ASSERT_NE(basket, nullptr);
            EXPECT_EQ(basket->name(), "Grid " + std::to_string(x) + "," + std::to_string(y));
            EXPECT_EQ(&basket->transform().parent()->gameObject(), &GridRect()->gameObject());
            EXPECT_NEAR(basket->rectTransform()->anchoredPosition.x, columns[x], 1e-3f);
            EXPECT_NEAR(basket->rectTransform()->anchoredPosition.y, 190.0f * y, 1e-3f);
            EXPECT_EQ(Slot(x, y)->CurrentXGrid(), x);
            EXPECT_EQ(Slot(x, y)->CurrentYGrid(), y);
        }
    Exit();

    Load({.grid = "Grid4x4"});
    EXPECT_FLOAT_EQ(GridManager::I()->MidGridIndex(), 1.5f);
    const float step = 115 + 10.25f;
    EXPECT_NEAR(GridManager::I()->BasketAt(0, 2)->rectTransform()->anchoredPosition.x, -1.5f * step,
                1e-3f);
    EXPECT_NEAR(GridManager::I()->BasketAt(2, 0)->rectTransform()->anchoredPosition.x, 0.5f * step,
                1e-3f);
    EXPECT_NEAR(GridManager::I()->BasketAt(0, 0)->transform().localScale().x, 0.85f, 1e-4f);
    Exit();
}

TEST_F(FlowerSortGridTest, BasketsComeInTopRowFirstAndTheGridIsLoadedAfterAFifthOfASecondEach) {
    Screen(1080, 1920);
    Load({.grid = "Grid3x3"});
    auto shown = [](int x, int y) {
        return GridManager::I()->BasketAt(x, y)->GetComponent<engine::ui::CanvasGroup>()->alpha;
    };
    EXPECT_FALSE(GridManager::I()->IsGridLoaded());
    EXPECT_EQ(shown(0, 2), 1);  // the first of the top row at once
    EXPECT_EQ(shown(1, 2), 0);
    EXPECT_EQ(shown(0, 0), 0);
    StepSeconds(0.3);
    EXPECT_EQ(shown(1, 2), 1);
    EXPECT_EQ(shown(2, 1), 0);
    StepSeconds(1.3);  // 1.6 s: eight baskets in, the last wait runs
    EXPECT_EQ(shown(2, 0), 1);
    EXPECT_FALSE(GridManager::I()->IsGridLoaded());
    StepSeconds(0.25);
    EXPECT_TRUE(GridManager::I()->IsGridLoaded());
    // The last one grows for 0.5 s, to the grid's basket scale.
    StepSeconds(0.5);
    EXPECT_NEAR(GridManager::I()->BasketAt(2, 0)->transform().localScale().x, 1.15f, 1e-4f);
    Exit();
}

TEST_F(FlowerSortGridTest, ABasketTakesItsIdUntilFullThenRefusesUntilItIsRefilled) {
    Screen(1080, 1920);
    Load({.minFlowers = 3, .maxFlowers = 3});
    StepSeconds(2.5);
    TileGridSlot* slot = Slot(2, 2);
    const int id = slot->FlowerId();
    EXPECT_EQ(CountText(slot), "X3");
    ASSERT_EQ(slot->FlowersList().size(), 3u);
    EXPECT_EQ(slot->GetParts().flowerIdTmp->text, std::to_string(id));
    EXPECT_EQ(
        slot->GetParts().flowerContainer->gameObject().transform().Find("Pos 3")->GetSiblingIndex(),
        0);  // drawn behind the other two

    EXPECT_FALSE(Drop(slot, id % 18 + 1));  // another id
    EXPECT_FALSE(Drop(slot, -1));           // nothing held
    EXPECT_EQ(CountText(slot), "X3");
    for (const char* shows : {"X2", "X1", "X0"}) {
        EXPECT_TRUE(Drop(slot, id));
        EXPECT_EQ(CountText(slot), shows);
    }
    for (const auto& flower : slot->FlowersList()) EXPECT_TRUE(flower->activeSelf());
    EXPECT_EQ(PlayerDataManager::I()->PlayerLocalData()->currentBasketCollected, 1);
    EXPECT_FALSE(Drop(slot, id));  // full
    StepSeconds(1.1);
    EXPECT_FALSE(Drop(slot, id));
    EXPECT_EQ(slot->FlowerId(), id);  // not refilled yet
    StepSeconds(0.2);
    // Refilled: a new deal, no flower shown, the old flowers gone.
    EXPECT_EQ(slot->CurrentFlowerIndex(), 0);
    EXPECT_EQ(CountText(slot), "X3");
    ASSERT_EQ(slot->FlowersList().size(), 3u);
    for (const auto& flower : slot->FlowersList()) EXPECT_FALSE(flower->activeSelf());
    EXPECT_EQ(GridManager::I()->GridData()[2][2], slot->FlowerId());
    EXPECT_TRUE(Drop(slot, slot->FlowerId()));
    EXPECT_EQ(PlayerDataManager::I()->PlayerLocalData()->currentBasketCollected, 1);
    Exit();
}

// A tag rests at 0.25 after the deal, and comes back there after a fill, even when it is shaken
// while it shrinks or grows back (a shake must not stop a scale effect); the fill's burst ends.
TEST_F(FlowerSortGridTest, ABasketsTagComesBackToItsRestingSizeAfterAFillAndItsBurstEnds) {
    Screen(1080, 1920);
    Load({.minFlowers = 2, .maxFlowers = 2});
    StepSeconds(2.5);
    auto scaleOf = [](TileGridSlot* s) { return s->GetParts().tagRect->localScale().x; };
    auto shownWidth = [](const engine::RectTransform* t) {
        engine::Vec3 c[4];
        t->GetWorldCorners(c);
        return (c[2] - c[1]).Length();
    };
    for (int x = 0; x < 3; ++x)
        for (int y = 0; y < 3; ++y) {
            const TileGridSlot::Parts& parts = Slot(x, y)->GetParts();
            EXPECT_FLOAT_EQ(scaleOf(Slot(x, y)), 0.25f) << x << y;
            // At rest the tag reads across most of its basket.
            const float ratio = shownWidth(parts.tagRect) / shownWidth(parts.basketRect);
            EXPECT_GT(ratio, 0.6f) << x << y;
            EXPECT_LT(ratio, 1.2f) << x << y;
        }
    TileGridSlot* slot = Slot(1, 0);
    // An idle shake while the full basket's tag shrinks: hidden until the refill brings it back.
    ASSERT_TRUE(Drop(slot, slot->FlowerId()));
    ASSERT_TRUE(Drop(slot, slot->FlowerId()));
    StepSeconds(0.35);
    slot->PlayTagShakeEffect(3);
    StepSeconds(0.65);
    EXPECT_FLOAT_EQ(scaleOf(slot), 0) << "the full basket's tag stays in sight";
    StepSeconds(2.5);
    EXPECT_FLOAT_EQ(scaleOf(slot), 0.25f);
    // The fill's burst is over by now: its glow no longer covers the basket.
    EXPECT_FALSE(slot->GetParts().flowerBurst->gameObject().activeSelf());
    EXPECT_FALSE(slot->GetParts().explosion->gameObject().activeSelf());
    // A drop on the refilled basket while its tag grows back.
    ASSERT_TRUE(Drop(slot, slot->FlowerId()));
    ASSERT_TRUE(Drop(slot, slot->FlowerId()));
    StepSeconds(2.4);
    ASSERT_EQ(slot->CurrentFlowerIndex(), 0);
    EXPECT_TRUE(Drop(slot, slot->FlowerId()));
    StepSeconds(1);
    EXPECT_FLOAT_EQ(scaleOf(slot), 0.25f) << "the refilled basket's tag stopped short";
    Exit();
}

TEST_F(FlowerSortGridTest, TheTutorialBasketAsksForIdOneAtEveryDealOfATutorialLevel) {
    Screen(1080, 1920);
    Load({.start = 5, .end = 12, .minFlowers = 1, .maxFlowers = 1, .tutorial = true});
    StepSeconds(2.5);
    TileGridSlot* slot = Slot(1, 1);
    EXPECT_EQ(GridManager::I()->TutorBasketObj(), &slot->gameObject());
    for (int fill = 0; fill < 3; ++fill) {
        EXPECT_EQ(slot->FlowerId(), 1);
        EXPECT_TRUE(Drop(slot, 1));
        StepSeconds(1.3);
    }
    EXPECT_EQ(PlayerDataManager::I()->PlayerLocalData()->currentBasketCollected, 3);
    Exit();
}

TEST_F(FlowerSortGridTest, TheDealPutsNoIdOnMoreThanTwoBasketsAndNeverHangsOnATooSmallRange) {
    Screen(1080, 1920);
    for (uint64_t seed = 1; seed <= 6; ++seed) {
        SCOPED_TRACE(seed);
        engine::Random::Shared().Seed(seed);
        Load({.start = 1, .end = 5});
        for (const auto& [id, n] : IdCounts()) {
            EXPECT_GE(id, 1);
            EXPECT_LE(id, 5);
            EXPECT_LE(n, 2) << "id " << id;
        }
        Exit();
    }
    // Five ids for 25 baskets: no deal keeps to the rule; the last draws stand.
    Load({.grid = "Grid5x5", .start = 1, .end = 2});
    int baskets = 0;
    for (const auto& [id, n] : IdCounts()) {
        EXPECT_GE(id, 1);
        EXPECT_LE(id, 5);
        baskets += n;
    }
    EXPECT_EQ(baskets, 25);
    Exit();
}

TEST_F(FlowerSortGridTest, AnIdleBasketShakesAtTheEleventhTickThenEveryTenUnpausedTicks) {
    Screen(1080, 1920);
    Load({});
    auto shaking = [] {
        int n = 0;
        for (int x = 0; x < 3; ++x)
            for (int y = 0; y < 3; ++y)
                if (engine::Tweens::IsTweening(*Slot(x, y)->GetParts().tagRect)) ++n;
        return n;
    };
    GridManager* grid = GridManager::I();
    StepSeconds(5.05);  // five ticks; the bring-in's shakes are over
    EXPECT_FLOAT_EQ(grid->TimeReShakeTagWhileWaiting(), 5);
    EXPECT_EQ(shaking(), 0);
    StepSeconds(5);
    EXPECT_FLOAT_EQ(grid->TimeReShakeTagWhileWaiting(), 0);
    EXPECT_EQ(shaking(), 0);
    StepSeconds(1);  // the 11th tick
    EXPECT_EQ(shaking(), 1);
    EXPECT_FLOAT_EQ(grid->TimeReShakeTagWhileWaiting(), 9);

    // Paused ticks do not count.
    PlayerDataManager::I()->SetPauseGame(true);
    StepSeconds(4);
    EXPECT_FLOAT_EQ(grid->TimeReShakeTagWhileWaiting(), 9);
    PlayerDataManager::I()->SetPauseGame(false);
    StepSeconds(9);
    EXPECT_FLOAT_EQ(grid->TimeReShakeTagWhileWaiting(), 0);

    // An accepted drop puts the next shake ten ticks later.
    TileGridSlot* slot = Slot(0, 0);
    EXPECT_TRUE(Drop(slot, slot->FlowerId()));
    EXPECT_FLOAT_EQ(grid->TimeReShakeTagWhileWaiting(), 9);
    Exit();
}

TEST_F(FlowerSortGridTest, ARestartDestroysEveryBasketAndBuildsANewGrid) {
    Screen(1080, 1920);
    for (const char* grid : {"Grid5x3", "Grid3x5"}) {
        SCOPED_TRACE(grid);
        Load({.grid = grid});
        StepSeconds(3.5);
        std::vector<engine::Ref<engine::GameObject>> old;
        for (int x = 0; x < GridManager::I()->GridSizeX(); ++x)
            for (int y = 0; y < GridManager::I()->GridSizeY(); ++y)
                old.emplace_back(GridManager::I()->BasketAt(x, y));
        EXPECT_EQ(old.size(), 15u);
        game->RestartGame();
        Step(3);
        for (const auto& basket : old) EXPECT_FALSE(basket);
        EXPECT_EQ(GridRect()->gameObject().children().size(), 15u);
        Exit();
    }
}

TEST(FlowerColorsTest, EachIdHasTheColourOfItsGroupAndOthersKeepTheirs) {
    using T = FlowerColorType;
    const std::map<int, T> groups = {{1, T::PinkLight}, {14, T::PinkLight}, {7, T::PinkPurple},
                                     {10, T::Purple},   {16, T::Yellow},    {9, T::White},
                                     {18, T::Red}};
    for (const auto& [id, type] : groups) EXPECT_EQ(FlowerColors::TypeOf(id, T::White), type);
    EXPECT_EQ(FlowerColors::TypeOf(0, T::Purple), T::Purple);
    EXPECT_EQ(FlowerColors::TypeOf(19, T::Red), T::Red);
    const engine::Color red = FlowerColors::ColorOf(T::Red);
    EXPECT_NEAR(red.r, 1, 1e-3f);
    EXPECT_NEAR(red.g, 5 / 255.0f, 1e-3f);
    EXPECT_NEAR(red.b, 0, 1e-3f);
    const engine::Color purple = FlowerColors::ColorOf(T::Purple);
    EXPECT_NEAR(purple.r, 0x9D / 255.0f, 1e-3f);
}

}  // namespace
