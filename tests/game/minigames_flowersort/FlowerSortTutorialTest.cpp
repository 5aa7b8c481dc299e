// The flower-sort first-play tutorial in the game as the host loads it: the tutorial item's ride
// to its mark, the first step (the hand, the basket's copy, the drag onto the tutorial basket),
// the second step (the goal and the clock, ended by a tap) and what is stored.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/input/InputInjector.h"
#include "engine/platform/Screen.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "game/minigames/flower_sort/BasketCountSlot.h"
#include "game/minigames/flower_sort/BlockTouchController.h"
#include "game/minigames/flower_sort/EndGameManager.h"
#include "game/minigames/flower_sort/GameTutorialManager.h"
#include "game/minigames/flower_sort/GlobalUIManager.h"
#include "game/minigames/flower_sort/GridManager.h"
#include "game/minigames/flower_sort/HandTutorialController.h"
#include "game/minigames/flower_sort/Mini02FlowerSort.h"
#include "game/minigames/flower_sort/NextItemSlot.h"
#include "game/minigames/flower_sort/NextItemsSpawnManager.h"
#include "game/minigames/flower_sort/PlayerDataManager.h"
#include "game/minigames/flower_sort/ResourceLoadManager.h"
#include "game/minigames/flower_sort/TileGridSlot.h"
#include "game/minigames/flower_sort/TimeCountSlot.h"
#include "game/minigames/flower_sort/TimerManager.h"
#include "game/minigames/host/MiniGameUI.h"
#include "tests/game/minigames_flowersort/FlowerSortHost.h"

