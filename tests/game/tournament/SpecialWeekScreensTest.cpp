// The special week in play: the manager's reconciliation of the remote value with the stored
// week, the home's question, the panel choice with its view events, the map's nodes, the chest
// and its claim, the time labels and the home button.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Text.h"
#include "engine/web/Network.h"
#include "game/analytics/TrackingManager.h"
#include "game/core/data/GameData.h"
#include "game/core/firebase/FirebaseRemoteConfigMgr.h"
#include "game/core/loader/GameScenes.h"
#include "game/core/overlays/RestorePanel.h"
#include "game/core/state/GameStateBackgroundDetail.h"
#include "game/core/state/StateManager.h"
#include "game/events/tournament/SpecialWeekButton.h"
#include "game/events/tournament/SpecialWeekManager.h"
#include "game/events/tournament/SpecialWeekScreens.h"
#include "game/events/tournament/SpecialWeekTemplates.h"
#include "game/events/tournament/SpecialWeekUserData.h"
#include "game/level/content/ObjectData.h"
#include "game/level/content/PlaneManager.h"
#include "game/level/content/SpecialWeekGameModeController.h"
#include "game/level/content/TileFace.h"
#include "game/level/play/boosters/BoosterTypeExtensions.h"
#include "game/level/play/runner/GameManager.h"
#include "game/level/play/tiles/DragableObject.h"
#include "game/screens/level/StateGame.h"
#include "sdk/analytics/AnalyticsJournal.h"
#include "support/EngineFixture.h"
#include "support/level/RemoteConfigProbe.h"

using engine::DateTime;
using engine::DateTimeKind;
using A = SpecialWeekActionsRequired;
using R = SpecialWeek::RewardType;

namespace {

std::string Remote(const std::string& week, const std::string& start) {
    return R"({"special_week":")" + week + R"(","start_date":")" + start + R"("})";
}

class SpecialWeekScreensTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        setenv("TESSERA_SPECIAL_WEEK_TYPES", "xmas", 1);
        SpecialWeekTemplates::Register();
        button =
            engine::GameObject::CreateUI("SpecialWeekButton")->AddComponent<SpecialWeekButton>();
        manager =
            engine::GameObject::Create("SpecialWeekManager")->AddComponent<SpecialWeekManager>();
        A::GetCurrentLevel = [] { return GameData::GetCurrentLevel(); };
        A::TrackEvent = [this](const std::string& name) { events.push_back({name, {}}); };
        A::TrackEventPara = [this](const std::string& name, const A::Params& params) {
            events.push_back({name, params});
        };
        A::OnGetReward = [this](R type, int amount) { granted.emplace_back(type, amount); };
        A::OnClosePopupSpecialWeek = [this] { ++closed; };
        GameData::ForceUpdateLevel(4);
    }
    void TearDown() override {
        unsetenv("TESSERA_SPECIAL_WEEK_TYPES");
        EngineFixture::TearDown();
    }
    void Open(const std::string& text = Remote("xmas", "1/1/2027")) {
        manager->CheckSpecialWeekAvailable(text);
        Step();
    }
    SpecialWeekUserData& Record() { return *SpecialWeekUserData::Instance(); }
    SpecialWeekUIGroup& Group() { return *manager->_uiGroup; }
    SpecialWeekMainPanel& Map() { return *Group()._mainPanel; }
    SpecialWeekLevelMono& Node(int i) { return *Map()._levelNodes[static_cast<size_t>(i)]; }
    static bool Shown(const engine::Ref<engine::GameObject>& go) { return go && go->activeSelf(); }
    // The view events sent, as (screen, location).
    std::vector<std::pair<std::string, std::string>> Views() const {
        std::vector<std::pair<std::string, std::string>> out;
        for (const auto& [name, params] : events)
            if (name == "Specialweek_view") {
                std::string screen, location;
                for (const auto& [k, v] : params) (k == "screen_name" ? screen : location) = v;
                out.emplace_back(screen, location);
            }
        return out;
    }
    int Sent(const std::string& name) const {
        int n = 0;
        for (const auto& e : events) n += e.first == name;
        return n;
    }

    SpecialWeekButton* button = nullptr;
    SpecialWeekManager* manager = nullptr;
    std::vector<std::pair<std::string, A::Params>> events;
    std::vector<std::pair<R, int>> granted;
    int closed = 0;
};

