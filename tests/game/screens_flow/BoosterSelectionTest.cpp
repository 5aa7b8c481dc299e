// The booster selection: which pre-boosters are on, what a press does, what Play takes, sends
// and starts, the close button, and the pre-booster tutorial on Thunder's unlock level.
#include "FlowFixture.h"
#include "engine/core/DateTime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/state/GameStateTitleDetail.h"
#include "game/level/play/boosters/BoosterTypeExtensions.h"
#include "game/screens/boosters/PreBoosterTutorial.h"
#include "game/screens/boosters/StateBoosterSelectionNode.h"
#include "game/screens/home/PlayButton.h"

namespace screens_flow_test {
namespace {

using screens_test::RecordingState;

class BoosterSelectionTest : public FlowFixture {
protected:
    void SetUp() override {
        FlowFixture::SetUp();
        // A shop popup to land on when a pre-booster is out of stock.
        thunderShop = GameState::CreateScreen<RecordingState>("StateShopThunder");
        thunderShop->Init();
        thunderShop->SetCanvasEnabled(false);
        states->popups.emplace_back(thunderShop);
        // Past both unlock levels, both tutorials seen.
        SetLevel(25);
        BoosterTypeExtensions::UpdateShowTutStatus(BoosterType::ExtraTime, true);
        BoosterTypeExtensions::UpdateShowTutStatus(BoosterType::Thunder, true);
    }
    static void SetLevel(int index) { engine::PlayerPrefs::SetInt("level", index); }
    static void Store(BoosterType type, int on) {
        engine::PlayerPrefs::SetInt(BoosterTypeExtensions::PrefKey(type) + "IsActive", on);
    }
    static int Stored(BoosterType type) {
        return engine::PlayerPrefs::GetInt(BoosterTypeExtensions::PrefKey(type) + "IsActive", -1);
    }
    static void Unlimited(BoosterType type, bool on) {
        BoosterTypeExtensions::SetUnlimitedExpiryDate(
            type, engine::DateTime::Now() + engine::TimeSpan::FromHours(on ? 1 : -1));
    }
    StateBoosterSelectionNode* Node(BoosterType type) {
        for (auto& n : selection->AllPreboosters)
            if (n && n->boosterType == type) return n.get();
        return nullptr;
    }
    void Open() {
        states->LoadPopup("StateBoosterSelect");
        StepSeconds(0.3);
    }
    static bool On(const engine::Ref<engine::GameObject>& part) {
        return part && part->activeSelf();
    }
    // The resource lines of pre-play booster uses.
    static std::vector<nlohmann::json> BoosterSinks() {
        std::vector<nlohmann::json> out;
        for (auto& s : General())
            if (s.name == "resource_change" && s.params.value("flowType", "") == "sink")
                out.push_back(s.params);
        return out;
    }

