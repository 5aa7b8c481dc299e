/*
 * Runs the whole pass event with its home button, level hub and host, and checks what the player
 * would see and what is stored. A test builds the objects from a config entry, enters the home
 * screen, which starts the season and creates the record, and then wins levels, moves time or
 * feeds in cloud data. Results are read from the button, the record, the saved preferences and the
 * calls logged by the host. Build must come before EnterHome, and anything the start should find
 * in storage has to be written before Build.
 */
#include "PassFixture.h"

namespace {
using namespace pass_test;

TEST_F(MissionPassEventTest, ARunningSeasonShowsTheButtonWithThePassNameAndABadTrackHidesIt) {
    Build(Entry(kRunning));
    EnterHome();
    EXPECT_TRUE(button->IsButtonActive());
    EXPECT_TRUE(pass->Initialized());
    // Right after entering, the caption is still the pass name; the remaining time replaces it
    // only once the timer has ticked.
    EXPECT_EQ(ButtonText(), "ClassicMissionPass");
    ASSERT_NE(Record(), nullptr);
    EXPECT_EQ(Record()->eventKey, "MP_A");
    // The timer then takes over the caption.
    StepSeconds(0.6);
    EXPECT_EQ(ButtonText(), "4 DAYS");  // the season ends on 6 January
}

TEST_F(MissionPassEventTest, ATrackThatFailsItsCheckHidesTheButton) {
    // The season's cached entry holds a track that no longer passes the check; the remote copy
    // is refused, so the cached one is chosen.
    const std::string bad =
        Entry(kRunning, R"("checkpoints":[)" + Point("X,1", "C,1", "H,1") + "]");
    MissionPassEventConfig cached;
    ASSERT_TRUE(cached.Read(nlohmann::json::parse(Entry(kRunning))));
    cached.SetKey("MP_A");
    cached.remoteConfigKey = "MP_A";
    // The entry is read from a good config and then given the bad text, so its schedule and key
    // are valid and only the track fails.
    cached.configData = bad;
    nlohmann::ordered_json list;
    list["missionPassEventConfigs"] = nlohmann::ordered_json::array({cached.ToCacheJson()});
    list["missionPassName"] = "ClassicMissionPass";
    // Written before Build, so the cached season is already in the store when the pass starts.
    GameEventPrefsManager::Prefs_SetString(
        Store(), "ClassicMissionPassmission_pass_game_event_configs", list.dump());
    Build(bad);
    // Switched on first, so that an inactive button afterwards is the result of the failed check
    // and not its starting state.
    button->gameObject().SetActive(true);
    EnterHome();
    EXPECT_FALSE(button->IsButtonActive());
    EXPECT_FALSE(pass->Initialized());
    EXPECT_TRUE(Logged("CheckAvailable verify config fail. Hide Mission Pass button"));
}

TEST_F(MissionPassEventTest, BetweenSeasonsWithNoSeasonToJoinOneRefreshEndsTheCheck) {
    // A track whose first checkpoint needs a level: nothing to claim between seasons.
    const std::string track = R"("checkpoints":[)" + Point("L,1", "C,10", "H,1") + "," +
                              Point("L,1", "C,20", "H,1") + "]";
    Build(Entry(kPaused, track));
    EnterHome();
    ASSERT_TRUE(pass->Initialized());
    // Entering home logs refreshes of its own; clearing here leaves only those made by the
    // CheckAvailable call below.
    ClearLog();
    EXPECT_TRUE(pass->CheckAvailable());
    EXPECT_EQ(Count("MissionPassGameEvent - RefreshData"), 1);
}

TEST_F(MissionPassEventTest, WonLevelsWaitAsPendingLevelsThenFillTheCappedBonusBank) {
    Build(Entry(kRunning));
    EnterHome();
    ASSERT_NE(Record(), nullptr);

    // The entry level is 5, so a level won at 4 is not counted at all, not even as pending.
    host->level = 4;  // below the season's level 5
    hub->OnCompleteLevel();
    EXPECT_EQ(Record()->GetTempMissionData(MissionType::Level, ""), 0);

    host->level = 10;
    hub->OnCompleteLevel();
    EXPECT_EQ(Record()->GetTempMissionData(MissionType::Level, ""), 1);
    // Reads the saved text back into a separate record, which shows that the pending level reached
    // storage and not just memory.
    const auto stored = MissionPassUserProgress::FromJson(
        GameEventPrefsManager::Prefs_GetString(Store(), RecordKey()));
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->GetTempMissionData(MissionType::Level, ""), 1) << "saved at once";

    // Every checkpoint complete: won levels go to the bank, which stops at 15.
    for (auto& checkpoint : Record()->checkPoints) checkpoint.rewardDataFree->isUnlocked = true;
    // One short of the limit: the first win takes the bank from 14 to 15, the second leaves it
    // there.
    Record()->bonusBankLevel = 14;
    hub->OnCompleteLevel();
    EXPECT_EQ(Record()->bonusBankLevel, 15);
    hub->OnCompleteLevel();
    EXPECT_EQ(Record()->bonusBankLevel, 15);
    // Still the one from before: once every checkpoint is complete, wins no longer add pending
    // levels.
    EXPECT_EQ(Record()->GetTempMissionData(MissionType::Level, ""), 1);
}

