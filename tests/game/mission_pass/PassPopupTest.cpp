#include <climits>

#include "PassFixture.h"
#include "engine/core/Find.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "game/events/framework/ui/GameEventClaimAllReward.h"
#include "game/events/framework/ui/GameEventPopupManager.h"
#include "game/events/framework/ui/GameEventUiExtensions.h"
#include "game/events/mission_pass/ui/GrayScaleButton.h"
#include "game/events/mission_pass/ui/MissionPassBonusBank.h"
#include "game/events/mission_pass/ui/MissionPassEventPopup.h"
#include "game/events/mission_pass/ui/MissionPassPopup.h"
#include "game/events/mission_pass/ui/MissionPassTrack.h"

namespace {
using namespace pass_test;
using QVXGameEvent::DynamicReward::GameEventClaimAllReward;

// What the pass asked of the fly-out and of its sounds.
struct Claims : IFloatingRewardAndClaimAllReward {
    struct Call {
        std::vector<QVXGameEvent::DynamicReward::RewardData> lines;
        bool overlay;
        int bonus;
    };
    std::vector<Call> calls;
    void PlayAnimationClaim(const std::vector<QVXGameEvent::DynamicReward::RewardData>& rewards,
                            engine::Vec3, bool hasOverlay, int bonus, bool) override {
        calls.push_back({rewards, hasOverlay, bonus});
    }
    void ShowClaimAllReward(const std::vector<QVXGameEvent::DynamicReward::RewardData>&) override {}
};
struct Sounds : IMissionPassSoundDelegate {
    std::vector<std::string> played;
    void PlaySound(const std::string& name) override { played.push_back(name); }
};

// The free first checkpoint, then `count` - 1 of one level each; a coin reward on the free side
// and a hint on the VIP.
std::string Track(int count) {
    std::string text = R"("checkpoints":[)";
    for (int i = 0; i < count; ++i)
        text += (i ? "," : "") + Point(i ? "L,1" : "L,0", "C," + std::to_string(50 + i), "H,1");
    return text + "]";
}

class PassPopupTest : public MissionPassEventTest {
protected:
    std::shared_ptr<Claims> claims = std::make_shared<Claims>();
    std::shared_ptr<Sounds> sounds = std::make_shared<Sounds>();
    GameEventClaimAllReward* claimAll = nullptr;