    RecordingState* thunderShop = nullptr;
};

TEST_F(BoosterSelectionTest, IsActiveNeedsTheUnlockLevelAndAStoredSwitchOrAnUnlimitedPeriod) {
    struct Case {
        BoosterType type;
        int levelIndex;
        int stored;
        bool unlimited;
        bool active;
    };
    const Case cases[] = {
        {BoosterType::Thunder, 13, 1, false, false},  // level 14: locked
        {BoosterType::Thunder, 14, 1, false, true},   // level 15
        {BoosterType::Thunder, 14, 0, false, false},   {BoosterType::Thunder, 14, 0, true, true},
        {BoosterType::Thunder, 13, 0, true, false},     // locked even while unlimited
        {BoosterType::ExtraTime, 18, 1, false, false},  // level 19
        {BoosterType::ExtraTime, 19, 1, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.type) << " at index " << c.levelIndex
                                        << " stored " << c.stored << " unlimited " << c.unlimited);
        SetLevel(c.levelIndex);
        Store(c.type, c.stored);
        Unlimited(c.type, c.unlimited);
        EXPECT_EQ(StateBoosterSelection::IsActive(c.type), c.active);
    }
}

TEST_F(BoosterSelectionTest, AnUnlimitedPeriodKeepsItsSwitchUnlessForced) {
    Unlimited(BoosterType::Thunder, true);
    Store(BoosterType::Thunder, 1);
    StateBoosterSelection::SaveActiveStatus(BoosterType::Thunder, false, false);
    EXPECT_EQ(Stored(BoosterType::Thunder), 1);
    StateBoosterSelection::SaveActiveStatus(BoosterType::Thunder, false, true);
    EXPECT_EQ(Stored(BoosterType::Thunder), 0);
}

TEST_F(BoosterSelectionTest, ASwitchLeftOnStaysOnWhileTheCountLasts) {
    Store(BoosterType::Thunder, 1);
    BoosterTypeExtensions::SetTotal(BoosterType::Thunder, 1);
    Open();
    ASSERT_TRUE(Showing("StateBoosterSelect"));
    auto* thunder = Node(BoosterType::Thunder);
    EXPECT_TRUE(On(thunder->ActivePart));
    EXPECT_FALSE(On(thunder->DisactivePart));
    EXPECT_EQ(thunder->Quantity->text, "1");
    auto* extraTime = Node(BoosterType::ExtraTime);
    EXPECT_TRUE(On(extraTime->DisactivePart));
    EXPECT_EQ(Stored(BoosterType::ExtraTime), 0);

    states->ExitPopUp();
    StepSeconds(0.5);
    BoosterTypeExtensions::SetTotal(BoosterType::Thunder, 0);
    Open();
    EXPECT_FALSE(On(thunder->ActivePart));
    EXPECT_TRUE(On(thunder->OutOfStockPart));
    EXPECT_EQ(Stored(BoosterType::Thunder), 0);
}

TEST_F(BoosterSelectionTest, BelowTheUnlockLevelANodeIsLockedAndOff) {
    SetLevel(16);  // level 17: Thunder open, Extra Time (20) locked
    Store(BoosterType::ExtraTime, 1);
    Open();
    auto* extraTime = Node(BoosterType::ExtraTime);
    EXPECT_TRUE(On(extraTime->LockedPart));
    EXPECT_FALSE(On(extraTime->UnlockedPart));
    EXPECT_EQ(Stored(BoosterType::ExtraTime), 0);
    EXPECT_FALSE(On(Node(BoosterType::Thunder)->LockedPart));
    EXPECT_EQ(selection->titleDetail->titleString, "LEVEL 17");
}

TEST_F(BoosterSelectionTest, PressesSwitchOnAndOffAndOutOfStockOpensTheShop) {
    Open();
    auto* thunder = Node(BoosterType::Thunder);
    thunder->OnBoosterClicked();
    EXPECT_TRUE(On(thunder->ActivePart));
    EXPECT_EQ(Stored(BoosterType::Thunder), 1);
    thunder->OnBoosterClicked();
    EXPECT_TRUE(On(thunder->DisactivePart));
    EXPECT_EQ(Stored(BoosterType::Thunder), 0);

    BoosterTypeExtensions::SetTotal(BoosterType::Thunder, 0);
    thunder->OnBoosterClicked();
    StepSeconds(0.5);
    EXPECT_FALSE(Showing("StateBoosterSelect"));
    EXPECT_TRUE(Showing("StateShopThunder"));
    EXPECT_EQ(Stored(BoosterType::Thunder), 0);
}

TEST_F(BoosterSelectionTest, PlayTakesOneOfEachSwitchedOnPreBoosterAndSendsItsEvent) {
    PlayLevel();
    Store(BoosterType::Thunder, 1);
    BoosterTypeExtensions::SetTotal(BoosterType::Thunder, 2);
    BoosterTypeExtensions::SetTotal(BoosterType::ExtraTime, 2);
    StateBoosterSelection::Play_Placement = "play_next";
    Open();
    sdk::AnalyticsJournal::Clear();
    mode->journal.clear();
    const int starts = mode->starts;

    selection->OnPlayClicked();
    EXPECT_EQ(BoosterTypeExtensions::GetTotal(BoosterType::Thunder), 1);
    EXPECT_EQ(BoosterTypeExtensions::GetTotal(BoosterType::ExtraTime), 2);
    EXPECT_EQ(CountSent("StartWithThunder"), 1);
    EXPECT_EQ(CountSent("StartWithExtraTime"), 0);
    const auto sinks = BoosterSinks();
    ASSERT_EQ(sinks.size(), 1u);
    EXPECT_EQ(sinks[0].value("itemID", ""), "pre_play");
    EXPECT_EQ(sinks[0].value("currency", ""), "thunder");
    EXPECT_EQ(sinks[0].value("amount", 0), 1);
    EXPECT_EQ(sinks[0].value("level", 0), 26);
    EXPECT_EQ(sinks[0].value("isTime", true), false);
    EXPECT_FALSE(selection->playButton->Button()->interactable());

    const auto checks = AdChecks("StartNewLevel");
    ASSERT_EQ(checks.size(), 1u);
    EXPECT_EQ(checks[0].value("is_not_level_1", false), true);
    // Not from home: the level starts at once, without the cover.
    EXPECT_EQ(mode->journal, std::vector<std::string>{"start:play_next"});
    EXPECT_EQ(mode->starts, starts + 1);
    EXPECT_FALSE(transition->IsPlayingShowAnimation);
    StepSeconds(0.5);
    EXPECT_TRUE(ShowingPopups().empty());
    // The switch outlives the level.
    EXPECT_EQ(Stored(BoosterType::Thunder), 1);
}

TEST_F(BoosterSelectionTest, TheUnlimitedPeriodTakesNoneAndCannotBeSwitchedOff) {
    PlayLevel();
    Unlimited(BoosterType::Thunder, true);
    BoosterTypeExtensions::SetTotal(BoosterType::Thunder, 2);
    StateBoosterSelection::Play_Placement = "play_next";
    Open();
    auto* thunder = Node(BoosterType::Thunder);
    EXPECT_TRUE(On(thunder->UnlimitedPart));
    EXPECT_FALSE(On(thunder->ActivePart));
    StepSeconds(1.1);
    // Under an hour left: minutes and seconds.
    EXPECT_EQ(thunder->UnlimitedTime->text.size(), 5u);
    EXPECT_EQ(thunder->UnlimitedTime->text.substr(0, 3), "59:");
    thunder->OnBoosterClicked();
    EXPECT_TRUE(On(thunder->UnlimitedPart));

    sdk::AnalyticsJournal::Clear();
    selection->OnPlayClicked();
    EXPECT_EQ(BoosterTypeExtensions::GetTotal(BoosterType::Thunder), 2);
    EXPECT_EQ(CountSent("StartWithThunder"), 1);
    const auto sinks = BoosterSinks();
    ASSERT_EQ(sinks.size(), 1u);
    EXPECT_EQ(sinks[0].value("sourceItemID", ""), "pre_play");
    EXPECT_EQ(sinks[0].value("isTime", false), true);
}

TEST_F(BoosterSelectionTest, WhenThePeriodEndsTheNodeFallsBackToItsSwitchWithinASecond) {
    BoosterTypeExtensions::SetUnlimitedExpiryDate(
        BoosterType::Thunder, engine::DateTime::Now() + engine::TimeSpan::FromSeconds(1.5));
    Store(BoosterType::Thunder, 0);
    Open();
    auto* thunder = Node(BoosterType::Thunder);
    ASSERT_TRUE(On(thunder->UnlimitedPart));
    StepSeconds(2.5);
    EXPECT_FALSE(On(thunder->UnlimitedPart));
    EXPECT_TRUE(On(thunder->DisactivePart));
    EXPECT_EQ(thunder->UnlimitedTime->text, "00:00");
}

TEST_F(BoosterSelectionTest, TheCloseButtonShowsOnceAndRunsTheCancelAction) {
    int cancels = 0;
    StateBoosterSelection::ActiveCloseButton = true;
    StateBoosterSelection::CancelAction = [&cancels] { ++cancels; };
    Open();
    EXPECT_TRUE(selection->titleDetail->enableCloseButton);
    EXPECT_FALSE(StateBoosterSelection::ActiveCloseButton);
    EXPECT_TRUE(StateBoosterSelection::OldStateCloseButton());
    selection->OnCloseClicked();
    StepSeconds(0.5);
    EXPECT_EQ(cancels, 1);
    EXPECT_FALSE(StateBoosterSelection::CancelAction);

    // Reopened by anyone else: no close button; leaving through Play runs no cancel action.
    StateBoosterSelection::CancelAction = [&cancels] { ++cancels; };
    StateBoosterSelection::_itemIDSinkPlacement = StateBoosterSelection::kRestartSink;
    Open();
    EXPECT_FALSE(selection->titleDetail->enableCloseButton);
    selection->OnPlayClicked();
    StepSeconds(0.5);
    EXPECT_EQ(cancels, 1);
    EXPECT_FALSE(StateBoosterSelection::CancelAction);
    EXPECT_EQ(StateBoosterSelection::ItemIDSinkPlacement(), EventTracking::ItemIDSink::PrePlay);
}

TEST_F(BoosterSelectionTest, OnThunderUnlockLevelItsTutorialUseIsFreeAndTheSwitchesResetAfter) {
    SetLevel(14);  // level 15
    BoosterTypeExtensions::UpdateShowTutStatus(BoosterType::Thunder, false);
    BoosterTypeExtensions::SetTotal(BoosterType::Thunder, 2);
    StateBoosterSelection::Play_Placement = "play_next";
    PlayLevel();
    Open();
    auto* thunder = Node(BoosterType::Thunder);
    ASSERT_TRUE(thunder->isTurnedOnTutorial);
    EXPECT_TRUE(On(thunder->TutorialPart));
    EXPECT_TRUE(selection->_preBoosterTutorial->isShowingTutorial);
    EXPECT_TRUE(selection->_preBoosterTutorial->tutorialPart->gameObject().activeSelf());

    thunder->OnBoosterClicked();
    EXPECT_TRUE(On(thunder->ActivePart));
    EXPECT_FALSE(selection->_preBoosterTutorial->tutorialPart->gameObject().activeSelf());
    selection->OnPlayClicked();
    EXPECT_EQ(BoosterTypeExtensions::GetTotal(BoosterType::Thunder), 2);
    EXPECT_EQ(CountSent("StartWithThunder"), 1);
    EXPECT_TRUE(BoosterTypeExtensions::CheckDidShowTut(BoosterType::Thunder));
    EXPECT_TRUE(PreBoosterTutorial::GetResetPreboosterState());

    StepSeconds(0.5);
    Open();
    EXPECT_FALSE(PreBoosterTutorial::GetResetPreboosterState());
    EXPECT_FALSE(thunder->isTurnedOnTutorial);
    EXPECT_TRUE(On(thunder->DisactivePart));
    EXPECT_EQ(Stored(BoosterType::Thunder), 0);
}

TEST_F(BoosterSelectionTest, PlayFromHomeCoversTheSwitchAndStartsWhenTheCoverHasGone) {
    ASSERT_EQ(states->CurrentStateName(), "Home");
    StateBoosterSelection::Play_Placement = "play_home";
    Open();
    const int starts = mode->starts;
    const float t0 = engine::Time::unscaledTime();
    selection->OnPlayClicked();
    EXPECT_TRUE(transition->IsPlayingShowAnimation);
    StepTo(t0, 0.96f);
    EXPECT_EQ(states->CurrentStateName(), "Home");
    StepTo(t0, 1.1f);
    EXPECT_EQ(states->CurrentStateName(), "Game");
    StepTo(t0, 1.46f);
    EXPECT_EQ(mode->starts, starts);
    StepTo(t0, 1.56f);
    EXPECT_EQ(mode->starts, starts + 1);
    EXPECT_FALSE(runner->Holder().IsExtraBoxActive());
}

}  // namespace
}  // namespace screens_flow_test