TEST_F(MissionPassEventTest, TheAutoShowFollowsTheDailyGateAndThePendingLevels) {
    Build(Entry(kRunning));
    EnterHome();
    // Checkpoint 0 is done at once, so its rewards wait to be claimed.
    ASSERT_TRUE(pass->AnyClaimableGift(3));
    // The popup has not been opened today, so a waiting reward is enough to show it.
    EXPECT_EQ(pass->CheckToShowMissionPass(false), std::make_pair(true, false));

    // Once the popup opened today, only a checkpoint completed by pending levels shows it.
    MetaLayer::SupportLib::TimeFromEventHelper::OnEventExecute(
        pass->ConfigData().MissionPassName + MissionPassConstant::AutoShowMissionPass);
    // The reward of checkpoint 0 is still unclaimed, but after today's opening it no longer brings
    // up the popup.
    EXPECT_EQ(pass->CheckToShowMissionPass(false), std::make_pair(false, false));
    hub->OnCompleteLevel();  // checkpoint 1 needs one level
    EXPECT_TRUE(pass->AnyClaimableGift(4));
    EXPECT_EQ(pass->CheckToShowMissionPass(false), std::make_pair(true, false));

    // The level check outranks the rest: the pending level that just opened the popup has no
    // effect at level 3.
    host->level = 3;
    EXPECT_EQ(pass->CheckToShowMissionPass(false), std::make_pair(false, false))
        << "too low a level never opens it";
}

TEST_F(MissionPassEventTest, ADeepLinkBelowTheLevelIsTrackedOnceAndCleared) {
    Build(Entry(kRunning));
    EnterHome();
    host->level = 3;
    pass->WillOpenMissionPass = true;
    EXPECT_EQ(pass->CheckToShowMissionPass(true), std::make_pair(true, true));
    // The first check uses up the request, so the second one finds none and the link is tracked a
    // single time.
    EXPECT_FALSE(pass->WillOpenMissionPass);
    pass->CheckToShowMissionPass(true);
    EXPECT_EQ(std::count(host->tracked.begin(), host->tracked.end(), "Open_DeepLink_MP"), 1);
}

TEST_F(MissionPassEventTest, OfflineTheButtonShowsNoInternetForOneAndAHalfSeconds) {
    Build(Entry(kRunning));
    EnterHome();
    engine::Network::SetOffline(true);
    pass->Show();
    // The host notes each change of the panel in order, so the list shows both the message and the
    // moment it is hidden.
    EXPECT_EQ(host->panel, std::vector<std::string>{"NO INTERNET"});
    StepSeconds(1.4);
    EXPECT_EQ(host->panel.size(), 1u);
    // 1.4 + 0.2 = 1.6 seconds, just past the one and a half after which the panel goes away.
    StepSeconds(0.2);
    EXPECT_EQ(host->panel, (std::vector<std::string>{"NO INTERNET", "hidden"}));
}

TEST_F(MissionPassEventTest, CloudDataOfTheSameTrackIsTakenOtherIsIgnoredAndJunkStartsAgain) {
    Build(Entry(kRunning));
    EXPECT_EQ(pass->GetData(), std::string()) << "no record yet";
    EnterHome();
    ASSERT_NE(Record(), nullptr);

    // The same track with a pending level and an open count, as another device saved it.
    MissionPassUserProgress cloud = *Record();
    cloud.CountTempData(MissionType::Level, 3, "");
    cloud.openCount = 4;
    pass->SetData(cloud.ToJson());
    ASSERT_NE(Record(), nullptr);
    EXPECT_EQ(Record()->openCount, 4);
    EXPECT_EQ(Record()->GetTempMissionData(MissionType::Level, ""), 3);
    EXPECT_EQ(MissionPassUserProgress::FromJson(*pass->GetData())->openCount, 4);

    // Made for another track: ignored.
    MissionPassUserProgress other = cloud;
    // Only the track text and the open count differ. The count staying at 4 instead of 9 shows
    // that the whole record was refused.
    other.rawData = "{\"checkpoints\":[]}";
    other.openCount = 9;
    pass->SetData(other.ToJson());
    EXPECT_EQ(Record()->openCount, 4);

    // Not a record: forgotten, and a new one is made for the season.
    pass->SetData("not json");
    ASSERT_NE(Record(), nullptr);
    EXPECT_EQ(Record()->openCount, 0);
    EXPECT_EQ(Record()->GetTempMissionData(MissionType::Level, ""), 0);
    EXPECT_TRUE(GameEventPrefsManager::Prefs_HasKey(Store(), RecordKey()));
}

