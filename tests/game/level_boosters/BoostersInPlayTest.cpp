// The boosters fired from the in-level screen during a level, and the auto hint.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/core/firebase/FirebaseRemoteConfigMgr.h"
#include "game/level/content/MainGameModeController.h"
#include "game/level/play/boosters/BoosterButton.h"
#include "game/level/play/boosters/BoosterTypeExtensions.h"
#include "game/level/play/boosters/ComboBar.h"
#include "game/level_runner/RunnerFixture.h"
#include "game/screens/level/StateGame.h"
#include "support/level/RemoteConfigProbe.h"
#include "support/level/RunnerProbe.h"
#include "tests/support/screens/GameScreenProbe.h"

using testing_support::RunnerProbe;

namespace {

using testing_support::GameScreenProbe;

using B = BoosterType;
using NewFeature::ExtraBoxState;
using Tiles = std::vector<DragableObject*>;

// Holds its tile on the way to the holder for a second, so the tile is still flying.
class SlowExtra : public BaseExtraObject {
public:
    bool IsDespawnOnTouch() const override { return false; }
    engine::Routine ActionBeforeDropToHolder(bool, bool) override {
        co_await engine::Wait::Seconds(1);
    }
};

class BoostersFixture : public level_runner_test::RunnerFixture {
protected:
    void SetUp() override {
        RunnerFixture::SetUp();
        game = StateGame::Create();
        states->StateGame = game;
        states->states.emplace_back(game);
        for (const char* name : {"StateShopHint", "StateShopTileReturn", "StateShopExtraBox",
                                 "StateShopFreeze", "Shop", "Pause"})
            states->popups.emplace_back(GameState::CreateScreen<GameState>(name));
        if (!comboBar->GetComponent<ComboBar>())
            ComboBar::SetInstance(comboBar->AddComponent<ComboBar>());
        // Decided: no free first use unless a test opens it.
        for (B b : BoosterTypeExtensions::AllBoosters)
            engine::PlayerPrefs::SetInt("freeUseTurn" + BoosterTypeExtensions::PrefKey(b), 2);
    }
    Tiles Held() const {
        Tiles out;
        for (auto& t : runner->Holder().HoldObjects()) out.push_back(t.get());
        return out;
    }
    bool PopupOpen(const std::string& name) const {
        for (auto& p : states->ShowingPopups())
            if (p && p->gameObject().name() == name) return true;
        return false;
    }
    static int Count(B b) { return BoosterTypeExtensions::GetTotal(b); }
    // Taps the tile of that kind, which then flies for a second before it reaches the holder.
    DragableObject* TapSlow(const std::string& kind) {
        DragableObject* t = TileOfKind(kind);
        auto* extra = t->gameObject().AddComponent<SlowExtra>();
        extra->owner = t;
        t->extraObjects.push_back(extra);
        tap(*t);
        return t;
    }

