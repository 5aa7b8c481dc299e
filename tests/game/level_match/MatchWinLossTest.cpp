// Playing a level to its end: matches, the win, the clock running out, continues, the combo.
#include <algorithm>
#include <string>
#include <variant>

#include "engine/ui/Text.h"
#include "engine/web/Network.h"
#include "game/ads/AdBreakCountDown.h"
#include "game/ads/AdsGameHooks.h"
#include "game/ads/AudioAdListenerInstaller.h"
#include "game/analytics/TrackingManager.h"
#include "game/core/data/GameData.h"
#include "game/core/firebase/FirebaseRemoteConfigMgr.h"
#include "game/level/play/boosters/ComboBar.h"
#include "game/level/play/runner/LevelStars.h"
#include "game/level_runner/RunnerFixture.h"
#include "sdk/ads/LocalAdMediation.h"
#include "sdk/analytics/AnalyticsJournal.h"
#include "support/AnalyticsRecords.h"
#include "support/level/RemoteConfigProbe.h"
#include "support/level/RunnerProbe.h"

using testing_support::RunnerProbe;

namespace level_runner_test {
namespace {

using Kinds = std::vector<std::string>;

class MatchFixture : public RunnerFixture {
protected:
    int CountLines(const std::string& exact) const {
        int n = 0;
        for (auto& line : LogLines())
            if (line.size() >= exact.size() &&
                line.compare(line.size() - exact.size(), exact.size(), exact) == 0)
                ++n;
        return n;
    }
    // The reported "ad_check" events of a reason, as JSON objects.
    static std::vector<nlohmann::json> AdChecks(const std::string& reason) {
        std::vector<nlohmann::json> out;
        for (nlohmann::json& j : testing_support::ParamsOf("ad_check"))
            if (j.value("reason", "") == reason) out.push_back(j);
        return out;
    }
    void TakeTriple(const std::string& kind) {
        for (int i = 0; i < 3; ++i) TakeKind(kind);
        StepSeconds(1.0);
    }
};

TEST_F(MatchFixture, ThreeTriplesWonByTapsRunTheAdRuleAfterTheFirstTwoOnly) {
    TrackingManager::instance();
    Step();
    StartLevel(9, {"A", "B", "C", "A", "B", "C", "A", "B", "C"});
    GameData::SaveGame("{\"level\":9}");
    const int clearsAtStart = mode->clearSaveCalls;
    states->SetInterGeneralTimerCounter(100);
    runner->Clock().IntersTimeCounter(200);

    // A stale container makes every refused match check reported.
    RunnerProbe(runner).SetLastAdContainerId("stale");
    TakeTriple("A");
    EXPECT_EQ(runner->Clock().PairCount(), 2);
    ASSERT_EQ(AdChecks("Match").size(), 1u);
    const nlohmann::json first = AdChecks("Match")[0];
    for (const char* key : {"pair_count_is_not_0", "enough_cool_down_general",
                            "enough_cool_down_gameplay", "has_internet_or_can_show_offline_ads"})
        EXPECT_TRUE(first.contains(key)) << key;
    EXPECT_EQ(first.value("pair_count_is_not_0", false), true);
    EXPECT_EQ(first.value("enough_cool_down_gameplay", false), true);
    EXPECT_FALSE(RunnerProbe(runner).isComplete());

    RunnerProbe(runner).SetLastAdContainerId("stale");
    TakeTriple("B");
    EXPECT_EQ(AdChecks("Match").size(), 2u);
    EXPECT_FALSE(RunnerProbe(runner).isComplete());

    RunnerProbe(runner).SetLastAdContainerId("stale");
    TakeTriple("C");
    EXPECT_EQ(AdChecks("Match").size(), 2u);
    EXPECT_TRUE(RunnerProbe(runner).isComplete());
    EXPECT_EQ(runner->Clock().PairCount(), 0);
    EXPECT_TRUE(runner->Holder().HoldObjects().empty());
    EXPECT_TRUE(RunnerProbe(runner).WaitingToRemoveList().empty());
    EXPECT_EQ(mode->clearSaveCalls, clearsAtStart + 1);
    EXPECT_FALSE(GameData::HasSaveGame());
    EXPECT_TRUE(runner->DisableTouch());
    // Every matched tile went back to the pool.
    for (auto& t : runner->DragableObjects())
        EXPECT_FALSE(t && t->gameObject().activeInHierarchy());
}

TEST_F(MatchFixture, RefusedMatchChecksAreReportedOncePerContainer) {
    TrackingManager::instance();
    Step();
    StartLevel(9, {"A", "A", "A", "B", "B", "B", "C", "C", "C"});
    states->SetInterGeneralTimerCounter(100);
    runner->Clock().IntersTimeCounter(200);
    TakeTriple("A");
    TakeTriple("B");
    EXPECT_EQ(AdChecks("Match").size(), 1u);  // the second refusal has the same container
}

TEST_F(MatchFixture, MiniBoosterTilesLeftOnTheBoardDoNotPreventTheWin) {
    StartLevel(2, {"A", "A", "A", "B"});
    TileOfKind("B")->_miniBoosterType = MiniBoosterType::MiniClock;
    TakeTriple("A");
    EXPECT_TRUE(RunnerProbe(runner).isComplete());
}

TEST_F(MatchFixture, ClockTurnsRemainingTimeIntoStars) {
    struct Case {
        float remain;
        int stars;
    };
    const Case cases[] = {{600, 20}, {31, 2}, {30, 1}, {0.4f, 1}, {0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.remain);
        StartLevel(2, {"A", "B"});
        RunnerProbe(runner).SetComplete(true);  // won: the runner no longer steps the clock
        clock->RemainTime(c.remain);
        LevelStars::SetStarCount(0);
        clock->OnClear();
        StepSeconds(5);
        EXPECT_EQ(LevelStars::StarCount(), c.stars);
        EXPECT_EQ(clock->RemainTime(), 0);
        EXPECT_EQ(ClockController::FormatTime(clock->RemainTime()), "00:00");
    }
}

TEST_F(MatchFixture, ClockTicksFiveTimesThenOpensTimeUp) {
    mode->time = 8;
    StartLevel(2, {"A", "B"});
    EXPECT_FALSE(TimeUpOpen());
    StepSeconds(10);
    EXPECT_EQ(CountLines("playEffect: Clock"), 5);
    EXPECT_EQ(CountLines("playEffect: ClockEnd"), 1);
    EXPECT_TRUE(TimeUpOpen());
    EXPECT_TRUE(StateTimeUp::IsTimeUp());
    EXPECT_TRUE(clock->IsTimeUp());
    EXPECT_TRUE(runner->DisableTouch());
    EXPECT_TRUE(Logged("ComboBar - PauseComboBar"));

    // A continue restarts the clock at 60 s whatever the level's time, after a 1 s hold.
    states->ExitPopUp();
    runner->OnContinue();
    StepSeconds(0.8);
    EXPECT_FLOAT_EQ(clock->RemainTime(), 60);
    EXPECT_FALSE(runner->DisableTouch());
    StepSeconds(1.2);
    EXPECT_LT(clock->RemainTime(), 60);
    EXPECT_GT(clock->RemainTime(), 58);
    EXPECT_FALSE(clock->IsTimeUp());
}

TEST_F(MatchFixture, FreezeHoldsTheClockForTenSecondsAndTheFade) {
    mode->time = 40;
    StartLevel(2, {"A", "B"});
    const float before = clock->RemainTime();
    clock->StartFreeze();
    EXPECT_TRUE(clock->IsFreeze());
    StepSeconds(9.5);
    EXPECT_FLOAT_EQ(clock->RemainTime(), before);
    StepSeconds(0.6 + ClockController::kFreezeFadeSeconds + 0.1);
    EXPECT_FALSE(clock->IsFreeze());
    const float after = clock->RemainTime();
    StepSeconds(1);
    EXPECT_LT(clock->RemainTime(), after);
}

TEST_F(MatchFixture, ComboRisesOnMatchesAndDrainsByItsTable) {
    auto* barObject = engine::GameObject::Create("ComboBar");
    ComboBar* bar = barObject->AddComponent<ComboBar>();
    ComboBar::SetInstance(bar);
    bar->ComboText = engine::GameObject::CreateUI("ComboText")->AddComponent<engine::ui::Text>();
    bar->ComboProgressMoveablePart = &engine::GameObject::Create("Fill")->transform();

    EXPECT_EQ(ComboBar::ComboDuration(1), 10);
    EXPECT_EQ(ComboBar::ComboDuration(6), 5.5f);
    EXPECT_EQ(ComboBar::ComboDuration(9), 4);
    EXPECT_EQ(ComboBar::ComboDuration(10), 3.5f);
    EXPECT_EQ(ComboBar::ComboDuration(0), 3.5f);

    StartLevel(2, {"A", "A", "A", "B", "B", "B", "C", "C", "C"});
    TakeTriple("A");
    EXPECT_EQ(bar->comboIndex, 2);
    EXPECT_EQ(bar->ComboText->text, "X2");
    // The first match after a reset gives 9 s to the next.
    StepSeconds(7);
    EXPECT_EQ(bar->comboIndex, 2);
    StepSeconds(2.5);
    EXPECT_EQ(bar->comboIndex, 1);
    EXPECT_EQ(bar->ComboText->text, "X1");
    EXPECT_FLOAT_EQ(bar->ComboProgressMoveablePart->localPosition().x, ComboBar::progressMoveLimit);
}

TEST_F(MatchFixture, OutOfSpaceContinueReturnsEveryHeldTileToTheBoard) {
    StartLevel(2, {"A", "B", "C", "D", "E", "F", "G", "H"});
    for (const char* k : {"A", "B", "C", "D", "E", "F", "G"}) TakeKind(k);
    ASSERT_TRUE(RunnerProbe(runner).isOutOfBox());
    EXPECT_FALSE(StateTimeUp::IsTimeUp());
    states->ExitPopUp();
    runner->OnContinue();
    StepSeconds(0.5);
    EXPECT_FALSE(RunnerProbe(runner).isOutOfBox());
    EXPECT_FALSE(runner->DisableTouch());
    EXPECT_TRUE(runner->Holder().HoldObjects().empty());
    EXPECT_TRUE(runner->Holder().TilesFlyingToHolder().empty());
    EXPECT_FALSE(RunnerProbe(runner).isWaitingToHolderTime());
    for (auto& t : runner->DragableObjects()) EXPECT_TRUE(runner->IsOnBoard(t.get()));
    // The level goes on: a tile can be taken again.
    TakeKind("A");
    EXPECT_EQ(runner->Holder().HoldObjects().size(), 1u);
}

TEST_F(MatchFixture, DecliningTheContinueDropsTheSavedLevel) {
    StartLevel(2, {"A", "B"});
    GameData::SaveGame("{\"level\":2}");
    ASSERT_TRUE(GameData::HasSaveGame());
    timeUp->HandOverToFail();
    EXPECT_FALSE(GameData::HasSaveGame());
    EXPECT_EQ(engine::PlayerPrefs::GetInt("FailCount", 0), 1);
}

// The match rule at level 10 tests its conditions in a fixed order and stops at the first that
// fails, so the reported names are always a prefix of that order ending in the failed one.
struct ConditionCase {
    const char* name;
    bool offline;
    bool adAvailable;
    int levelStartShowAdBreak;
    size_t reported;        // how many names of the order are reported
    std::string falseName;  // the one reported false
};

class MatchConditionOrder : public MatchFixture,
                            public testing::WithParamInterface<ConditionCase> {};

TEST_P(MatchConditionOrder, StopsAtTheFirstFailure) {
    const std::vector<std::string> order = {"pair_count_is_not_0",
                                            "enough_cool_down_general",
                                            "enough_cool_down_gameplay",
                                            "has_internet_or_can_show_offline_ads",
                                            "is_ad_available",
                                            "no_ad_removed",
                                            "enough_level_to_show_ad_break",
                                            "remain_objects_greater_than_6",
                                            "remain_time_greater_than_30",
                                            "not_disable_touch"};
    const ConditionCase& c = GetParam();
    TrackingManager::instance();
    Step();
    engine::Network::SetOffline(c.offline);
    // The ad stack loads on the first frame; without fill no interstitial is ever ready.
    sdk::LocalAdMediation::Shared().SetFill(sdk::AdFormat::Interstitial, c.adAvailable);
    AdsGameHooks::Get().offlineCanShowAds = [](AdsType) { return false; };
    testing_support::RemoteConfigProbe::Values()._LevelStartShowAdBreak = c.levelStartShowAdBreak;
    StartLevel(9, {"A", "A", "A", "B", "B", "B", "C", "C", "C"});
    states->SetInterGeneralTimerCounter(31);
    runner->Clock().IntersTimeCounter(121);
    TakeTriple("A");
    ASSERT_EQ(AdChecks("Match").size(), 1u);
    const nlohmann::json map = AdChecks("Match")[0];
    std::vector<std::string> names;
    for (const auto& item : map.items())
        if (std::find(order.begin(), order.end(), item.key()) != order.end())
            names.push_back(item.key());
    std::vector<std::string> expected(order.begin(), order.begin() + static_cast<long>(c.reported));
    std::sort(expected.begin(), expected.end());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, expected);
    for (size_t i = 0; i < c.reported; ++i)
        EXPECT_EQ(map.value(order[i], order[i] == c.falseName), order[i] != c.falseName)
            << order[i];
    EXPECT_FALSE(runner->DisableTouch());
}

INSTANTIATE_TEST_SUITE_P(
    LevelTen, MatchConditionOrder,
    testing::Values(
        ConditionCase{"offline", true, false, -1, 4, "has_internet_or_can_show_offline_ads"},
        ConditionCase{"no_ad_loaded", false, false, -1, 5, "is_ad_available"},
        ConditionCase{"ad_breaks_from_15", false, true, 15, 7, "enough_level_to_show_ad_break"},
        ConditionCase{"six_tiles_left", false, true, -1, 10, "remain_objects_greater_than_6"}),
    [](const testing::TestParamInfo<ConditionCase>& info) { return std::string(info.param.name); });

// The level canvas carries the "Ad will appear in Ns" counter: off screen while the next in-level
// ad is far, slid in with the seconds left once it is 6 s or less away.
TEST_F(MatchFixture, TheLevelCanvasCountsDownTheLastSecondsBeforeAnAdBreak) {
    TrackingManager::instance();
    Step();
    engine::Network::SetOffline(false);
    sdk::LocalAdMediation::Shared().SetFill(sdk::AdFormat::Interstitial, true);
    StartLevel(9, {"A", "A", "A", "B", "B", "B", "C", "C", "C"});
    AdBreakCountDown* counter = AdBreakCountDown::Instance();
    ASSERT_NE(counter, nullptr);
    ASSERT_EQ(counter->transform().parent(), runner->GetLevelCanvas());
    const engine::RectTransform& rect = *counter->gameObject().rectTransform();

    const float gameplay = FirebaseRemoteConfigMgr::timeBetween2IntersGameplay;
    states->SetInterGeneralTimerCounter(FirebaseRemoteConfigMgr::timeBetween2IntersGeneral + 100);
    runner->Clock().IntersTimeCounter(gameplay - 30);
    StepSeconds(1.0);
    EXPECT_FALSE(counter->IsCounting());
    EXPECT_EQ(rect.anchoredPosition.x, counter->hiddenAnchor.x);

    runner->Clock().IntersTimeCounter(gameplay - 5.2f);
    StepSeconds(1.5);
    EXPECT_TRUE(counter->IsCounting());
    // Checked every half second, so it last read 4.2 to 3.7 s left, or 4.7 s.
    const std::string shown = counter->CurrentText();
    EXPECT_TRUE(shown == "Ad will appear in 4s" || shown == "Ad will appear in 5s") << shown;
    EXPECT_EQ(rect.anchoredPosition.x, counter->shownAnchor.x);

    // After the ad the counters start again and the counter slides away.
    AdsGameHooks::ResetInterTimeCounter(false);
    StepSeconds(1.0);
    EXPECT_FALSE(counter->IsCounting());
    EXPECT_EQ(rect.anchoredPosition.x, counter->hiddenAnchor.x);
}

TEST_F(MatchFixture, AdCountersResetAndForcedDue) {
    StartLevel(9, {"A", "B"});
    runner->Clock().IntersTimeCounter(50);
    states->SetInterGeneralTimerCounter(20);
    AdBreakCountDown::IntersTimeCounterInMergeGame = 40;
    // The ads layer resets the runner's counters through its hook.
    AdsGameHooks::ResetInterTimeCounter(false);
    EXPECT_EQ(runner->Clock().IntersTimeCounter(), 0);
    EXPECT_EQ(states->IntersGeneralTimeCounter(), 0);
    EXPECT_EQ(AdBreakCountDown::IntersTimeCounterInMergeGame, 0);

    testing_support::RemoteConfigProbe::Values().timeBetween2IntersVeradEvezu = 150;
    runner->Clock().SetInterTimeCounterEnoughToShowAdBreak(false);
    EXPECT_FALSE(runner->Clock().CanShowIntersGame());  // the cool-downs are strict
    EXPECT_EQ(AdBreakCountDown::IntersTimeCounterInMergeGame, 150);
    EXPECT_FALSE(states->EnoughCDTimeToShowInterGeneral());
    Step();
    EXPECT_TRUE(runner->Clock().CanShowIntersGame());
    EXPECT_TRUE(states->EnoughCDTimeToShowInterGeneral());
}

TEST_F(MatchFixture, BasicCheckHookAnswersForTheRunner) {
    AdsGameHooks::Get().offlineCanShowAds = [](AdsType) { return true; };
    StartLevel(9, {"A", "A", "A", "B", "B", "B", "C", "C", "C"});
    EXPECT_TRUE(AdsGameHooks::BasicCheckCanShowInterWhenMatch());
    RunnerProbe(runner).SetTouchDisabled(true);
    EXPECT_FALSE(AdsGameHooks::BasicCheckCanShowInterWhenMatch());
}

TEST_F(MatchFixture, OutOfSpaceContinueReturnsHeldAndQueuedTilesToTheBoard) {
    StartLevel(2, {"A", "B", "C", "D", "E", "F", "G", "H", "I"});
    for (const char* k : {"A", "B", "C", "D", "E"}) TakeKind(k);
    // Three more in quick succession: the last ones are still flying when the holder fills.
    for (const char* k : {"F", "G", "H"}) tap(*TileOfKind(k));
    ASSERT_TRUE(StepUntil([this] { return RunnerProbe(runner).isOutOfBox(); }));
    // The tile still flying when the holder filled went back at once.
    EXPECT_EQ(runner->Holder().HoldObjects().size(), 7u);
    EXPECT_TRUE(runner->Holder().TilesFlyingToHolder().empty());
    int onBoard = 0;
    for (auto& t : runner->DragableObjects())
        onBoard += runner->IsOnBoard(t.get()) && !runner->IsHeld(t.get()) &&
                           !runner->Holder().IsQueued(t.get())
                       ? 1
                       : 0;
    EXPECT_EQ(onBoard, 2);
    states->ExitPopUp();
    runner->OnContinue();
    StepSeconds(1.0);
    EXPECT_FALSE(RunnerProbe(runner).isOutOfBox());
    EXPECT_TRUE(runner->Holder().HoldObjects().empty());
    EXPECT_TRUE(runner->Holder().TilesFlyingToHolder().empty());
    for (auto& t : runner->DragableObjects())
        EXPECT_TRUE(runner->IsOnBoard(t.get())) << t->ObjectData->ID;
    StepSeconds(2.0);  // nothing left in flight lands afterwards
    EXPECT_TRUE(runner->Holder().HoldObjects().empty());
    TakeKind("H");
    EXPECT_EQ(runner->Holder().HoldObjects().size(), 1u);
}

TEST_F(MatchFixture, AudioAdIsOfferedFromTheSecondLevelOfTheSessionAndItsIconGoesAtTheWin) {
    StartLevel(2, {"A", "B"});
    runner->Clock().CheckAndShowAudioAds();
    EXPECT_EQ(AudioAdListenerInstaller::AudioAdIconLocation(), "");
    StartLevel(3, {"A", "A", "A"});
    runner->Clock().CheckAndShowAudioAds();
    EXPECT_EQ(AudioAdListenerInstaller::AudioAdIconLocation(), "play");
    TakeTriple("A");
    ASSERT_TRUE(RunnerProbe(runner).isComplete());
    EXPECT_EQ(AudioAdListenerInstaller::AudioAdIconLocation(), "");
}

}  // namespace
}  // namespace level_runner_test