TEST_F(MissionPassEventTest, ACompletedCheckpointIsTrackedBeforeTheGameHearsOfIt) {
    // Checkpoint 0 asks for one level here, so nothing completes on entering and the later
    // completion is the only one reported.
    const std::string track = R"("checkpoints":[)" + Point("L,1", "C,10", "H,1") + "," +
                              Point("L,1", "C,20", "H,1") + "," + Point("L,2", "C,30", "H,1") + "]";
    Build(Entry(kRunning, track));
    EnterHome();
    std::vector<std::string> order;
    // Notes the last event the host had tracked when the handler runs. Were the handler called
    // first, that entry would not be the claim event of checkpoint 2.
    popupDelegates->AddTrackCompleteCheckPointHandler([&](int index) {
        order.push_back(host->tracked.empty() ? "none" : host->tracked.back());
        order.push_back("handler " + std::to_string(index));
    });
    // Checkpoint 2 completes first (checkpoint 1 stays open).
    MissionPassCheckPointManager* manager = MissionPassGameEventDataManager::CheckPointManager();
    ASSERT_NE(manager, nullptr);
    // Sets the two levels checkpoint 2 asks for directly, without winning levels that would count
    // for the earlier checkpoints.
    manager->GetCheckPointByIndex(2)->GetMission().SetMissionProgress({2});
    manager->CheckAndSaveCheckPointsList();
    EXPECT_EQ(order, (std::vector<std::string>{R"(Claim_Mission_Pass{"index":"2"})", "handler 2"}));
}

TEST_F(MissionPassEventTest, TheButtonReadsDaysOrAClockAndTellsWhyTimeIsUp) {
    struct Case {
        double hours;
        const char* text;
    } cases[] = {{36, "1 DAY"},
                 {50, "2 DAYS"},
                 {5.0 / 60, "00:05:00"},
                 {23 + 59.0 / 60 + 59.0 / 3600, "23:59:59"}};
    // From a full day on, only whole days are shown, so 36 hours read as 1 DAY; below that it is a
    // clock. Rounding to seconds is needed because 23:59:59 written as hours is not exact and
    // could otherwise lose a second.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(MissionPassButton::FormatTimeLeft(engine::TimeSpan(static_cast<int64_t>(
                      std::llround(c.hours * 3600) * engine::TimeSpan::TicksPerSecond))),
                  c.text);
    }
}

TEST_F(MissionPassEventTest, TimeUpReadsByTheSeasonState) {
    // The last two rows share the paused schedule and differ only in level: a player below the
    // entry level sees the pass name instead of "Finished".
    struct Case {
        const char* name;
        std::string schedule;
        int level;
        const char* text;
    } cases[] = {
        // Season 2 runs; the record's season 1 is over.
        {"in the window",
         R"("enable":true,"startDate":"2026-12-20","loop":{"type":"day","value":7,"delay":0})", 10,
         "Mission Pass"},
        {"in a pause", kPaused, 10, "Finished"},
        {"below the level", kPaused, 3, "ClassicMissionPass"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Build(Entry(c.schedule));
        host->level = c.level;
        EnterHome();
        // Season 1 is over in each case: the record names it.
        if (Record()) Record()->currentSeason = 1;
        button->ForceUpdateConfig();
        // A text object of the test's own receives the caption, so the button's running timer
        // cannot overwrite it.
        engine::ui::Text text;
        button->UpdateTimeLeft(&text);
        EXPECT_EQ(text.text, c.text);
        // Each case builds its own objects, so the old ones are destroyed and a frame is run
        // before the next Build.
        engine::GameObject::Destroy(&hub->gameObject());
        engine::GameObject::Destroy(&pass->gameObject());
        engine::GameObject::Destroy(&button->gameObject());
        Step();
        // Removes the stored record as well, otherwise the next case would start from the season 1
        // record of this one.
        GameEventPrefsManager::Prefs_DeleteKey(Store(),
                                               "kvrq_match_pass_current_check_points_data");
    }
}

TEST_F(MissionPassEventTest, AClaimedFreeSideLeavesNoBadgeWhenTheCheckpointHasNoVipSide) {
    // The mend: a saved VIP flag counts only when the track's checkpoint has a VIP side.
    const std::string track =
        R"("checkpoints":[)" + Point("L,0", "C,50", "") + "," + Point("L,3", "C,10", "H,1") + "]";
    Build(Entry(kRunning, track));
    EnterHome();
    ASSERT_NE(Record(), nullptr);
    // The record holds a VIP state for checkpoint 0 even though the track gives it no VIP reward,
    // which is why the flag alone cannot decide.
    ASSERT_TRUE(Record()->checkPoints[0].rewardDataVip.has_value());
    EXPECT_TRUE(pass->AnyClaimableGift(1));
    // Only the free side is marked as claimed. The VIP state is left unclaimed, and still neither
    // the gift checks nor the red dot may react to it.
    Record()->checkPoints[0].rewardDataFree->isClaimed = true;
    EXPECT_FALSE(pass->AnyClaimableGift(1));
    EXPECT_FALSE(pass->AnyClaimableGift(3));
    button->UpdateRedDotForMissionPass();
    MissionPassButtonReplaceable* part = button->Replaceable();
    ASSERT_NE(part, nullptr);
    EXPECT_FALSE(part->RTRedDotButtonMissionPass()->gameObject().activeSelf());
}

}  // namespace