    StateGame* game = nullptr;
};

TEST_F(BoostersFixture, TileReturnSendsSinglesFirstAndTheRightmostFirst) {
    struct Case {
        std::vector<std::string> take;
        std::vector<size_t> kept;  // holder slots that stay
    };
    const Case cases[] = {
        {{"A", "A", "B", "C"}, {0}},
        {{"A", "A", "B", "B"}, {0}},
        {{"A", "B", "B", "C", "C"}, {1, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.take.size());
        StartLevel(9, {"A", "A", "A", "B", "B", "B", "C", "C", "C"});
        BoosterTypeExtensions::SetTotal(B::TileReturn, 2);
        for (auto& k : c.take) TakeKind(k);
        const Tiles before = Held();
        ASSERT_EQ(before.size(), c.take.size());
        const int count = Count(B::TileReturn);
        game->OnTileReturnClicked();
        EXPECT_TRUE(runner->DisableTouch());
        StepSeconds(0.7);
        Tiles expected;
        for (size_t slot : c.kept) expected.push_back(before[slot]);
        EXPECT_EQ(Held(), expected);
        for (DragableObject* t : before)
            if (std::find(expected.begin(), expected.end(), t) == expected.end()) {
                EXPECT_TRUE(runner->IsOnBoard(t));
            }
        EXPECT_FALSE(runner->DisableTouch());
        EXPECT_EQ(Count(B::TileReturn), count - 1);
    }
}

TEST_F(BoostersFixture, TileReturnWaitsForTheFlyingTileAndReturnsNothingWhenTheTripleLeft) {
    StartLevel(9, {"A", "A", "A", "B", "B", "B"});
    TakeKind("B");
    TakeKind("A");
    TakeKind("A");
    DragableObject* flying = TapSlow("A");
    ASSERT_TRUE(runner->Holder().IsQueued(flying));
    ASSERT_TRUE(runner->Boosters().CanTileReturnBooster());
    game->OnTileReturnClicked();
    StepSeconds(1.5);
    ASSERT_EQ(runner->Holder().HoldObjects().size(), 1u);
    EXPECT_EQ(runner->Holder().HoldObjects()[0]->ObjectData->ID, "B");
    EXPECT_FALSE(runner->DisableTouch());
    EXPECT_FALSE(Logged("playEffect: Bright Pop 1"));
}

TEST_F(BoostersFixture, ExtraBoxOpensAnEighthSlotUntilTheNextLevel) {
    engine::PlayerPrefs::DeleteKey("freeUseTurnextraBox");
    const std::vector<std::string> kinds{"A", "A", "A", "B", "C", "D", "E", "F", "G", "H"};
    StartLevel(12, kinds);
    BoosterTypeExtensions::UpdateShowTutStatus(B::ExtraBox,
                                               false);  // a player new to it, past its lesson
    EXPECT_EQ(runner->Boosters().GetExtraBoxState(), ExtraBoxState::Unlocked);
    game->OnExtraBoxClicked();
    // Playing level 13: the free first use goes before the count.
    EXPECT_EQ(Count(B::ExtraBox), 2);
    EXPECT_FALSE(BoosterTypeExtensions::IsFreeUseTurn(B::ExtraBox));
    EXPECT_EQ(runner->Boosters().GetExtraBoxState(), ExtraBoxState::Actived);
    EXPECT_EQ(runner->Holder().GetBoxManager(), holder8);
    EXPECT_TRUE(holder8->gameObject().activeSelf());
    EXPECT_FALSE(holder7->gameObject().activeSelf());
    EXPECT_FALSE(runner->Boosters().CanExtraBox());
    EXPECT_FALSE(GameScreenProbe(game).ExtraBoxBoosterButton()->MainButton->interactable());

    for (const char* k : {"A", "B", "C", "D", "E", "F", "G"}) TakeKind(k);
    EXPECT_FALSE(RunnerProbe(runner).isOutOfBox());
    TakeKind("H");
    EXPECT_TRUE(RunnerProbe(runner).isOutOfBox());

    states->ExitPopUpAll();
    StepSeconds(0.5);
    StartLevel(12, kinds);
    EXPECT_EQ(runner->Boosters().GetExtraBoxState(), ExtraBoxState::Unlocked);
    EXPECT_EQ(runner->Holder().GetBoxManager(), holder7);
    EXPECT_TRUE(holder7->gameObject().activeSelf());
    EXPECT_FALSE(holder8->gameObject().activeSelf());
    EXPECT_TRUE(runner->Boosters().CanExtraBox());
}

TEST_F(BoostersFixture, ExtraBoxIsLockedBelowLevelThirteen) {
    StartLevel(11, {"A", "A", "A"});
    game->UpdateBoosterUI();
    EXPECT_EQ(runner->Boosters().GetExtraBoxState(), ExtraBoxState::Lock);
    EXPECT_FALSE(runner->Boosters().CanExtraBox());
    EXPECT_EQ(GameScreenProbe(game).ExtraBoxBoosterButton()->LevelRequiredText->text, "LV 13");
    EXPECT_TRUE(GameScreenProbe(game).ExtraBoxBoosterButton()->DisactivePart->activeSelf());
    EXPECT_FALSE(GameScreenProbe(game).ExtraBoxBoosterButton()->MainButton->interactable());
    // A set flag does not unlock it: the holder stays the 7-slot one.
    RunnerProbe(runner).SetExtraBoxOpen(true);
    EXPECT_EQ(runner->Boosters().GetExtraBoxState(), ExtraBoxState::Lock);
    EXPECT_FALSE(runner->Holder().IsExtraBoxActive());
    EXPECT_EQ(runner->Holder().HolderCapacity(), GameManager::kHolderCapacity);
    EXPECT_EQ(runner->Holder().GetBoxManager(), holder7);
}

TEST_F(BoostersFixture, HintCompletesAHeldPairBeforeTouchingOtherKinds) {
    StartLevel(9, {"A", "A", "A", "B", "B", "B"});
    TakeKind("A");
    TakeKind("A");
    TakeKind("B");
    game->OnHintClicked();
    EXPECT_TRUE(runner->DisableTouch());
    EXPECT_EQ(Count(B::Hint), 1);
    StepSeconds(2);
    ASSERT_EQ(runner->Holder().HoldObjects().size(), 1u);
    EXPECT_EQ(runner->Holder().HoldObjects()[0]->ObjectData->ID, "B");
    EXPECT_NE(TileOfKind("B", 1), nullptr);  // both other B tiles stayed on the board
    EXPECT_FALSE(runner->DisableTouch());
    EXPECT_TRUE(BoosterTypeExtensions::CheckDidShowTut(B::Hint));
}

TEST_F(BoostersFixture, HintOnAnEmptyHolderTakesTheFirstKindInSpawnOrder) {
    StartLevel(9, {"A", "A", "A", "B", "B", "B"});
    const std::string first = runner->DragableObjects().front()->ObjectData->ID;
    game->OnHintClicked();
    StepSeconds(0.4);  // lifted, on their way
    int queued = 0;
    for (auto& e : runner->Holder().TilesFlyingToHolder())
        queued += e.tile && e.tile->ObjectData->ID == first;
    EXPECT_EQ(queued + static_cast<int>(runner->Holder().HoldObjects().size()), 3);
    StepSeconds(2);
    EXPECT_EQ(runner->Clock().PairCount(), 1);
    EXPECT_TRUE(runner->Holder().HoldObjects().empty());
}

TEST_F(BoostersFixture, HintCannotHelpWhenSixKindsAreHeldSingly) {
    StartLevel(9, {"A", "A", "A", "B", "C", "D", "E", "F"});
    for (const char* k : {"A", "B", "C", "D", "E", "F"}) TakeKind(k);
    EXPECT_FALSE(runner->Boosters().CanHint());
    game->UpdateBoosterUI();
    EXPECT_FALSE(GameScreenProbe(game).HintBoosterButton()->MainButton->interactable());
}

TEST_F(BoostersFixture, HintWithOnlyAFlyingPartnerKeepsTheBoosterAndGivesTouchBack) {
    StartLevel(9, {"A", "A", "A"});
    BoosterTypeExtensions::UpdateShowTutStatus(B::Hint, false);
    TakeKind("A");
    TakeKind("A");
    ASSERT_TRUE(runner->Holder().IsQueued(TapSlow("A")));
    game->OnHintClicked();
    EXPECT_EQ(Count(B::Hint), 2);
    EXPECT_FALSE(runner->DisableTouch());
    EXPECT_FALSE(BoosterTypeExtensions::CheckDidShowTut(B::Hint));
    StepSeconds(1.5);
    EXPECT_TRUE(RunnerProbe(runner).isComplete());  // the player's own triple, nothing sent twice
}

TEST_F(BoostersFixture, HintPassesOverAFlyingPartnerToAnotherTriple) {
    StartLevel(9, {"A", "A", "A", "B", "B", "B"});
    TakeKind("A");
    TakeKind("A");
    ASSERT_TRUE(runner->Holder().IsQueued(TapSlow("A")));
    game->OnHintClicked();
    EXPECT_EQ(Count(B::Hint), 1);
    StepSeconds(3);
    EXPECT_TRUE(RunnerProbe(runner).isComplete());
}

TEST_F(BoostersFixture, HintOnTheLastTripleIgnoresFurtherHintsThisLevel) {
    StartLevel(9, {"A", "A", "A"});
    ASSERT_EQ(runner->Clock().PairCount(), 1);
    game->OnHintClicked();
    EXPECT_EQ(Count(B::Hint), 1);
    EXPECT_TRUE(GameScreenProbe(game)._isUseHintOnTheLastPair());
    RunnerProbe(runner).SetTouchDisabled(false);
    game->OnHintClicked();
    EXPECT_EQ(Count(B::Hint), 1);
    StepSeconds(2);
    StartLevel(9, {"A", "A", "A"});
    EXPECT_FALSE(GameScreenProbe(game)._isUseHintOnTheLastPair());
}

TEST_F(BoostersFixture, AnEmptyBoosterOpensItsShopAndPausesTheLevel) {
    struct Case {
        B type;
        void (*press)(StateGame&);
        const char* popup;
    };
    const Case cases[] = {
        {B::Hint, [](StateGame& g) { g.OnHintClicked(); }, "StateShopHint"},
        {B::TileReturn, [](StateGame& g) { g.OnTileReturnClicked(); }, "StateShopTileReturn"},
        {B::ExtraBox, [](StateGame& g) { g.OnExtraBoxClicked(); }, "StateShopExtraBox"},
        {B::Freeze, [](StateGame& g) { g.OnFreezeTimeClicked(); }, "StateShopFreeze"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.popup);
        StartLevel(20, {"A", "A", "A", "B"});
        BoosterTypeExtensions::SetTotal(c.type, 0);
        c.press(*game);
        StepSeconds(0.5);
        EXPECT_TRUE(PopupOpen(c.popup));
        EXPECT_TRUE(runner->DisableTouch());
        EXPECT_EQ(Count(c.type), 0);
        EXPECT_TRUE(Logged("ComboBar - PauseComboBar"));
        states->ExitPopUpAll();
        StepSeconds(0.5);
    }
}

TEST_F(BoostersFixture, AFreeUseIsTakenBeforeAnEmptyCount) {
    engine::PlayerPrefs::SetInt("freeUseTurntileReturn", 1);
    BoosterTypeExtensions::SetTotal(B::TileReturn, 0);
    StartLevel(9, {"A", "A", "A", "B", "B", "B", "C"});
    for (const char* k : {"A", "B", "C"}) TakeKind(k);
    game->OnTileReturnClicked();
    StepSeconds(0.7);
    EXPECT_TRUE(runner->Holder().HoldObjects().empty());
    EXPECT_EQ(Count(B::TileReturn), 0);
    EXPECT_FALSE(BoosterTypeExtensions::IsFreeUseTurn(B::TileReturn));
    EXPECT_FALSE(PopupOpen("StateShopTileReturn"));
}

TEST_F(BoostersFixture, FreezeIsNotTakenWhileTheClockIsFrozen) {
    StartLevel(12, {"A", "A", "A"});
    game->OnFreezeTimeClicked();
    EXPECT_TRUE(clock->IsFreeze());
    EXPECT_EQ(Count(B::Freeze), 1);
    EXPECT_FALSE(GameScreenProbe(game).FreezeBoosterButton()->MainButton->interactable());
    game->OnFreezeTimeClicked();
    EXPECT_EQ(Count(B::Freeze), 1);
}

TEST_F(BoostersFixture, MatchStarsFollowTheCombo) {
    struct Case {
        int combo;
        std::vector<std::pair<double, int>> countsAt;  // (seconds after the match, stars)
    };
    const Case cases[] = {
        {1, {{0, 1}, {1, 1}}},
        {2, {{0, 1}, {1, 1}}},
        {5, {{0, 1}, {0.05, 1}, {0.15, 2}, {0.25, 3}, {0.35, 4}, {1, 4}}},
    };
    StartLevel(3, {"A", "A", "A"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.combo);
        StateGame::StarCount(0);
        ComboBar::I()->comboIndex = c.combo;
        game->OnMatch({0, 0, 2});
        double at = 0;
        for (auto [seconds, stars] : c.countsAt) {
            if (seconds > at) StepSeconds(seconds - at);
            at = seconds;
            EXPECT_EQ(StateGame::StarCount(), stars) << seconds;
        }
        StepSeconds(1.5);  // every star has landed on the counter
        EXPECT_EQ(GameScreenProbe(game).StarQuanlity()->text,
                  std::to_string(StateGame::StarCount()));
    }
}

TEST_F(BoostersFixture, AutoHintShowsATripleAfterItsIdleCountdown) {
    testing_support::RemoteConfigProbe::Values().AutoHintConfig = "10|10";
    StartLevel(9, {"A", "A", "A", "B", "B", "B"});
    ASSERT_TRUE(RunnerProbe(runner)._enableAutoHint());
    StepSeconds(7.5);  // about 9 s since the level began
    EXPECT_TRUE(RunnerProbe(runner).autoHintObjectList().empty());
    StepSeconds(2);
    ASSERT_EQ(RunnerProbe(runner).autoHintObjectList().size(), 3u);
    // The ordinary tiles spawned last are looked at first.
    for (auto& t : RunnerProbe(runner).autoHintObjectList()) EXPECT_EQ(t->ObjectData->ID, "B");
    EXPECT_TRUE(runner->Holder().HoldObjects().empty());
    EXPECT_TRUE(runner->Holder().TilesFlyingToHolder().empty());
}

TEST_F(BoostersFixture, AutoHintConfigNeedsItsLevelAndBothNumbers) {
    struct Case {
        const char* config;
        int levelIndex;
        bool on;
        bool formatError;
    };
    const Case cases[] = {
        {"10|10", 9, true, false},  {"10|10", 8, false, false},  {"10", 9, false, true},
        {"x|10", 9, false, true},   {"10|10|7", 9, true, false},  // parts after the second are ignored
        {"-1|0", 30, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.config);
        testing_support::RemoteConfigProbe::Values().AutoHintConfig = c.config;
        RunnerProbe(runner).ForgetAutoHintConfig();  // as for a new runner
        engine::PlayerPrefs::SetInt("level", c.levelIndex);
        const size_t logged = LogLines().size();
        runner->Boosters().CheckAndInitAutoHintConfig();
        EXPECT_EQ(RunnerProbe(runner)._enableAutoHint(), c.on);
        bool error = false;
        for (size_t i = logged; i < LogLines().size(); ++i)
            error = error ||
                    LogLines()[i].find("Auto hint config in wrong format!") != std::string::npos;
        EXPECT_EQ(error, c.formatError);
    }
    // Read once per runner: a later remote value is not picked up.
    testing_support::RemoteConfigProbe::Values().AutoHintConfig = "1|5";
    runner->Boosters().CheckAndInitAutoHintConfig();
    EXPECT_FALSE(RunnerProbe(runner)._enableAutoHint());
}

TEST_F(BoostersFixture, ABurstOfHolderChangesRefreshesTileReturnOnceAfterTheLast) {
    StartLevel(9, {"A", "A", "A", "B", "B", "B", "C"});
    for (const char* k : {"A", "B", "C"}) TakeKind(k);
    ASSERT_TRUE(runner->Boosters().CanTileReturnBooster());
    engine::ui::Button* button = GameScreenProbe(game).TileReturnBoosterButton()->MainButton.get();
    button->SetInteractable(false);
    for (int i = 0; i < 5; ++i) {
        game->OnHolderObjectsChanged();
        StepSeconds(0.1);
    }
    EXPECT_FALSE(button->interactable());
    StepSeconds(0.22);  // 0.32 s after the fifth change
    EXPECT_FALSE(button->interactable());
    StepSeconds(0.15);
    EXPECT_TRUE(button->interactable());
    EXPECT_EQ(GameScreenProbe(game)._waittingForUpdateTileReturnBooster(), 0);
}

TEST_F(BoostersFixture, TheBoosterBarTakesTouchesOnlyOnceFadedIn) {
    StartLevel(9, {"A", "A", "A"});
    game->OnEnter(false);
    EXPECT_FALSE(GameScreenProbe(game).BoosterCanvasGroup()->blocksRaycasts);
    StepSeconds(1.0);
    EXPECT_FALSE(GameScreenProbe(game).BoosterCanvasGroup()->blocksRaycasts);
    StepSeconds(0.6);
    EXPECT_TRUE(GameScreenProbe(game).BoosterCanvasGroup()->blocksRaycasts);
    EXPECT_FLOAT_EQ(GameScreenProbe(game).BoosterCanvasGroup()->alpha, 1);
    game->OnExit(false);
    EXPECT_FALSE(GameScreenProbe(game).BoosterCanvasGroup()->blocksRaycasts);
}

TEST_F(BoostersFixture, CountUpPlaysOnlyOnTheFourInLevelButtons) {
    StartLevel(20, {"A", "A", "A"});
    game->UpdateBoosterUI();
    BoosterTypeExtensions::SetTotal(B::Thunder, 9);
    game->DoAnimIncreaseBooster(B::Thunder, 3);
    game->DoAnimIncreaseBooster(B::ExtraTime, 3);
    for (auto* b : {GameScreenProbe(game).HintBoosterButton().get(),
                    GameScreenProbe(game).TileReturnBoosterButton().get(),
                    GameScreenProbe(game).FreezeBoosterButton().get(),
                    GameScreenProbe(game).ExtraBoxBoosterButton().get()})
        EXPECT_FALSE(b->increaseAnimSeq.IsActive());
    BoosterTypeExtensions::SetTotal(B::Hint, 5);
    game->DoAnimIncreaseBooster(B::Hint, 3);
    EXPECT_TRUE(GameScreenProbe(game).HintBoosterButton()->increaseAnimSeq.IsActive());
    StepSeconds(1.2);
    EXPECT_EQ(GameScreenProbe(game).HintBoosterButton()->QuanlityText->text, "5");
}

// The main game's rules under a themed week's name.
class NamedWeekMode : public MainGameModeController {
public:
    std::string name;
    std::string GetLevelTitleString(int) override { return name; }
};

// The in-level title keeps to one line: at its full size when short, smaller when a week's name
// comes before the level, so it would not wrap in its box.
TEST_F(BoostersFixture, LevelTitleShrinksToStayOnOneLine) {
    StartLevel(0, {"A", "A", "A"});
    auto* mode = runner->gameObject().AddComponent<NamedWeekMode>();
    runner->GameModeController = mode;
    struct Case {
        const char* name;
        const char* text;
        int smallest, largest;  // the long one must shrink, yet stay readable
    } cases[] = {{"", "LEVEL 1", 60, 60}, {"Xmas", "Xmas - LEVEL 1", 40, 52}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        mode->name = c.name;
        game->UpdateLevelText();
        EXPECT_EQ(GameScreenProbe(game).TextLevel()->text, c.text);
        EXPECT_GE(GameScreenProbe(game).TextLevel()->fontSize, c.smallest);
        EXPECT_LE(GameScreenProbe(game).TextLevel()->fontSize, c.largest);
    }
}

TEST_F(BoostersFixture, LevelTitleAndNewLevelReset) {
    StartLevel(6, {"A", "A", "A"});
    game->UpdateLevelText();
    EXPECT_EQ(GameScreenProbe(game).TextLevel()->text, "LEVEL 7");
    EXPECT_FALSE(GameScreenProbe(game).TextTitleLevel()->gameObject().activeSelf());
    StateGame::StarCount(4);
    EXPECT_TRUE(game->NeedConfirmWhenRestart());
    StartLevel(6, {"A", "A", "A"});
    EXPECT_EQ(StateGame::StarCount(), 0);
    EXPECT_EQ(GameScreenProbe(game).StarQuanlity()->text, "0");
}

}  // namespace

#include "game/ads/AdsManager.h"

namespace {

// A full-screen ad holds the draining bar through the ads layer's hooks, and the bar drains on
// only after the resume delay of real time.
TEST_F(BoostersFixture, AFullScreenAdHoldsTheComboBarUntilItsResumeDelay) {
    ComboBar* bar = ComboBar::I();
    ASSERT_TRUE(bar);
    auto* part = engine::GameObject::Create("Progress", &bar->transform());
    bar->ComboProgressMoveablePart = &part->transform();
    bar->IncreaseCombo();
    StepSeconds(1);
    const auto x = [part] { return part->transform().localPosition().x; };
    const float drained = x();
    ASSERT_LT(drained, -0.05f);

    AdsManager::PauseGameAtBackground();
    StepSeconds(2);
    EXPECT_FLOAT_EQ(x(), drained);
    AdsManager::ResumeGame();
    StepSeconds(2.8);
    EXPECT_FLOAT_EQ(x(), drained);
    StepSeconds(0.5);
    EXPECT_LT(x(), drained - 0.02f);
}

}  // namespace

TEST_F(BoostersFixture, ACountChangedElsewhereShowsOnTheInLevelButtonAtOnce) {
    // A shop, a reward or a cloud pull sets the count; the level screen is not called by them.
    engine::PlayerPrefs::SetInt(BoosterTypeExtensions::PrefKey(B::Hint), 2);
    engine::PlayerPrefs::SetInt(BoosterTypeExtensions::PrefKey(B::Freeze), 3);
    StartLevel(20, {"A", "A", "A"});
    game->UpdateBoosterUI();
    ASSERT_EQ(GameScreenProbe(game).HintBoosterButton()->QuanlityText->text, "2");
    ASSERT_FALSE(GameScreenProbe(game).FreezeBoosterButton()->OutOfStock->activeSelf());
    BoosterTypeExtensions::Increase(B::Hint, 4);
    EXPECT_EQ(GameScreenProbe(game).HintBoosterButton()->QuanlityText->text, "6");
    BoosterTypeExtensions::SetTotal(B::Freeze, 0);
    EXPECT_TRUE(GameScreenProbe(game).FreezeBoosterButton()->OutOfStock->activeSelf());
}
