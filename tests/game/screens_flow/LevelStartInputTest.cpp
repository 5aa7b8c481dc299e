// While the board is poured at a level's start the runner refuses taps on tiles, Pause and the
// shop: the picture and the automation dump must say so, and both must open again at once when
// the pour ends.
#include "FlowFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiDriver.h"
#include "game/level/play/runner/AutomationProbe.h"
#include "support/screens/GameScreenProbe.h"

namespace screens_flow_test {
namespace {

// Places the tiles one a frame, then lets them settle for a while, as the piles spawner does.
class PouringSpawner : public SpawnObjectManager {
public:
    int InitMapWithMetaData(const MapMetaData&) override { return 0; }
    engine::Routine ISpawnObjects(TileList tiles) override {
        int i = 0;
        for (auto& t : tiles) {
            if (!t) continue;
            t->InitStep2({-3.0f + static_cast<float>(i++) * 1.5f, 0.4f, 1.5f}, t->OriginRotate,
                         nullptr, 1);
            co_await engine::Wait::NextFrame();
        }
        co_await engine::Wait::Seconds(0.8);
    }
};

class LevelStartInputTest : public FlowFixture {
protected:
    void SetUp() override {
        FlowFixture::SetUp();
        mode->SpawnObjectManager = mode->gameObject().AddComponent<PouringSpawner>();
        states->LoadState("Game", false);
        Step(2);
    }
    engine::ui::Button& Pause() const {
        return *testing_support::GameScreenProbe(game)._pauseButton();
    }
    engine::ui::Button& Shop() const {
        return *testing_support::GameScreenProbe(game)._shopButton();
    }
};

TEST_F(LevelStartInputTest, PauseShopAndBoardShowTheyAreShutExactlyWhileTheBoardIsPoured) {
    AutomationProbe dump;
    runner->StartNewLevel();
    Step(3);
    ASSERT_TRUE(runner->IsSpawning());
    // Mid-pour and in the settling time after the last tile: refused, and drawn so.
    bool sawTiles = false;
    while (runner->IsSpawning()) {
        sawTiles = sawTiles || !runner->DragableObjects().empty();
        for (engine::ui::Button* b : {&Pause(), &Shop()}) {
            SCOPED_TRACE(b->gameObject().name());
            EXPECT_FALSE(engine::ui::IsInteractable(b->gameObject()));
            EXPECT_EQ(b->ComputeState(), engine::ui::SelectionState::Disabled);
        }
        EXPECT_FALSE(dump.BoardTakesTaps());
        Step();
    }
    EXPECT_TRUE(sawTiles);
    // The frame the pour ends, all three take a tap.
    Step();
    for (engine::ui::Button* b : {&Pause(), &Shop()}) {
        SCOPED_TRACE(b->gameObject().name());
        EXPECT_TRUE(engine::ui::IsInteractable(b->gameObject()));
        EXPECT_EQ(b->ComputeState(), engine::ui::SelectionState::Normal);
    }
    EXPECT_TRUE(dump.BoardTakesTaps());
    game->OnPauseClicked();
    Step(2);
    EXPECT_TRUE(Showing("Pause"));
    // A popup over the level shuts the board again.
    EXPECT_FALSE(dump.BoardTakesTaps());
}

TEST_F(LevelStartInputTest, OutsideALevelTheBoardTakesNoTap) {
    AutomationProbe dump;
    EXPECT_FALSE(dump.BoardTakesTaps());
    runner->StartNewLevel();
    ASSERT_TRUE(StepUntil([this] { return !runner->IsSpawning(); }));
    Step();
    ASSERT_TRUE(dump.BoardTakesTaps());
    runner->OnGobackHome();
    EXPECT_FALSE(dump.BoardTakesTaps());
}

}  // namespace
}  // namespace screens_flow_test