TEST_F(SpecialWeekScreensTest, RemoteWeekIsReconciledWithTheStoredOne) {
    struct Case {
        const char* name;
        std::string storedMaster;  // empty: nothing stored
        int storedProgress;
        std::string remote;
        int progressAfter;  // -1: no week
        const char* log;
    };
    const Case cases[] = {
        {"new week", "", 0, Remote("xmas", "1/1/2027"), 0, "InitData success"},
        {"same week again", Remote("xmas", "12/30/2026"), 4, Remote("xmas", "12/30/2026"), 4,
         "Load saved userData with new MasterData"},
        {"letter case differs", Remote("xmas", "12/30/2026"), 4, Remote("XMas", "12/30/2026"), 0,
         "SpecialWeek delete userData with new MasterData"},
        {"start differs", Remote("xmas", "12/30/2026"), 4, Remote("xmas", "12/31/2026"), 0,
         "SpecialWeek delete userData with new MasterData"},
        {"refused remote keeps the stored week", Remote("xmas", "12/30/2026"), 4, "", 4,
         "Load saved userData with saved MasterData"},
        {"refused remote, nothing stored", "", 0, "", -1, "configData null"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::PlayerPrefs::DeleteAll();
        SpecialWeekUserData::Instance().reset();
        if (!c.storedMaster.empty()) {
            engine::PlayerPrefs::SetString("special_week_master_data", c.storedMaster);
            const auto start =
                nlohmann::json::parse(c.storedMaster)["start_date"].get<std::string>();
            SpecialWeekUserData::Instance() = std::make_shared<SpecialWeekUserData>(start, "xmas");
            Record().CurrentProgressLevel = c.storedProgress;
            SpecialWeekUserData::SaveData();
            SpecialWeekUserData::Instance().reset();
        }
        ClearLog();
        Open(c.remote);
        EXPECT_TRUE(Logged(c.log));
        if (c.progressAfter < 0) {
            EXPECT_FALSE(SpecialWeekUserData::HasData());
            EXPECT_FALSE(SpecialWeekMasterData::HasMasterData());
            EXPECT_FALSE(button->gameObject().activeSelf());
            continue;
        }
        ASSERT_TRUE(manager->Initialized());
        ASSERT_TRUE(SpecialWeekUserData::Instance());
        EXPECT_EQ(Record().CurrentProgressLevel, c.progressAfter);
        EXPECT_TRUE(SpecialWeekUserData::HasData());
        // The running week's text is what is stored, and the week shows.
        EXPECT_EQ(SpecialWeekMasterData::LoadMasterData(), manager->MasterData()->_rawData);
        EXPECT_TRUE(manager->_uiGroup);
        EXPECT_TRUE(button->IsButtonActive());
    }
}

// A manager that starts before the remote values are read takes the week when they arrive; one
// destroyed meanwhile is not called.
TEST_F(SpecialWeekScreensTest, TheRemoteWeekArrivingAfterStartIsTakenWhileTheManagerLives) {
    testing_support::RemoteConfigProbe::Values().isFinish = false;
    testing_support::RemoteConfigProbe::Values().specialWeekData = Remote("xmas", "1/1/2027");
    Step();
    EXPECT_FALSE(manager->Initialized());
    FirebaseRemoteConfigMgr::OnFetchedData.Invoke();
    Step();
    EXPECT_TRUE(manager->Initialized());
    ASSERT_NE(manager->MasterData(), nullptr);
    EXPECT_TRUE(manager->MasterData()->IsOpening());

    auto* late =
        engine::GameObject::Create("SpecialWeekManager2")->AddComponent<SpecialWeekManager>();
    Step();
    engine::GameObject::Destroy(&late->gameObject());
    Step();
    FirebaseRemoteConfigMgr::OnFetchedData.Invoke();
    Step();
    EXPECT_TRUE(manager->Initialized());
    testing_support::RemoteConfigProbe::Values().specialWeekData.clear();
}

TEST_F(SpecialWeekScreensTest, HomeOpensTheMapOnceASessionAndSendsItsView) {
    Open();
    EXPECT_TRUE(manager->NeedToShow());
    EXPECT_EQ(manager->_showLocation, "auto_show");
    manager->OnEnter();
    EXPECT_TRUE(Map().gameObject().activeSelf());
    EXPECT_EQ(Views(), (std::vector<std::pair<std::string, std::string>>{{"map", "auto_show"}}));
    EXPECT_TRUE(manager->_showLocation.empty());

    // Seen this session: not again by itself, unless the level flow asks for it.
    manager->OnExit();
    EXPECT_FALSE(Map().gameObject().activeSelf());
    EXPECT_FALSE(manager->NeedToShow());
    manager->ForceShowInNextTurn();
    EXPECT_TRUE(manager->NeedToShow());
    manager->OnEnter();
    EXPECT_FALSE(manager->NeedToShow());
    EXPECT_EQ(Views().size(), 1u);  // a forced show has no location: no view event
}

TEST_F(SpecialWeekScreensTest, PlayersBelowTheRequiredLevelGetTheNotice) {
    const std::pair<int, bool> cases[] = {{3, true}, {4, false}};
    for (const auto& [finished, notice] : cases) {
        SCOPED_TRACE(finished);
        GameData::ForceUpdateLevel(finished);
        Open();
        EXPECT_EQ(manager->IsNotEnoughLevel(), notice);
        EXPECT_EQ(manager->NeedToShow(), !notice);
        manager->_showLocation = "button_clicked";
        manager->OnEnter();
        EXPECT_EQ(Group()._notEnoughLevelPanel->gameObject().activeSelf(), notice);
        EXPECT_EQ(Map().gameObject().activeSelf(), !notice);
        EXPECT_EQ(Views().back().first, notice ? "not_enough_level" : "map");
        manager->OnExit();
    }
    GameData::ForceUpdateLevel(3);
    Open();
    auto& panel = *Group()._notEnoughLevelPanel;
    panel._textMission->text = "Level @x opens it: reach @x!";
    panel._initialized = false;
    manager->OnEnter();
    EXPECT_EQ(panel._textMission->text, "Level 5 opens it: reach 5!");
    EXPECT_TRUE(Shown(panel._light));
    closed = 0;
    panel.OnButtonClicked();
    EXPECT_EQ(closed, 1);
    A::OnClosePopupSpecialWeek = nullptr;
    panel.OnButtonClicked();
    EXPECT_TRUE(Logged("You must set action OnClosePopupSpecialWeek"));
}

TEST_F(SpecialWeekScreensTest, MapNodesFollowTheProgressAndTheDay) {
    Open();
    // Day 0, first view: nothing animates; node 0 playable at 0/3, the rest locked.
    manager->OnEnter();
    Step();
    EXPECT_TRUE(Shown(Node(0)._unlock_NowPart));
    EXPECT_EQ(Node(0)._unlock_LevelProgressText->text, "0/3");
    for (int i = 1; i < 7; ++i) EXPECT_TRUE(Shown(Node(i)._lock_Part)) << i;
    EXPECT_TRUE(Map()._playButton->interactable());
    manager->OnExit();

    // Day 0 with its three games won: node 1 waits for tomorrow; the notice follows its line.
    Record().CurrentProgressLevel = 3;
    Record().ClaimRewardOnLevel(0);
    manager->OnEnter();
    EXPECT_FALSE(Map()._playButton->interactable());
    EXPECT_FALSE(Shown(Map()._comingTomorrowPopup));
    StepSeconds(1.7);
    EXPECT_EQ(Node(0)._unlock_LevelProgressText->text, "3/3");
    EXPECT_EQ(Node(0)._unlock_ImageChest->sprite.path, Node(0)._unlock_ClaimedChestImage.path);
    EXPECT_TRUE(Shown(Node(1)._unlock_TomorrowPart));
    EXPECT_FALSE(Shown(Node(1)._unlock_NowPart));
    EXPECT_EQ(Node(1)._unlock_TextComingSoon->text.rfind("14:59:5", 0), 0u)
        << Node(1)._unlock_TextComingSoon->text;
    EXPECT_TRUE(Shown(Map()._comingTomorrowPopup));
    EXPECT_EQ(Map()._comingSoonLevel.get(), &Node(1));
    manager->OnExit();

    // The next day the node unlocks and the game can be played.
    SetNow(DateTime(2027, 1, 2, 9, 0, 0, DateTimeKind::Utc));
    Record().CurrentProgressLevel = 4;
    manager->OnEnter();
    StepSeconds(2);
    EXPECT_TRUE(Shown(Node(1)._unlock_NowPart));
    EXPECT_EQ(Node(1)._unlock_LevelProgressText->text, "1/3");
    EXPECT_TRUE(Map()._playButton->interactable());
    manager->OnExit();

    // The whole week done: the finish is sent on each view, Play is shut and says so.
    SetNow(DateTime(2027, 1, 7, 9, 0, 0, DateTimeKind::Utc));
    Record().CurrentProgressLevel = 21;
    for (int view = 1; view <= 2; ++view) {
        manager->OnEnter();
        EXPECT_EQ(Sent("Specialweek_complete"), view);
        manager->OnExit();
    }
    EXPECT_FALSE(Map()._playButton->interactable());
    EXPECT_EQ(Map()._playButton_text->text, "Finished");
}

TEST_F(SpecialWeekScreensTest, ChestRowsSplitAndTakeTheirSpacing) {
    Open();
    auto& chest = *Group()._chestPanel;
    ASSERT_EQ(chest._canvasGroupRewardSpacing, (std::vector<float>{0, 80, 50}));
    struct Case {
        int rewards;
        size_t first, second;
        float firstSpacing, secondSpacing;
    };
    const Case cases[] = {{1, 1, 0, 0, -1},
                          {4, 4, 0, 50, -1},
                          {5, 2, 3, 80, 50},
                          {6, 3, 3, 50, 50},
                          {2, 2, 0, 80, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rewards);
        SpecialWeekChestPanel::Rewards().clear();
        for (int k = 0; k < c.rewards; ++k)
            SpecialWeekChestPanel::Rewards().emplace_back(static_cast<R>(1 + k), 10 + k);
        chest.gameObject().SetActive(true);
        chest.OnEnter();
        auto shownIn = [](engine::ui::HorizontalLayoutGroup& row) {
            size_t n = 0;
            for (int i = 0; i < row.transform().childCount(); ++i)
                n += row.transform().GetChild(i)->gameObject().activeSelf();
            return n;
        };
        EXPECT_EQ(shownIn(*chest._horGroupReward), c.first);
        EXPECT_EQ(chest._horGroupReward2->gameObject().activeSelf(), c.second > 0);
        if (c.second > 0) {
            EXPECT_EQ(shownIn(*chest._horGroupReward2), c.second);
        }
        EXPECT_FLOAT_EQ(chest._horGroupReward->spacing, c.firstSpacing);
        if (c.secondSpacing >= 0) {
            EXPECT_FLOAT_EQ(chest._horGroupReward2->spacing, c.secondSpacing);
        }
        // Nodes show their reward in order, and the rows open after the lid.
        EXPECT_EQ(chest._rewardNodes[0]->_textQuanlity->text, "+10");
        EXPECT_EQ(chest._rewardNodes[0]->RewardType, R::Coin);
        StepSeconds(1);
        EXPECT_EQ(chest._imageChest->sprite.path, "SpecialWeek/xmas/ChestOpen");
        EXPECT_FLOAT_EQ(chest._horGroupReward->transform().localScale().x, 1);
        chest.gameObject().SetActive(false);
    }
    // The last day's chest is the theme's special one.
    chest.IsSpecialChest = true;
    chest.gameObject().SetActive(true);
    chest.OnEnter();
    EXPECT_EQ(chest._imageChest->sprite.path, "SpecialWeek/xmas/SpecialChest");
    StepSeconds(1);
    EXPECT_EQ(chest._imageChest->sprite.path, "SpecialWeek/xmas/SpecialChestOpen");
}

// The chests of the map and of the chest panel are the theme's own pictures, and they load.
TEST_F(SpecialWeekScreensTest, ChestsShowTheThemesPictures) {
    Open();
    auto& chest = *Group()._chestPanel;
    std::vector<std::string> paths = {chest._chestCloseImage.path, chest._chestOpenedImage.path,
                                      chest._specialChestCloseImage.path,
                                      chest._specialChestOpenedImage.path};
    for (int i = 0; i < 7; ++i) {
        paths.push_back(Node(i)._unlock_ImageChest->sprite.path);
        paths.push_back(Node(i)._unlock_ClaimedChestImage.path);
    }
    EXPECT_EQ(paths[8], "SpecialWeek/xmas/Chest");
    EXPECT_EQ(paths.back(), "SpecialWeek/xmas/SpecialChestOpen") << "the last day's";
    for (const std::string& path : paths) {
        EXPECT_EQ(path.rfind("SpecialWeek/xmas/", 0), 0u) << path;
        EXPECT_TRUE(engine::Resources::Load<engine::Sprite>(path)) << path;
    }
}

// A chest stays unclaimed until Claim, which grants and marks it in one save; leaving before
// that offers it again on the next entry.
TEST_F(SpecialWeekScreensTest, ChestIsClaimedOnlyByItsClaimButton) {
    Open();
    Record().CurrentProgressLevel = 3;
    manager->SetForceShowRewardOnLevel(0);
    manager->OnEnter();
    auto& chest = *Group()._chestPanel;
    ASSERT_TRUE(chest.gameObject().activeSelf());
    EXPECT_EQ(manager->ForceShowRewardOnLevel(), -1);
    EXPECT_FALSE(Record().CheckClaimedReward(0));
    manager->OnExit();

    manager->SetForceShowRewardOnLevel(0);
    manager->OnEnter();
    ASSERT_TRUE(chest.gameObject().activeSelf());
    const auto rewards = manager->MasterData()->GetRewardByMainLevel(0);
    ASSERT_FALSE(rewards.empty());
    EXPECT_EQ(SpecialWeekChestPanel::Rewards(), rewards);
    const size_t viewsBefore = Views().size();
    chest.OnClaimButtonClicked();
    EXPECT_EQ(granted, rewards);
    EXPECT_TRUE(Record().CheckClaimedReward(0));
    // The stored record carries the claim.
    SpecialWeekUserData::Instance().reset();
    SpecialWeekUserData::LoadData();
    EXPECT_TRUE(Record().CheckClaimedReward(0));
    // Then the map, without a view event.
    EXPECT_FALSE(chest.gameObject().activeSelf());
    EXPECT_TRUE(Map().gameObject().activeSelf());
    EXPECT_EQ(Views().size(), viewsBefore);

    // A claimed chest is not offered again.
    manager->OnExit();
    manager->SetForceShowRewardOnLevel(0);
    manager->OnEnter();
    EXPECT_FALSE(chest.gameObject().activeSelf());
    EXPECT_EQ(manager->ForceShowRewardOnLevel(), -1);
}

TEST_F(SpecialWeekScreensTest, TimeLeftLabelsAndTheButtonHidingAtTheEnd) {
    using engine::TimeSpan;
    const std::pair<TimeSpan, const char*> cases[] = {
        {TimeSpan(1, 23, 0, 0), "1 DAY"}, {TimeSpan(2, 12, 0, 0), "2 DAYS"},
        {TimeSpan(1, 12, 0, 0), "1 DAY"}, {TimeSpan(0, 23, 5, 9), "23:05:09"},
        {TimeSpan(), "Finished"},         {TimeSpan(0, 0, 0, -5), "Finished"},
    };
    for (const auto& [left, text] : cases)
        EXPECT_EQ(SpecialWeekManager::FormatTimeLeft(left), text) << text;

    Open(R"({"special_week":"xmas","start_date":"1/1/2027","days":"1"})");
    ASSERT_TRUE(button->IsButtonActive());
    auto* label = button->_buttonTemplate->_textTimeLeft.get();
    Step(40);
    EXPECT_EQ(label->text.rfind("14:59:5", 0), 0u) << label->text;
    SetNow(DateTime(2027, 1, 2, 0, 0, 1, DateTimeKind::Utc));
    Step(40);
    EXPECT_EQ(label->text, "Finished");
    EXPECT_FALSE(button->gameObject().activeSelf());
    EXPECT_EQ(SpecialWeekManager::GetCountDownToTomorrowString().rfind("23:59:5", 0), 0u);
}

// How far a light has turned about the axis facing the viewer since `from`, in [0, 360).
float TurnedSince(const engine::GameObject& light, float from) {
    float d = std::fmod(light.transform().localEulerAngles().z - from, 360.0f);
    return d < 0 ? d + 360 : d;
}

// The notices' and the home button's lights turn once in 8 s at an even pace while shown, on
// real time, and stop when hidden.
TEST_F(SpecialWeekScreensTest, LightsTurnWhileShownAndStopWhenHidden) {
    Open();
    ASSERT_TRUE(button->_buttonTemplate);
    struct Case {
        const char* name;
        engine::GameObject* light;
        std::function<void(bool)> show;
    };
    auto& notEnough = *Group()._notEnoughLevelPanel;
    auto& ended = *Group()._eventHasEndedPanel;
    auto& part = *button->_buttonTemplate;
    const Case cases[] = {
        {"not enough", notEnough._light.get(),
         [&](bool on) { on ? notEnough.OnEnter() : notEnough.OnExit(); }},
        {"has ended", ended._light.get(), [&](bool on) { on ? ended.OnEnter() : ended.OnExit(); }},
        {"home button", part._light.get(), [&](bool on) { part.SetActiveLight(on); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(c.light);
        c.show(true);
        EXPECT_TRUE(c.light->activeSelf());
        const float from = c.light->transform().localEulerAngles().z;
        engine::Time::SetTimeScale(0);  // a paused game does not stop it
        StepSeconds(2);
        EXPECT_NEAR(TurnedSince(*c.light, from), 90, 2);
        StepSeconds(7);  // past a whole turn it goes on
        EXPECT_NEAR(TurnedSince(*c.light, from), 45, 2);
        engine::Time::SetTimeScale(1);
        c.show(false);
        EXPECT_FALSE(c.light->activeSelf());
        const float stopped = c.light->transform().localEulerAngles().z;
        StepSeconds(1);
        EXPECT_FLOAT_EQ(c.light->transform().localEulerAngles().z, stopped);
    }
}

// The home button's red dot waits 1.2 s, then wiggles -28, +28, -24, +15 and back to 0 degrees
// and rests 1 s, again and again; with the level too low it hides and does not wiggle.
TEST_F(SpecialWeekScreensTest, RedDotWigglesAfterItsDelayAndHidesBelowTheLevel) {
    Open();
    ASSERT_TRUE(button->_buttonTemplate);
    auto& part = *button->_buttonTemplate;
    engine::GameObject* dot = engine::GameObject::CreateUI("RedDot", &part.transform());
    part._rtRedDotButtonSpecialWeek = dot;
    dot->transform().SetLocalEulerAngles({0, 0, 40});
    button->UpdateRedDotForMissionPass();
    EXPECT_TRUE(dot->activeSelf());
    auto angle = [&] {
        const float z = dot->transform().localEulerAngles().z;
        return z > 180 ? z - 360 : z;
    };
    EXPECT_FLOAT_EQ(angle(), 0);  // set upright first
    // Instants (from the start) and the angle there: the ends of each step, a cycle of 1.7875 s.
    const std::pair<double, float> marks[] = {
        {1.1, 0},    {1.2875, -28}, {1.4625, 28},  {1.6375, -24}, {1.8125, 15},
        {1.9875, 0}, {2.9, 0},      {3.0750, -28}, {3.2500, 28},
    };
    // Whole frames from the start, so the checks fall on the instants without drifting.
    int frames = 0;
    for (const auto& [t, expected] : marks) {
        const int to = static_cast<int>(std::lround(t * 60));
        Step(to - frames);
        frames = to;
        EXPECT_NEAR(angle(), expected, 3) << t;
    }

    // Below the week's level the dot hides.
    GameData::ForceUpdateLevel(0);
    button->UpdateRedDotForMissionPass();
    EXPECT_FALSE(dot->activeSelf());
    button->StopAnimationRedDotSpecialWeek();
    EXPECT_FALSE(part.RedDotThemeSequence.IsActive());
}

// The game's grants: coins and every booster by its name, each tracked as a claim; None grants
// nothing.
TEST_F(SpecialWeekScreensTest, TheGamesGrantAddsCoinsAndBoosters) {
    TrackingManager::instance();
    Step(3);  // the analytics back ends start
    engine::GameObject::Create("SpecialWeekActionsInit")->AddComponent<SpecialWeekActionsInit>();
    const int coins = GameData::GetGem();
    const std::pair<R, BoosterType> boosters[] = {
        {R::Hint, BoosterType::Hint},           {R::Freeze, BoosterType::Freeze},
        {R::ExtraTime, BoosterType::ExtraTime}, {R::Thunder, BoosterType::Thunder},
        {R::ExtraBox, BoosterType::ExtraBox},   {R::TileReturn, BoosterType::TileReturn}};
    A::OnGetReward(R::Coin, 50);
    A::OnGetReward(R::None, 7);
    EXPECT_EQ(GameData::GetGem(), coins + 50);
    for (const auto& [reward, booster] : boosters) {
        const int before = BoosterTypeExtensions::GetTotal(booster);
        A::OnGetReward(reward, 2);
        EXPECT_EQ(BoosterTypeExtensions::GetTotal(booster), before + 2) << static_cast<int>(reward);
    }
    int claims = 0;
    for (const auto& r : sdk::AnalyticsJournal::RecordsOf("general"))
        if (r.params.count("currency") && r.params.count("itemType") &&
            std::get<std::string>(r.params.at("itemType")) == "claim")
            ++claims;
    EXPECT_EQ(claims, 7);
    EXPECT_EQ(A::GetCurrentLevel(), GameData::GetCurrentLevel());
}

// Offline, the week's button and Play show the connection notice on the busy overlay, made for
// it when nothing made one before (home's button before any level).
TEST_F(SpecialWeekScreensTest, TheConnectionNoticeShowsWithoutAnEarlierOverlay) {
    engine::GameObject::Create("SpecialWeekActionsInit")->AddComponent<SpecialWeekActionsInit>();
    Step();
    ASSERT_EQ(engine::FindObjectOfType<RestorePanel>(), nullptr);
    A::OnShowNoInternet();
    Step();
    RestorePanel* overlay = engine::FindObjectOfType<RestorePanel>();
    ASSERT_NE(overlay, nullptr) << "the notice has no overlay to show on";
    EXPECT_TRUE(overlay->IsShowing());
    EXPECT_EQ(overlay->txtRestoreStatus->text, "Please check\nyour internet connection");
}

class SpecialWeekInGameSceneTest : public testing_support::EngineFixture {
protected:
    void TearDown() override {
        unsetenv("TESSERA_SPECIAL_WEEK_TYPES");
        engine::Network::SetReachabilitySource(nullptr);
        EngineFixture::TearDown();
    }
    // The game scene with a Christmas week from 1 January 2027 and whatever home opened first
    // closed; the player has `finished` levels behind them.
    SpecialWeekManager* OpenWeekInGameScene(int finished) {
        setenv("TESSERA_SPECIAL_WEEK_TYPES", "xmas", 1);
        GameData::ForceUpdateLevel(finished);
        engine::Network::SetReachabilitySource(
            [] { return engine::NetworkReachability::ReachableViaLocalAreaNetwork; });
        GameScenes::Register();
        engine().scenes().LoadScene(GameScenes::kGameScene);
        Step(2);
        auto* manager = SpecialWeekManager::instance();
        if (!manager) return nullptr;
        manager->CheckSpecialWeekAvailable(Remote("xmas", "1/1/2027"));
        StepSeconds(2);
        StateManager::I()->ExitPopUpAll();
        StepSeconds(1);
        return manager;
    }
    void PressPlayOnTheMap(SpecialWeekManager& manager) {
        ASSERT_TRUE(StateManager::I()->LoadPopup("SpecialWeek"));
        Step(30);
        auto& map = *manager._uiGroup->_mainPanel;
        ASSERT_TRUE(map.gameObject().activeInHierarchy());
        map._playButton->onClick.Invoke();
        StepSeconds(3);
    }
    // Whether a tap on the tile's screen point would reach it (nothing lies over it).
    static bool Open(const DragableObject& tile) {
        engine::Camera* camera = GameManager::Existing()->GetCameraMain();
        const engine::Vec3 p = camera->WorldToScreenPoint(tile.transform().position());
        engine::RaycastHit hit;
        return engine::Physics::Raycast(camera->ScreenPointToRay({p.x, p.y, 0}), hit,
                                        GameManager::kRayLength,
                                        DragableObject::DragableLayerMask()) &&
               hit.collider && &hit.collider->gameObject() == &tile.gameObject();
    }
    void Take(const DragableObject& tile) {
        engine::Camera* camera = GameManager::Existing()->GetCameraMain();
        const engine::Vec3 p = camera->WorldToScreenPoint(tile.transform().position());
        Tap({p.x, p.y});
        StepSeconds(0.4);
    }
};

// Play inside the game scene: below the Thunder level the game starts at once, from it the
// booster selection opens.
TEST_F(SpecialWeekInGameSceneTest, PlayStartsTheWeeksGameOrItsBoosterSelection) {
    for (const auto& [finished, popup] : {std::pair{10, ""}, std::pair{14, "StateBoosterSelect"}}) {
        SCOPED_TRACE(finished);
        Restart();
        auto* manager = OpenWeekInGameScene(finished);
        ASSERT_TRUE(manager);
        StateManager* sm = StateManager::I();
        PressPlayOnTheMap(*manager);
        GameManager* runner = GameManager::Existing();
        ASSERT_TRUE(runner);
        EXPECT_EQ(runner->GameModeController.get(), manager->GameModeController());
        // The week's own look: its board's picture and, for a dynamic background, its sky.
        PlaneManager* plane = PlaneManager::instance();
        ASSERT_TRUE(plane && plane->_mainMaterial);
        EXPECT_EQ(plane->_mainMaterial->texture, "SpecialWeek/xmas/Board");
        const auto sky = runner->GameModeController->GetGameStateBackgroundSprite();
        ASSERT_TRUE(sky);
        EXPECT_EQ(sky->path, "SpecialWeek/xmas/Background");
        EXPECT_GT(sky->width, 0);
        if (*popup) {
            EXPECT_TRUE(sm->IsPopupShowing(popup));
        } else {
            EXPECT_EQ(sm->CurrentStateName(), "Game");
            EXPECT_FALSE(sm->IsPopupShowing("StateBoosterSelect"));
            // In play: the board's picture shows over the theme's laid on the plane, and the
            // level's background behind the board shows the sky.
            ASSERT_FALSE(plane->MainTexOverride().empty());
            EXPECT_EQ(plane->_plane->texture, "SpecialWeek/xmas/Board");
            auto* game = engine::FindObjectOfType<StateGame>();
            ASSERT_TRUE(game);
            auto* slot = dynamic_cast<GameStateBackgroundDetail*>(game->background.get());
            ASSERT_TRUE(slot && slot->_instantiateBackground);
            const GameStateBackground& shown = *slot->_instantiateBackground;
            ASSERT_TRUE(shown.Image);
            EXPECT_EQ(shown.Image->sprite.path, "SpecialWeek/xmas/Background");
            EXPECT_TRUE(shown.gameObject().activeInHierarchy());
            const auto* canvas = shown.gameObject().GetComponentInParent<engine::ui::Canvas>();
            ASSERT_TRUE(canvas);
            EXPECT_EQ(canvas->renderMode, engine::ui::RenderMode::ScreenSpaceCamera);
            EXPECT_EQ(canvas->worldCamera.get(), runner->GetCameraMain());
        }
    }
}

// The week's first game lays the theme's own tiles on every cell of its board, in triples, and a
// player taking only tiles nothing lies on clears it (at a level with no booster lesson over
// the board).
TEST_F(SpecialWeekInGameSceneTest, TheWeeksGameIsFilledWithTheThemesTilesAndCanBeWon) {
    auto* manager = OpenWeekInGameScene(5);
    ASSERT_TRUE(manager);
    PressPlayOnTheMap(*manager);
    GameManager* runner = GameManager::Existing();
    ASSERT_TRUE(runner);
    StepSeconds(3);
    ASSERT_FALSE(runner->IsSpawning());
    const auto& first = manager->_masterData->_specialWeekMapData.Maps.at(0);
    ASSERT_GT(first.ObjectTripleCount, 0);
    std::map<std::string, std::vector<DragableObject*>> byKind;
    for (const auto& t : runner->DragableObjects()) {
        ASSERT_TRUE(t);
        EXPECT_EQ(t->ObjectData->PackID, "xmas");
        // Every tile shows one of the theme's faces.
        auto* face = t->gameObject().GetComponent<TileFace>();
        ASSERT_TRUE(face);
        EXPECT_EQ(face->facePath.rfind("Sprites/SpecialWeekTiles/xmas_", 0), 0u) << face->facePath;
        byKind[t->ObjectData->ID].push_back(t.get());
    }
    EXPECT_EQ(runner->DragableObjects().size(), static_cast<size_t>(3 * first.ObjectTripleCount));
    EXPECT_GT(byKind.size(), 5u);
    for (const auto& [kind, tiles] : byKind) EXPECT_EQ(tiles.size() % 3, 0u) << kind;

    // Takes a kind the holder can finish from open tiles, else one open tile of the kind most
    // in reach while the holder has room for it.
    std::map<std::string, int> held;
    for (int round = 0; round < 400 && !runner->DragableObjects().empty(); ++round) {
        std::map<std::string, std::vector<DragableObject*>> open;
        for (const auto& t : runner->DragableObjects())
            if (t && !runner->IsHeld(t.get()) && !runner->Holder().IsQueued(t.get()) && Open(*t))
                open[t->ObjectData->ID].push_back(t.get());
        ASSERT_FALSE(open.empty())
            << "no open tile with " << runner->DragableObjects().size() << " left";
        std::string pick;
        for (const auto& [kind, tiles] : open)
            if (held[kind] + static_cast<int>(tiles.size()) >= 3 &&
                (pick.empty() || held[kind] > held[pick]))
                pick = kind;
        int holding = 0;
        for (const auto& [kind, n] : held) holding += n;
        int take = pick.empty() ? 1 : 3 - held[pick];
        if (pick.empty()) {
            ASSERT_LT(holding, 5) << "the holder would fill up";
            for (const auto& [kind, tiles] : open)
                if (pick.empty() || held[kind] + tiles.size() > held[pick] + open[pick].size())
                    pick = kind;
        }
        for (int k = 0; k < take; ++k) Take(*open[pick][static_cast<size_t>(k)]);
        held[pick] = (held[pick] + take) % 3;
        StepSeconds(0.6);
    }
    EXPECT_TRUE(runner->DragableObjects().empty());
    StepSeconds(3);
    EXPECT_EQ(SpecialWeekUserData::Instance()->CurrentProgressLevel, 1);
    // The won level's end screens follow: from the fifth level the piggy bank and the star
    // multiplier.
    auto top = [] {
        const auto& popups = StateManager::I()->ShowingPopups();
        return popups.empty() || !popups.back() ? std::string()
                                                : popups.back()->gameObject().name();
    };
    for (int i = 0; i < 15 && top() != "StarMultiple"; ++i) StepSeconds(1);
    EXPECT_EQ(top(), "StarMultiple");
}

}  // namespace
