// The flower-sort conveyor in the game as the host loads it: the spawn timing, the pool, the
// glass counter, the choice of an item's id, and dragging an item onto the baskets.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/fx/Animator.h"
#include "engine/fx/SkeletonAnimation.h"
#include "engine/input/InputInjector.h"
#include "engine/platform/Screen.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransformUtility.h"
#include "game/minigames/flower_sort/DraggingHandler.h"
#include "game/minigames/flower_sort/GridManager.h"
#include "game/minigames/flower_sort/Mini02FlowerSort.h"
#include "game/minigames/flower_sort/NextItemSlot.h"
#include "game/minigames/flower_sort/NextItemsSpawnManager.h"
#include "game/minigames/flower_sort/PlayerDataManager.h"
#include "game/minigames/flower_sort/TempDragController.h"
#include "game/minigames/flower_sort/TileGridSlot.h"
#include "game/minigames/host/MiniGameUI.h"
#include "tests/game/minigames_flowersort/FlowerSortHost.h"

namespace {

using namespace MiniGames;
using namespace MiniGames::M02FS;

// The tests play the conveyor inside the loaded game and read the outcome from the game's own
// managers. Play writes a one-level list, loads it and steps until the spawner runs;
// PlayToTheFirstItem adds three seconds, and Drag turns an item and a target into pointer events
// with frames between them. Item ids and baskets depend on the shared random generator, so tests
// that need a known draw put a script on it and end the script before play goes on. The generator
// and the screen size outlive a single test, which is why the fixture puts both back.
class QuietUI : public MiniGameUI {};

class FlowerSortConveyorTest : public flower_sort_test::HostFixture<QuietUI> {
protected:
    void SetUp() override {
        HostFixture::SetUp();
        // Fixed before a level is loaded, because the drags aim at screen points: the 540 used
        // below is the middle of this 1080 width.
        engine::Screen::SetSize(1080, 1920);
    }
    void TearDown() override {
        // Runs before the base class tears the game down, so that no scripted number is left for a
        // later test to draw.
        engine::Random::Shared().EndScript();
        engine::Screen::ResetForTests();
        HostFixture::TearDown();
    }
    // A level without a tutorial, stepped until its spawner has started.
    void Play() {
        // 300 seconds and a goal of 50 baskets keep both a loss and a win out of reach while a
        // test steps through its few seconds.
        WriteLevels({flower_sort_test::Level{
            .seconds = 300, .goal = 50, .minFlowers = 3, .maxFlowers = 3, .lastFlower = 6}});
        game = Load("1");
        ASSERT_NE(game, nullptr);
        ASSERT_TRUE(StepUntil([] { return NextItemsSpawnManager::I()->IsSpawning(); }));
    }
    // The above, then 3 s: the baskets are in and the first item is on the screen.
    NextItemSlot* PlayToTheFirstItem() {
        Play();
        // Two items are out by now, the first at the start and the second after about 1.84 s. The
        // front of the pool is returned, or null when nothing is shown, so callers assert on it
        // first.
        StepSeconds(3);
        const std::vector<NextItemSlot*> items = ShownItems();
        return items.empty() ? nullptr : items.front();
    }
    // Pool entries that are null or inactive are skipped. The result keeps the pool's order, which
    // is what front and back mean to the callers.
    static std::vector<NextItemSlot*> ShownItems() {
        std::vector<NextItemSlot*> items;
        for (const auto& go : NextItemsSpawnManager::I()->SpawnPoolList())
            if (go && go->activeSelf()) items.push_back(go->GetComponent<NextItemSlot>());
        return items;
    }
    static engine::Vec2 At(engine::GameObject& go) {
        return engine::ui::RectTransformUtility::ScreenCenter(*go.rectTransform());
    }
    // A drag from the item to a screen point.
    void Drag(NextItemSlot* item, engine::Vec2 to) {
        // The start point is taken once, although the belt moves on during the four frames. The
        // short move of 40 gives the drag a frame to begin before the pointer jumps to the target.
        const engine::Vec2 from = At(item->gameObject());
        engine::InputInjector::PointerDown(from);
        Step();
        engine::InputInjector::PointerMove(from + engine::Vec2{0, 40});
        Step();
        engine::InputInjector::PointerMove(to);
        Step();
        engine::InputInjector::PointerUp(to);
        Step();
    }
    // Reads the alpha of the item's visible part, 1 when seen and 0 when hidden. This is separate
    // from the active flag that ShownItems looks at.
    static float Shown(NextItemSlot* item) {
        return item->gameObject()
            .transform()
            .Find("Visible")
            ->gameObject()
            .GetComponent<engine::ui::CanvasGroup>()
            ->alpha;
    }
};

TEST_F(FlowerSortConveyorTest, TheFirstItemComesAtOnceThenOneAboutEveryOnePointEightSeconds) {
    Play();
    EXPECT_EQ(ShownItems().size(), 1u);
    // 55 passes of 0.0335 s make 1.8425 s, so the second item has to fall between this check at
    // 1.75 s and the next at 1.90 s.
    StepSeconds(1.75);
    EXPECT_EQ(ShownItems().size(), 1u);
    StepSeconds(0.15);  // 55 passes of 0.0335 s
    EXPECT_EQ(ShownItems().size(), 2u);
    // Paused time counts nothing and brings nothing.
    PlayerDataManager::I()->SetPauseGame(true);
    // Five seconds would bring two more items if the spawner went on counting, so an unchanged
    // count shows that it stood still.
    StepSeconds(5);
    EXPECT_EQ(ShownItems().size(), 2u);
    PlayerDataManager::I()->SetPauseGame(false);
    StepSeconds(1.9);
    EXPECT_EQ(ShownItems().size(), 3u);
    // Every pooled item in use: the pool grows by one for the next.
    EXPECT_EQ(NextItemsSpawnManager::I()->SpawnPoolList().size(), 3u);
    StepSeconds(1.85);
    EXPECT_EQ(ShownItems().size(), 4u);
    EXPECT_EQ(NextItemsSpawnManager::I()->SpawnPoolList().size(), 4u);
}

TEST_F(FlowerSortConveyorTest, TheGlassCounterRunsOneToFourAndGoesOnInTheNextLevel) {
    // The counter is static and keeps its value from earlier tests; from 0 the first item takes
    // glass 1.
    NextItemSlot::FlowerGlassId() = 0;
    Play();
    std::vector<int> glasses{NextItemSlot::FlowerGlassId()};
    for (int i = 0; i < 4; ++i) {
        // Just over one interval of 1.8425 s, so each round brings one item and the surplus after
        // four rounds is still only 0.03 s.
        StepSeconds(1.85);
        glasses.push_back(NextItemSlot::FlowerGlassId());
    }
    EXPECT_EQ(glasses, (std::vector<int>{1, 2, 3, 4, 1}));
    game->OnNextLevelBtnClick();
    // The click must already have cleared the old items, or this wait would end at once with the
    // counter still at 1. The new level's first item then takes 2, since the counter is not reset.
    StepUntil([] { return !ShownItems().empty(); });
    EXPECT_EQ(NextItemSlot::FlowerGlassId(), 2);
}

TEST_F(FlowerSortConveyorTest, AnItemsIdKeepsTheFreshDrawOrTakesABasketsIdWhenItRepeats) {
    Play();
    const auto& grid = GridManager::I()->GridData();
    engine::Random& rng = engine::Random::Shared();
    struct Case {
        const char* what;
        std::vector<double> draws;  // r, p, then column, row, q
        int prevBefore;
        int result, prevAfter;
    };
    // The grid is indexed by column, then row, so this is the basket that the third case reaches
    // with its draws 2 and 1.
    const int basket = grid[2][1];
    // The first draw r is the candidate id. With p at 90 or more it is returned and recorded;
    // below that, q above 55 returns it and leaves the record alone. With q at 55 or less a
    // candidate equal to the record gives way to the basket's id: r = 3 after a 3 returns the
    // basket's, while r = 5 after a 3 stays 5.
    for (const Case& c :
         {Case{"p >= 90 records the draw", {3, 95}, 5, 3, 3},
          Case{"q > 55 keeps it unrecorded", {4, 10, 0, 0, 80}, 3, 4, 3},
          Case{"q <= 55, a repeat: the basket's id", {3, 10, 2, 1, 20}, 3, basket, basket},
          Case{"q <= 55, no repeat: recorded", {5, 10, 0, 0, 55}, 3, 5, 5}}) {
        SCOPED_TRACE(c.what);
        NextItemSlot::PrevFlowerObjId() = c.prevBefore;
        // No frame is stepped while the script is on, so the spawner cannot take numbers meant for
        // the call below.
        rng.Script(c.draws);
        EXPECT_EQ(NextItemSlot::GenerateNextFlowerIdProbability(), c.result);
        EXPECT_EQ(NextItemSlot::PrevFlowerObjId(), c.prevAfter);
        // No miss and nothing left over together fix the number of draws: two when p is at least
        // 90, five otherwise. An added or dropped draw would shift the meaning of those after it.
        EXPECT_EQ(rng.Misses(), 0);
        EXPECT_EQ(rng.ScriptLeft(), 0u);
        rng.EndScript();
    }
}

TEST_F(FlowerSortConveyorTest, ADragOffTheBasketsOrOnAnotherIdLeavesTheItemOnTheBelt) {
    NextItemSlot* item = PlayToTheFirstItem();
    ASSERT_NE(item, nullptr);
    // A basket of another id, if the grid has one.
    TileGridSlot* other = nullptr;
    // The search does not stop at a match, so the last basket with a different id is used. It
    // stays null if all nine share the item's id.
    for (int x = 0; x < 3; ++x)
        for (int y = 0; y < 3; ++y)
            if (GridManager::I()->SlotAt(x, y)->FlowerId() != item->FlowerId())
                other = GridManager::I()->SlotAt(x, y);
    ASSERT_NE(other, nullptr);
    for (engine::Vec2 to : {engine::Vec2{540, 1700}, At(other->gameObject())}) {
        const float before = item->gameObject().transform().position().x;
        Drag(item, to);
        EXPECT_FLOAT_EQ(Shown(item), 1);
        EXPECT_GT(item->gameObject().transform().position().x, before);  // carried on meanwhile
        // -1 stands for no flower held. A failed drop has to restore it, along with the item's
        // alpha.
        EXPECT_EQ(TempDragController::I()->CurrentHoldFlower, -1);
        EXPECT_FALSE(TempDragController::I()->IsCorrectDrop);
    }
    EXPECT_EQ(other->CurrentFlowerIndex(), 0);
}

TEST_F(FlowerSortConveyorTest, ADragOntoABasketOfItsIdFillsItAndTheItemStaysHidden) {
    NextItemSlot* item = PlayToTheFirstItem();
    ASSERT_NE(item, nullptr);
    // Make a basket ask for this item's id: the drop is what is under test.
    TileGridSlot* target = GridManager::I()->SlotAt(1, 0);
    // The script and the arguments both carry the item's id and a 3; the assertion after the call
    // confirms that the basket took the id.
    engine::Random::Shared().Script({static_cast<double>(item->FlowerId()), 3});
    target->InitSlotData(1, 0, item->FlowerId(), 3);
    engine::Random::Shared().EndScript();
    ASSERT_EQ(target->FlowerId(), item->FlowerId());
    StepSeconds(0.6);
    Drag(item, At(target->gameObject()));
    EXPECT_EQ(target->CurrentFlowerIndex(), 1);
    EXPECT_FLOAT_EQ(Shown(item), 0);
    // The held id and the drop flag are cleared after a correct drop just as after a wrong one, so
    // the result has to be read from the basket's index and the item's alpha.
    EXPECT_EQ(TempDragController::I()->CurrentHoldFlower, -1);
    EXPECT_FALSE(TempDragController::I()->IsCorrectDrop);
    // While paused, a drag shows no copy and leaves the item where it is.
    StepSeconds(2);
    NextItemSlot* next = ShownItems().back();
    ASSERT_NE(next, item);
    PlayerDataManager::I()->SetPauseGame(true);
    Drag(next, At(target->gameObject()));
    EXPECT_FLOAT_EQ(Shown(next), 1);
    EXPECT_EQ(target->CurrentFlowerIndex(), 1);
}

// Four flowers wear a skin of their own, on the belt and in the drag; the splash under the item
// is on while it is held.
TEST_F(FlowerSortConveyorTest, FlowerSkinsFollowTheIdIntoTheDragAndTheSplashIsOnWhileHeld) {
    NextItemSlot* item = PlayToTheFirstItem();
    ASSERT_NE(item, nullptr);
    engine::SkeletonAnimation* flower = item->GetParts().flower;
    struct Case {
        int id;
        const char* skin;
    };
    // Ids 2, 8, 11 and 16 have a named skin. Id 3 comes after 16 so that a slot going from a
    // skinned flower to a plain one is covered too.
    for (const Case c : {Case{1, ""}, Case{2, "Blue"}, Case{8, "Pink"}, Case{11, "Red"},
                         Case{16, "Yellow"}, Case{3, ""}}) {
        SCOPED_TRACE(c.id);
        item->SetFlowerTypeToSlot(c.id);
        EXPECT_EQ(flower->skinName(), c.skin);
        ASSERT_NE(flower->AnimationState().GetCurrent(0), nullptr);
        EXPECT_EQ(flower->AnimationState().GetCurrent(0)->animationName(), "IDLE");
    }
    item->SetFlowerTypeToSlot(11);
    auto* splash = item->gameObject()
                       .transform()
                       .Find("Splash")
                       ->gameObject()
                       .GetComponent<engine::Animator>();
    ASSERT_NE(splash, nullptr);
    EXPECT_FALSE(splash->GetBool(DraggingHandler::WaterSplash));
    const engine::Vec2 from = At(item->gameObject());
    // The events are sent by hand because Drag also releases the pointer, and the splash and the
    // copy have to be seen while the item is held.
    engine::InputInjector::PointerDown(from);
    Step();
    engine::InputInjector::PointerMove(from + engine::Vec2{0, 60});
    Step();
    EXPECT_TRUE(splash->GetBool(DraggingHandler::WaterSplash));
    auto* copy = engine::GameObject::Find("DragCopy");
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetComponent<engine::SkeletonAnimation>()->skinName(), "Red");
    engine::InputInjector::PointerUp(from + engine::Vec2{0, 60});
    Step();
    EXPECT_FALSE(splash->GetBool(DraggingHandler::WaterSplash));
    EXPECT_FALSE(Logged("Animator - "));
    EXPECT_FALSE(Logged("skin not found"));
}

}  // namespace