    void Open(int checkpoints, int pendingLevels) {
        Build(Entry(kRunning, Track(checkpoints)));
        GameEventPopupManager::Create(nullptr, 40);
        claimAll = GameEventClaimAllReward::Create(nullptr, 50);
        FloatingRewardAndClaimAllRewardManager::SetDelegate(claims);
        MissionPassSoundDelegate::Init(sounds);
        EnterHome();
        ASSERT_NE(Record(), nullptr);
        if (pendingLevels) Record()->CountTempData(MissionType::Level, pendingLevels, "");
        pass->Show();
        Step(2);
    }
    MissionPassPopup* Main() { return engine::FindObjectOfType<MissionPassPopup>(); }
    MissionPassCheckPointMono* Row(int i) { return Main()->missionPassCheckPointMonos.at(i).get(); }
    float Fill(int i) { return Row(i)->_imageCheckPoint->fillAmount(); }
};

TEST(PassFormats, DurationsChestPicturesAndTimeLeft) {
    const std::pair<int, std::string> durations[] = {
        {90, "1h30m"}, {1440, "1d"}, {1500, "1d1h"}, {0, ""}, {59, "59m"}};
    for (const auto& [minutes, text] : durations) {
        SCOPED_TRACE(minutes);
        EXPECT_EQ(MissionPassRewardView::GetFormatTimeReward(minutes), text);
    }
    const std::pair<int, std::string> chests[] = {
        {0, "KVRQ_MPass_Chest6"},  {3, "KVRQ_MPass_Chest6"},  {5, "KVRQ_MPass_Chest1"},
        {12, "KVRQ_MPass_Chest2"}, {25, "KVRQ_MPass_Chest5"}, {30, "KVRQ_MPass_Chest6"}};
    for (const auto& [index, name] : chests) {
        SCOPED_TRACE(index);
        EXPECT_EQ(MissionPassRewardVipView::ChestSpriteName(index), name);
        EXPECT_NE(MissionPassSprites::Chests().GetSpriteByName(name), nullptr);
    }
    using engine::TimeSpan;
    const std::pair<TimeSpan, std::string> left[] = {{TimeSpan::FromHours(27), "1 Day"},
                                                     {TimeSpan::FromHours(49), "2 Days"},
                                                     {TimeSpan::FromHours(23), "23:00:00"},
                                                     {TimeSpan::Zero(), "Finished"},
                                                     {TimeSpan::FromHours(-1), "Finished"}};
    for (const auto& [span, text] : left) {
        SCOPED_TRACE(text);
        EXPECT_EQ(MissionPassPopup::FormatTimeLeft(span), text);
    }
}

TEST_F(MissionPassEventTest, PendingLevelsMoveTheTrackOneCheckpointAtATime) {
    // A two-mission checkpoint first: both missions reached move the track on once, not twice.
    const std::string twoMissions =
        R"({"checkpoint":{"missions":["L,1","L,1"],"free":["C,1"],"vip":["H,1"]}})";
    struct Case {
        const char* name;
        std::string track;
        int pending;
        int current;
        int leftPending;
    };
    const Case cases[] = {
        {"two missions, then single ones",
         R"("checkpoints":[)" + twoMissions + "," + Point("L,1", "C,2", "H,1") + "," +
             Point("L,1", "C,3", "H,1") + "," + Point("L,1", "C,4", "H,1") + "]",
         3, 2, 0},
        {"part of a checkpoint",
         R"("checkpoints":[)" + Point("L,3", "C,2", "H,1") + "," + Point("L,1", "C,3", "H,1") + "]",
         2, 0, 0},
        {"more than the track holds",
         R"("checkpoints":[)" + Point("L,1", "C,2", "H,1") + "," + Point("L,1", "C,3", "H,1") + "]",
         5, 1, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        Build(Entry(kRunning, c.track));
        EnterHome();
        MissionPassUserProgress* record = Record();
        ASSERT_NE(record, nullptr);
        record->CountTempData(MissionType::Level, c.pending, "");
        int current = record->currentCheckPoint;
        EXPECT_EQ(
            GetTargetIndex(*MissionPassGameEventDataManager::CheckPointManager(), *record, current),
            c.current);
        EXPECT_EQ(current, c.current);
        EXPECT_EQ(record->currentCheckPoint, c.current);
        EXPECT_EQ(record->GetTempMissionData(MissionType::Level, ""), c.leftPending);
    }
}

TEST_F(PassPopupTest, OpeningShowsOneRowPerCheckpointAndFillsTheReachedRowsInTurn) {
    Open(6, 3);
    MissionPassPopup* main = Main();
    ASSERT_NE(main, nullptr);
    EXPECT_TRUE(main->IsShowing());
    EXPECT_EQ(main->GetCheckPointCount(), 6);
    // Row 0 carries the star, the others their number.
    EXPECT_TRUE(Row(0)->_gameObjectStar->activeSelf());
    EXPECT_FALSE(Row(0)->_textCheckPoint->gameObject().activeSelf());
    EXPECT_EQ(Row(5)->_textCheckPoint->text, "5");
    EXPECT_FALSE(Row(5)->_gameObjectStar->activeSelf());
    // The free first checkpoint is passed at once; three levels reach checkpoints 1 to 3.
    EXPECT_EQ(Record()->currentCheckPoint, 4);
    EXPECT_EQ(Record()->GetTempMissionData(MissionType::Level, ""), 0);

    // The bar runs from checkpoint 1 to the new current one, 4 (0.5 s, then 0.15 + 0.3 s each
    // and 0.15 s between them: 2.75 s); rows 1 to 3 then fill 0.5, 0.65 and 0.8 s later, and
    // row 4 not at all.
    engine::ui::ScrollRect* scroll = main->missionPassScrollView->scrollView.get();
    const float before = scroll->verticalNormalizedPosition();
    double firstFill[3] = {-1, -1, -1};
    double scrollStart = -1, scrollEnd = -1;
    float lastScroll = before;
    const double frame = 1.0 / 60;
    for (int f = 1; f <= 240; ++f) {
        Step();
        const double t = f * frame;
        for (int i = 0; i < 3; ++i)
            if (firstFill[i] < 0 && Fill(i + 1) > 0) firstFill[i] = t;
        const float now = scroll->verticalNormalizedPosition();
        if (now != lastScroll) {
            if (scrollStart < 0) scrollStart = t;
            scrollEnd = t;
        }
        lastScroll = now;
    }
    ASSERT_GT(firstFill[0], 0);
    EXPECT_NEAR(firstFill[0], 2.75 + 0.5, 3 * frame);
    EXPECT_NEAR(firstFill[1] - firstFill[0], 0.15, 2 * frame);
    EXPECT_NEAR(firstFill[2] - firstFill[0], 0.3, 2 * frame);
    EXPECT_EQ(Fill(4), 0);
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(Fill(i), 1);
    // The scroll to the new current row: 0.5 s after the bar, over (4 - 1) x 0.15 s.
    ASSERT_GT(scrollStart, 0);
    EXPECT_NEAR(scrollStart, 2.75 + 0.5, 3 * frame);
    EXPECT_NEAR(scrollEnd - scrollStart, 0.45, 3 * frame);
    EXPECT_LT(scroll->verticalNormalizedPosition(), before);
    // The reached rows' rewards are now ready.
    EXPECT_EQ(Row(3)->GetRewardFree()->GetRewardState(), RewardState::ReadyToClaim);
    EXPECT_EQ(Row(4)->GetRewardFree()->GetRewardState(), RewardState::Unlocked);
}

TEST_F(PassPopupTest, AReopenedPassReusesItsPanelAndRowObjects) {
    Open(5, 0);
    MissionPassPopup* main = Main();
    ASSERT_NE(main, nullptr);
    std::vector<engine::GameObject*> rows;
    for (int i = 0; i < 5; ++i) rows.push_back(&Row(i)->gameObject());
    main->OnCloseClicked();
    StepSeconds(2);
    EXPECT_FALSE(main->IsShowing());
    pass->Show();
    Step(2);
    ASSERT_EQ(Main(), main) << "the closed popup is kept for the next opening";
    EXPECT_TRUE(main->IsShowing());
    ASSERT_EQ(main->GetCheckPointCount(), 5);
    EXPECT_EQ(main->spawnedTemplates.size(), 5u);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(&Row(i)->gameObject(), rows[i]) << i;
}

TEST_F(PassPopupTest, ASecondShowWhileThePassIsOpeningOrOpenAddsNoPopup) {
    Open(3, 0);
    pass->Show();  // the button tapped just as the auto-show opened it
    Step(2);
    pass->Show();
    Step(2);
    EXPECT_EQ(GameEventPopupManager::I()->CurrentPopups().size(), 1u);
    EXPECT_EQ(engine::FindObjectsOfType<MissionPassEventPopup>().size(), 1u);
}

TEST_F(PassPopupTest, PendingLevelsBeyondTheTrackStopAtTheLastAndTheFinishIsTrackedOnce) {
    Open(3, 5);
    EXPECT_EQ(Record()->currentCheckPoint, 2);
    EXPECT_EQ(Record()->GetTempMissionData(MissionType::Level, ""), 3) << "left pending";
    auto finishes = [&] {
        return std::count(host->tracked.begin(), host->tracked.end(), "Finish_Mission_Pass");
    };
    EXPECT_EQ(finishes(), 0) << "the opening that finished the track does not see it yet";
    StepSeconds(4);
    for (int opening = 0; opening < 2; ++opening) {
        Main()->OnCloseClicked();
        StepSeconds(2);
        pass->Show();
        StepSeconds(4);
    }
    EXPECT_EQ(finishes(), 1);
    EXPECT_EQ(std::count(sounds->played.begin(), sounds->played.end(), "Finish_Mission_Pass"), 1);
}

TEST_F(PassPopupTest, AReadySideClaimsOnlineAndShowsNoInternetOffline) {
    Open(3, 1);
    StepSeconds(4);
    MissionPassRewardView* free0 = Row(0)->GetRewardFree();
    ASSERT_EQ(free0->GetRewardState(), RewardState::ReadyToClaim);
    std::vector<int> claimed;
    free0->OnClaimCheckPoint.AddListener([&](int index) { claimed.push_back(index); });

    engine::Network::SetOffline(true);
    free0->OnClaimClicked();
    EXPECT_EQ(host->panel, std::vector<std::string>{"NO INTERNET"});
    EXPECT_FALSE(Record()->GetCheckPoint(0)->rewardDataFree->isClaimed);
    EXPECT_TRUE(claims->calls.empty());

    engine::Network::SetOffline(false);
    // A player's tap on the side's claim button.
    ASSERT_TRUE(
        Click("GameEventPopupManager/GE_Popup(Clone)/MissionPassPanelMain(Clone)/Panel/"
              "Viewport/Content/MissionPassCheckPoint(Clone)/RewardFree/ButtonClaim"));
    Step(2);
    EXPECT_TRUE(Record()->GetCheckPoint(0)->rewardDataFree->isClaimed);
    ASSERT_EQ(claims->calls.size(), 1u);
    ASSERT_EQ(claims->calls[0].lines.size(), 1u);
    EXPECT_EQ(claims->calls[0].lines[0].RewardName, "C");
    EXPECT_EQ(claims->calls[0].lines[0].Quantity, 50);
    EXPECT_EQ(claims->calls[0].bonus, 1);
    EXPECT_FALSE(claims->calls[0].overlay);
    EXPECT_EQ(std::count(sounds->played.begin(), sounds->played.end(), "ClaimReward"), 1);
    EXPECT_EQ(claimed, std::vector<int>{0});
    EXPECT_EQ(free0->GetRewardState(), RewardState::AlreadyClaim);
}

TEST_F(PassPopupTest, TheBankCountsLevelsToAClaimAndTellsWhatItGives) {
    Open(3, 0);
    MissionPassBonusBank* bank = Main()->missionPassBonusBank.get();
    ASSERT_NE(bank, nullptr);
    struct Case {
        int levels;
        const char* text;
        float fill;
        bool ready;
    };
    for (const Case& c : {Case{20, "15/15", 1.0f, true}, Case{7, "7/15", 7.0f / 15, false}}) {
        SCOPED_TRACE(c.text);
        Record()->bonusBankLevel = c.levels;
        bank->UpdateProgress();
        EXPECT_EQ(bank->_textProgress->text, c.text);
        EXPECT_FLOAT_EQ(bank->_imageProgress->fillAmount(), c.fill);
        EXPECT_EQ(bank->_buttonClaim->interactable(), c.ready);
        EXPECT_EQ(bank->ClaimBonusBankReady(), c.ready);
    }
}

TEST_F(MissionPassEventTest, TheBankTextsCountTheStagesAndTheReward) {
    Build(Entry(kRunning, Track(31)));
    EnterHome();
    pass->SharedConfigData()->BonusBankRewards.front().Quantity = 2000;
    EXPECT_EQ(
        MissionPassBonusBank::GetTextBenefit().rfind("Complete all 30 Mission Pass stages", 0), 0u)
        << MissionPassBonusBank::GetTextBenefit();
    EXPECT_EQ(MissionPassBonusBank::GetTextMission(),
              "Earn 2000 gold for every 15 levels passed until the event ends.");
}

TEST_F(MissionPassEventTest, TheStepViewFillsWholeStepsAndKeepsTheRest) {
    Build(Entry(kRunning));
    EnterHome();
    MissionPassUserProgress* record = Record();
    ASSERT_NE(record, nullptr);
    record->BonusBankData = BonusBankProgressData{};
    record->BonusBankData->RemainingToLevelCount = 25;
    record->BonusBankData->ProgressLevelCount = 3;
    engine::GameObject* go = engine::GameObject::CreateUI("PerStep");
    auto* view = go->AddComponent<MissionPassBonusBankRewardPerStep>();
    view->progressLevelAmountTMP =
        engine::GameObject::CreateUI("Level", &go->transform())->AddComponent<engine::ui::Text>();
    view->progressBonusBankAmountTMP =
        engine::GameObject::CreateUI("Coins", &go->transform())->AddComponent<engine::ui::Text>();
    view->levelProgressImg = engine::GameObject::CreateUI("LevelBar", &go->transform())
                                 ->AddComponent<engine::ui::Image>();
    view->PrepareForData();
    EXPECT_EQ(view->progressLevelAmountTMP->text, "3/10");
    bool done = false;
    view->TriggerProgressAnim([&] { done = true; });
    StepSeconds(2);
    EXPECT_TRUE(done);
    EXPECT_EQ(record->BonusBankData->ProgressBonusBankCollectedCount, 200);
    EXPECT_EQ(record->BonusBankData->ProgressLevelCount, 8);
    EXPECT_EQ(record->BonusBankData->RemainingToLevelCount, 0);
    EXPECT_EQ(view->progressLevelAmountTMP->text, "8/10");
    EXPECT_EQ(view->progressBonusBankAmountTMP->text, "200/5000");
}

TEST_F(PassPopupTest, AfterTheWindowTheUnclaimedRewardsAreHandedOutOnce) {
    // Checkpoints 0 and 1 reached and unclaimed on both sides: coins 50 + 51 and two hints; a
    // step-mode bank's coins go with them.
    struct Case {
        const char* name;
        bool stepBank;
        int coins;
    };
    for (const Case& c : {Case{"level bank", false, 101}, Case{"step bank of 300", true, 401}}) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        Open(3, 1);
        StepSeconds(4);
        Main()->OnCloseClicked();
        StepSeconds(2);
        if (c.stepBank) {
            pass->SharedConfigData()->EnableBonusBankRewardProgressStep = true;
            BonusBankProgressData bank;
            bank.ProgressBonusBankCollectedCount = 300;
            Record()->SaveCurrentBonusBankData(bank);
        }
        // The season is over: its entry ended yesterday.
        MissionPassEventConfig ended = *MissionPassGameEventDataManager::EventConfig();
        ended.loop.reset();
        ended.endDate = "2026-12-31";
        ASSERT_FALSE(ended.IsInEvent());
        const std::string popup = FolderPathExtensions::GetVariantTemplatePath(*pass, "GE_Popup");
        MissionPassGameEventDataManager::SetEventConfig(ended);
        GameEventExtensions::Show(pass, popup);
        Step(2);
        ASSERT_TRUE(claimAll->IsShowing());
        EXPECT_EQ(claimAll->_description->text, "Here are your unclaimed rewards!");
        GameEventRewards got;
        for (const auto& line : claimAll->MergedRewardData())
            got.emplace_back(line.RewardName, line.Quantity);
        std::sort(got.begin(), got.end());
        EXPECT_EQ(got, (GameEventRewards{{"C", c.coins}, {"H", 2}}));
        claimAll->Hide();
        StepSeconds(2);
        MissionPassGameEventDataManager::SetEventConfig(ended);
        GameEventExtensions::Show(pass, popup);
        Step(2);
        EXPECT_FALSE(claimAll->IsShowing()) << "nothing left to hand out";
    }
}

// The season's leftovers go to the claim-all panel and leave the pass's popup up with no panel;
// the next season's pass still opens from the button.
TEST_F(PassPopupTest, AfterASeasonsLeftoversTheButtonOpensTheNextSeasonsPass) {
    Open(3, 1);
    StepSeconds(4);
    Main()->OnCloseClicked();
    StepSeconds(2);
    const MissionPassEventConfig running = *MissionPassGameEventDataManager::EventConfig();
    MissionPassEventConfig ended = running;
    ended.loop.reset();
    ended.endDate = "2026-12-31";
    MissionPassGameEventDataManager::SetEventConfig(ended);
    pass->Show();
    Step(2);
    ASSERT_TRUE(claimAll->IsShowing());
    claimAll->Hide();
    StepSeconds(2);

    MissionPassGameEventDataManager::SetEventConfig(running);
    pass->Show();
    StepSeconds(2);
    ASSERT_NE(Main(), nullptr);
    EXPECT_TRUE(Main()->IsShowing());
    EXPECT_EQ(GameEventPopupManager::I()->CurrentPopups().size(), 1u);
    EXPECT_EQ(engine::FindObjectsOfType<MissionPassEventPopup>().size(), 1u);
}

TEST_F(PassPopupTest, BelowTheLevelThePassOpensTheNotEnoughLevelPanel) {
    Build(Entry(kRunning, Track(3), 20));
    GameEventPopupManager::Create(nullptr, 40);
    EnterHome();
    host->level = 10;
    ASSERT_TRUE(MissionPassGameEventDataManager::EventConfig());
    GameEventExtensions::Show(pass,
                              FolderPathExtensions::GetVariantTemplatePath(*pass, "GE_Popup"));
    Step(2);
    auto* panel = engine::FindObjectOfType<MissionPassPopupNotEnoughLevel>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->_textMission->text, "Reach level 20 to open");
    EXPECT_EQ(panel->canvasGroup->alpha, 1);
    EXPECT_EQ(engine::FindObjectOfType<MissionPassPopup>(), nullptr) << "nothing of the track";
}

}  // namespace