namespace {

using namespace MiniGames;
using namespace MiniGames::M02FS;

using flower_sort_test::Calls;

class RecordingUI : public MiniGameUI {
public:
    void PauseGame() override { Calls().push_back("pause panel"); }
};

constexpr int kGoal = 4;
constexpr int kTime = 40;

class FlowerSortTutorialTest
    : public flower_sort_test::HostFixture<RecordingUI, flower_sort_test::SoundNames> {
protected:
    void SetUp() override {
        HostFixture::SetUp();
        engine::Screen::SetSize(1080, 1920);
    }
    void TearDown() override {
        engine::Screen::ResetForTests();
        HostFixture::TearDown();
    }
    // Loads level 1 (marked for the tutorial) or 2 and steps until the spawner has started.
    // Baskets ask for `flowers` each (one drop fills the tutorial basket when 1).
    void Load(bool tutorialLevel, bool doneBefore, int flowers = 2) {
        std::vector<flower_sort_test::Level> levels;
        for (int level : {1, 2})
            levels.push_back({.level = level,
                              .tutorial = level == 1,
                              .seconds = kTime,
                              .goal = kGoal,
                              .minFlowers = flowers,
                              .maxFlowers = flowers,
                              .lastFlower = 6});
        WriteLevels(levels);
        game = HostFixture::Load(tutorialLevel ? "1" : "2");
        ASSERT_NE(game, nullptr);
        engine::PlayerPrefs::SetInt(PlayerDataManager::TutorialKey(), doneBefore ? 1 : 0);
        ASSERT_TRUE(StepUntil([] { return NextItemsSpawnManager::I()->IsSpawning(); }));
    }
    static GameTutorialManager* Tutorial() { return GameTutorialManager::I(); }
    static engine::GameObject* Hand() { return Tutorial()->HandTutorController()->Hand(); }
    static engine::GameObject& Item() { return *Tutorial()->TutorialObj(); }
    engine::GameObject& Find(const std::string& path) {
        engine::Transform* t = game->gameObject().transform().Find(path);
        EXPECT_NE(t, nullptr) << path;
        return t->gameObject();
    }
    float Alpha(const std::string& path) {
        return Find(path).GetComponent<engine::ui::CanvasGroup>()->alpha;
    }
    static engine::Vec2 At(engine::GameObject& go) {
        return engine::ui::RectTransformUtility::ScreenCenter(*go.rectTransform());
    }
    static float Shown(engine::GameObject& item) {
        return item.transform()
            .Find("Visible")
            ->gameObject()
            .GetComponent<engine::ui::CanvasGroup>()
            ->alpha;
    }
    // Steps until the first step has begun; the seconds it took.
    double RideToTheMark() {
        double seconds = 0;
        for (int i = 0; i < 2000 && !Tutorial()->IsDuringTutor(); ++i) {
            Step();
            seconds += frameTime;
        }
        EXPECT_TRUE(Tutorial()->IsDuringTutor());
        return seconds;
    }
    // A drag of the tutorial item to a screen point, with what the hand showed mid-drag.
    bool DragItemTo(engine::Vec2 to) {
        const engine::Vec2 from = At(Item());
        engine::InputInjector::PointerDown(from);
        Step();
        engine::InputInjector::PointerMove(from + engine::Vec2{0, 40});
        Step();
        engine::InputInjector::PointerMove(to);
        Step();
        const bool handShownMidDrag = Hand()->activeSelf();
        engine::InputInjector::PointerUp(to);
        Step();
        return handShownMidDrag;
    }
    void Tap(engine::Vec2 at) {
        engine::InputInjector::PointerDown(at);
        Step();
        engine::InputInjector::PointerUp(at);
        Step();
    }
    static float Distance(engine::Vec3 a, engine::Vec3 b) {
        return std::hypot(a.x - b.x, a.y - b.y);
    }
    // The first play through the accepted drop and the second step's fades.
    void ToTheSecondStep() {
        RideToTheMark();
        StepSeconds(0.6);
        TileGridSlot* basket = GridManager::I()->TutorBasketObj()->GetComponent<TileGridSlot>();
        DragItemTo(At(basket->gameObject()));
        ASSERT_EQ(basket->CurrentFlowerIndex(), 1);
        StepSeconds(1.8);  // title out, first layer out, second layer in, then the title in
    }
};

TEST_F(FlowerSortTutorialTest, TheTutorialItemRidesFasterToTheMarkThenTheGameStops) {
    Load(true, false);
    ASSERT_NE(Tutorial()->TutorialObj(), nullptr);
    NextItemSlot* slot = Item().GetComponent<NextItemSlot>();
    EXPECT_EQ(Tutorial()->TutorialSlot(), slot);
    EXPECT_EQ(slot->FlowerId(), 1);
    EXPECT_EQ(Tutorial()->TutorialStep(), 1);
    EXPECT_FALSE(Tutorial()->IsDuringTutor());
    // While it rides no touch reaches the game, and a tap on the blocker does nothing.
    EXPECT_TRUE(EndGameManager::I()->IsTouchBlocked());
    Tap({540, 960});
    EXPECT_TRUE(EndGameManager::I()->IsTouchBlocked());
    EXPECT_TRUE(BlockTouchController::IsUserTapCompleteTutor().listenerCount() > 0);

    // The whole crossing lasts 14 s at normal speed; the item runs 1.5 times as fast.
    ResourceLoadManager* resources = ResourceLoadManager::I();
    const float startX = resources->StartSpawnPos()->position().x;
    const float endX = resources->DeSpawnPos()->position().x;
    const float markX =
        game->gameObject().transform().Find("Gameplay/Conveyor/TutorialMark")->position().x;
    const double expected = (markX - startX) / (endX - startX) * 14 / 1.5;
    EXPECT_NEAR(RideToTheMark(), expected, 0.1);
    EXPECT_GE(Item().transform().position().x, markX);

    EXPECT_TRUE(PlayerDataManager::I()->IsPause());
    EXPECT_FALSE(EndGameManager::I()->IsTouchBlocked());
    EXPECT_TRUE(Find("TutorialBlockBelt").GetComponent<engine::ui::CanvasGroup>()->blocksRaycasts);
    EXPECT_FALSE(TimerManager::I()->IsCountingDown());
    // Paused, the item stays at its mark.
    const float at = Item().transform().position().x;
    StepSeconds(0.6);
    EXPECT_FLOAT_EQ(Item().transform().position().x, at);
    EXPECT_TRUE(Find("TutorialFirstStep").activeSelf());
    EXPECT_FLOAT_EQ(Alpha("TutorialFirstStep"), 1);
    EXPECT_TRUE(Hand()->activeSelf());
    EXPECT_EQ(GlobalUIManager::I()->GetParts().tutorTileTMP->text,
              "Drag <color=yellow>flowers</color> to the correct basket");

    // The basket's copy lies over the real one, on the first step's layer, and lets the pointer
    // through.
    engine::GameObject* copy = Tutorial()->FakeBasket();
    ASSERT_NE(copy, nullptr);
    engine::GameObject* basket = GridManager::I()->TutorBasketObj();
    EXPECT_EQ(&copy->transform().parent()->gameObject(), &Find("TutorialFirstStep"));
    EXPECT_LT(Distance(copy->transform().position(), basket->transform().position()), 0.01f);
    EXPECT_NEAR(copy->transform().lossyScale().x, basket->transform().lossyScale().x, 1e-4);
    EXPECT_FALSE(copy->GetComponent<engine::ui::CanvasGroup>()->blocksRaycasts);
    // Its glows are its own and light as the hand's first move starts; the real basket's stay
    // off.
    EXPECT_TRUE(copy->GetComponent<TileGridSlot>()->GetParts().basketGlowObj->activeSelf());
    EXPECT_FALSE(basket->GetComponent<TileGridSlot>()->GetParts().basketGlowObj->activeSelf());
    // No more items come while the tutorial runs.
    auto shown = [] {
        int n = 0;
        for (const auto& go : NextItemsSpawnManager::I()->SpawnPoolList())
            n += go && go->activeSelf();
        return n;
    };
    const int items = shown();
    StepSeconds(4);
    EXPECT_EQ(shown(), items);
}

TEST_F(FlowerSortTutorialTest, TheHandLoopsFromTheItemToTheBasketEveryTwoAndAHalfSeconds) {
    Load(true, false);
    RideToTheMark();
    StepSeconds(0.55);  // the layer fades in, then the hand starts
    const engine::Vec3 item = Item().transform().position();
    const engine::Vec3 basket = GridManager::I()->TutorBasketObj()->transform().position();
    ASSERT_GT(Distance(item, basket), 100);
    auto hand = [] { return Hand()->transform().position(); };
    EXPECT_LT(Distance(hand(), item), 20);
    for (int cycle = 0; cycle < 2; ++cycle) {
        SCOPED_TRACE(cycle);
        StepSeconds(0.75);  // about halfway, eased in and out
        const float part = Distance(hand(), item) / Distance(item, basket);
        EXPECT_GT(part, 0.35f);
        EXPECT_LT(part, 0.75f);
        StepSeconds(0.8);  // there at 1.5 s
        EXPECT_LT(Distance(hand(), basket), 1);
        StepSeconds(0.5);  // back at the item 2 s after the move began
        EXPECT_LT(Distance(hand(), item), 1);
        StepSeconds(0.45);  // the next move 0.5 s later
    }
    EXPECT_TRUE(Tutorial()->HandTutorController()->IsMoving());
}

TEST_F(FlowerSortTutorialTest, ADropOnAnotherBasketReturnsTheItemAndTheHandAndTheStepStays) {
    Load(true, false);
    RideToTheMark();
    StepSeconds(0.6);
    TileGridSlot* other = nullptr;
    for (int x = 0; x < 3; ++x)
        for (int y = 0; y < 3; ++y)
            if (GridManager::I()->SlotAt(x, y)->FlowerId() != 1)
                other = GridManager::I()->SlotAt(x, y);
    ASSERT_NE(other, nullptr);
    // The copy of the tutorial basket is over the real one; a drop on another basket passes
    // through the first step's dim to that basket.
    const bool handMidDrag = DragItemTo(At(other->gameObject()));
    EXPECT_FALSE(handMidDrag);
    EXPECT_TRUE(Hand()->activeSelf());
    EXPECT_TRUE(Tutorial()->HandTutorController()->IsMoving());
    EXPECT_FLOAT_EQ(Shown(Item()), 1);
    EXPECT_EQ(other->CurrentFlowerIndex(), 0);
    EXPECT_EQ(Tutorial()->TutorialStep(), 1);
    EXPECT_TRUE(Tutorial()->IsDuringTutor());
}

TEST_F(FlowerSortTutorialTest, TheAcceptedDropShowsTheGoalAndATapStartsPlayAndIsStored) {
    Load(true, false);
    ToTheSecondStep();
    EXPECT_EQ(Tutorial()->TutorialStep(), 2);
    EXPECT_FALSE(Tutorial()->FakeBasket()->activeSelf());
    EXPECT_FALSE(Find("TutorialFirstStep").activeSelf());
    EXPECT_TRUE(Find("TutorialSecondStep").activeSelf());
    EXPECT_FLOAT_EQ(Alpha("TutorialSecondStep"), 1);
    EXPECT_FALSE(Hand()->activeSelf());
    EXPECT_TRUE(EndGameManager::I()->IsTouchBlocked());
    EXPECT_EQ(GlobalUIManager::I()->GetParts().tutorTileTMP->text,
              "Fill up <color=yellow>4 flower baskets</color>\nbefore time runs out");
    StepSeconds(0.5);  // the title is in, then the instruction fades in
    EXPECT_FLOAT_EQ(Alpha("TutorialSecondStep/Instruction"), 1);
    // The counters' copies on the second layer, lit, showing the last values.
    engine::GameObject& layer = Find("TutorialSecondStep");
    BasketCountSlot* baskets = nullptr;
    TimeCountSlot* time = nullptr;
    for (int i = 0; i < layer.transform().childCount(); ++i) {
        engine::Transform* child = layer.transform().GetChild(i);
        if (auto* b = child->gameObject().GetComponent<BasketCountSlot>()) baskets = b;
        if (auto* t = child->gameObject().GetComponent<TimeCountSlot>()) time = t;
    }
    ASSERT_NE(baskets, nullptr);
    ASSERT_NE(time, nullptr);
    EXPECT_EQ(baskets->CountText()->text, "0/4");
    EXPECT_EQ(time->TimeText()->text, "00:40");
    EXPECT_NE(baskets->CountText(), GlobalUIManager::I()->GetParts().basketCountSlot->CountText());
    EXPECT_TRUE(baskets->transform().Find("Glow")->gameObject().activeSelf());
    EXPECT_TRUE(time->transform().Find("Glow")->gameObject().activeSelf());

    // The pause button does nothing; the countdown waits for the tap.
    Calls().clear();
    game->OnPauseBtnClick();
    EXPECT_TRUE(Calls().empty());
    StepSeconds(2);
    EXPECT_FALSE(TimerManager::I()->IsCountingDown());
    EXPECT_EQ(PlayerDataManager::I()->PlayerLocalData()->currentCountDownTime, kTime);

    Tap({900, 300});  // anywhere
    EXPECT_EQ(Calls(), std::vector<std::string>{"Button Click"});
    EXPECT_FALSE(EndGameManager::I()->IsTouchBlocked());
    StepSeconds(0.5);  // the title closes, then the tutorial ends
    EXPECT_FALSE(Tutorial()->IsDuringTutor());
    EXPECT_EQ(engine::PlayerPrefs::GetInt("mini_game_mini_002_isDoneTutorialBefore", 0), 1);
    StepSeconds(0.4);  // the second layer fades out before play starts
    EXPECT_FALSE(TimerManager::I()->IsCountingDown());
    StepSeconds(0.2);
    EXPECT_FALSE(Find("TutorialSecondStep").activeSelf());
    EXPECT_TRUE(TimerManager::I()->IsCountingDown());
    EXPECT_FALSE(PlayerDataManager::I()->IsPause());
    EXPECT_TRUE(NextItemsSpawnManager::I()->IsSpawning());
    EXPECT_EQ(GlobalUIManager::I()->GetParts().timeCountSlot->TimeText()->text, "00:40");
    StepSeconds(1.1);
    EXPECT_EQ(GlobalUIManager::I()->GetParts().timeCountSlot->TimeText()->text, "00:39");
    // The tutorial item rides on to the end of the belt, where it goes for good.
    StepSeconds(14);
    EXPECT_EQ(Tutorial()->TutorialObj(), nullptr);

    // A restart plays the level without the tutorial: its goal shows instead.
    game->RestartGame();
    for (int i = 0; i < 600 && !NextItemsSpawnManager::I()->IsSpawning(); ++i) Step();
    EXPECT_EQ(Tutorial()->TutorialStep(), 0);
    EXPECT_FALSE(EndGameManager::I()->IsTouchBlocked());
    EXPECT_TRUE(TimerManager::I()->IsCountingDown());
}

// When the tutorial's one drop fills its basket, the basket empties and asks again as any full
// basket does: its tag comes back at the size of the tags of the baskets around it, before and
// after the tap that starts play.
TEST_F(FlowerSortTutorialTest, ABasketTheTutorialDropFillsIsRefilledAndAsksAgain) {
    Load(true, false, 1);
    ToTheSecondStep();
    TileGridSlot* basket = GridManager::I()->TutorBasketObj()->GetComponent<TileGridSlot>();
    EXPECT_EQ(PlayerDataManager::I()->PlayerLocalData()->currentBasketCollected, 1);
    const engine::RectTransform* tag = basket->GetParts().tagRect;
    const engine::RectTransform* other =
        GridManager::I()->BasketAt(0, 0)->GetComponent<TileGridSlot>()->GetParts().tagRect;
    ASSERT_NE(tag, nullptr);
    ASSERT_NE(other, nullptr);
    auto shownWidth = [](const engine::RectTransform* t) {
        engine::Vec3 c[4];
        t->GetWorldCorners(c);
        return (c[2] - c[1]).Length();
    };
    struct Moment {
        const char* name;
        bool tapFirst;
    };
    for (const Moment m : {Moment{"in the second step", false}, Moment{"in play", true}}) {
        SCOPED_TRACE(m.name);
        if (m.tapFirst) Tap({900, 300});
        StepSeconds(3);  // the full-basket effect, the refill and the tag's return
        EXPECT_EQ(basket->CurrentFlowerIndex(), 0);
        EXPECT_EQ(basket->FlowerId(), 1);
        EXPECT_EQ(basket->FlowerCount(), 1);
        EXPECT_GT(shownWidth(other), 0);
        EXPECT_NEAR(shownWidth(tag), shownWidth(other), 0.01f)
            << "the refilled basket's tag is not the size of the others";
        ASSERT_EQ(basket->FlowersList().size(), 1u);
        EXPECT_FALSE(basket->FlowersList()[0]->activeSelf()) << "a flower shows in the basket";
    }
    EXPECT_TRUE(TimerManager::I()->IsCountingDown());
}

// A restart while the tutorial item rides ends that ride: the new boot's ride starts over from
// the start point and reaches the mark once.
TEST_F(FlowerSortTutorialTest, ARestartDuringTheRideStartsTheRideOver) {
    Load(true, false);
    StepSeconds(2);
    game->RestartGame();
    for (int i = 0; i < 600 && !NextItemsSpawnManager::I()->IsSpawning(); ++i) Step();
    const float startX = ResourceLoadManager::I()->StartSpawnPos()->position().x;
    EXPECT_FLOAT_EQ(Item().transform().position().x, startX);
    const double first = RideToTheMark();
    EXPECT_GT(first, 4);
    // Paused at the mark, the item stays; nothing of the first ride moves or removes it.
    const float at = Item().transform().position().x;
    StepSeconds(12);
    ASSERT_NE(Tutorial()->TutorialObj(), nullptr);
    EXPECT_FLOAT_EQ(Item().transform().position().x, at);
}

// The tutorial runs only on the first play of a level marked for it.
TEST_F(FlowerSortTutorialTest, OtherPlaysNeverRunTheTutorial) {
    struct Case {
        bool tutorialLevel;
        bool doneBefore;
    };
    for (const Case c : {Case{true, true}, Case{false, false}}) {
        SCOPED_TRACE(std::to_string(c.tutorialLevel) + std::to_string(c.doneBefore));
        Load(c.tutorialLevel, c.doneBefore);
        EXPECT_EQ(Tutorial()->TutorialStep(), 0);
        EXPECT_EQ(Tutorial()->TutorialSlot(), nullptr);
        EXPECT_FALSE(Item().activeSelf());
        EXPECT_FALSE(EndGameManager::I()->IsTouchBlocked());
        EXPECT_TRUE(TimerManager::I()->IsCountingDown());
        StepSeconds(8);
        EXPECT_FALSE(Tutorial()->IsDuringTutor());
        EXPECT_FALSE(Hand()->activeSelf());
        host->IMiniGameUI_ExitGame();
        Step();
        StepSeconds(MiniGameManager::kLoadGuardSeconds);
    }
}

}  // namespace
