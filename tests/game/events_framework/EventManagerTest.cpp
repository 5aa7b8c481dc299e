#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/core/firebase/FirebaseRemoteConfigMgr.h"
#include "game/events/framework/GameEventManager.h"
#include "sdk/remoteconfig/LocalRemoteConfig.h"
#include "support/EngineFixture.h"

namespace {

// An event that writes down every hook it receives.
class RecordingEvent : public QVXGameEvent::GameEvent {
public:
    const GameEventInfo* info = GameEventConstant::WEEKLY_CHALLENGE;
    std::vector<std::string>* journal = nullptr;
    std::vector<std::string> recordKeys;
    int rewardsOnButton = 0;  // home reward animations still to play
    std::string ownItem;
    engine::Sprite itemSprite{"gem", "Items/gem", 8, 8};
    int ownItemCount = 0;
    std::optional<std::string> data;

    const GameEventInfo& GameEventType() const override { return *info; }
    void FetchConfig() override {
        Note("FetchConfig");
        recordKeys.clear();
        for (const auto& r : GameEventExtensions::FetchEvents<DefaultEventConfig>(this, info->Id))
            recordKeys.push_back(r.Key());
    }
    void SetData(const std::string& d) override { Note("SetData(" + d + ")"); }
    std::optional<std::string> GetData() override { return data; }
    void EnterHome(int32_t count) override { Note("EnterHome(" + std::to_string(count) + ")"); }
    void RefreshInHomeButton() override { Note("RefreshInHomeButton"); }
    bool IsEnableInHomeUI() override { return true; }
    bool CheckAutoShow(int32_t) override { return false; }
    bool CheckRewardsOnButtonAtHome() override {
        Note("CheckRewards");
        return rewardsOnButton > 0;
    }
    const engine::Sprite* GetInternalItemSprite(const std::string& id) override {
        return !ownItem.empty() && id == ownItem ? &itemSprite : nullptr;
    }
    void IncreaseInternalItem(const std::string& id, int32_t amount) override {
        if (id == ownItem) ownItemCount += amount;
    }
    void PlayGame() override { Note("PlayGame"); }
    void CompleteLevel(nlohmann::json*) override { Note("CompleteLevel"); }
    void LevelFail() override { Note("LevelFail"); }
    void SaveCurrentGame() override { Note("SaveCurrentGame"); }
    void RestorePreviousGame() override { Note("RestorePreviousGame"); }
    void OnMessage(const std::string& handler, nlohmann::json& dictionary) override {
        Note(handler);
        dictionary["seen"] = info->Id;
    }
    void FinishHomeRewards() {
        --rewardsOnButton;
        GameEventExtensions::CompletedShowRewardsOnButtonAtHome(this);
    }

private:
    void Note(const std::string& what) {
        if (journal) journal->push_back(info->Id + ":" + what);
    }
};

class RecordingHost : public IGameEventManager {
public:
    std::vector<std::string> tracked;
    std::vector<std::pair<GameEventRewards, QVXGameEvent::GameEvent*>> granted;
    int32_t GetCurrentLevel() override { return 42; }
    void TrackEvent(const std::string& name, const nlohmann::json* p) override {
        tracked.push_back(name + (p ? p->dump() : ""));
    }
    void OnGetRewards(const GameEventRewards& r, QVXGameEvent::GameEvent* from) override {
        granted.emplace_back(r, from);
    }
    void SetEnableBannerAds(bool) override {}
    void ShowLoadingPanel(const std::string&) override {}
    void HideLoadingPanel() override {}
};

const char* kList =
    R"({"events":[{"key":"WC_A","type":"collectobject"},{"key":"MP_A","type":"missionpass"},)"
    R"({"key":"","type":"collectobject"},{"key":"WC_B","type":"collectobject"}]})";
const char* kRecord =
    R"({"enable":true,"startDate":"2027-01-01","loop":{"type":"day","value":7,"delay":0}})";

class EventManager : public testing_support::EngineFixture {
protected:
    sdk::LocalRemoteConfig& remote() { return sdk::LocalRemoteConfig::Shared(); }
    // Puts texts on the server and makes them the active values.
    void Publish(const std::vector<std::pair<std::string, std::string>>& values) {
        for (const auto& [k, v] : values) remote().SetServerValue(k, v);
        bool fetched = false, activated = false;
        remote().Fetch(0, [&](sdk::FetchStatus) { fetched = true; });
        for (int i = 0; i < 30 && !fetched; ++i) Step();
        remote().Activate([&](bool) { activated = true; });
        for (int i = 0; i < 30 && !activated; ++i) Step();
        ASSERT_TRUE(fetched && activated);
    }
    GameEventManager* MakeManager() {
        return engine::GameObject::Create("Hub")->AddComponent<GameEventManager>();
    }
    RecordingEvent* AddEvent(GameEventManager* m, const GameEventInfo* info) {
        auto* e = engine::GameObject::Create(info->Name)->AddComponent<RecordingEvent>();
        e->info = info;
        e->journal = &journal;
        m->AddEvent(e);
        return e;
    }
    std::vector<std::string> journal;
};

TEST_F(EventManager, HooksReachNoEventBeforeTheFirstListAndEveryEventInOrderAfter) {
    GameEventManager* m = MakeManager();
    AddEvent(m, GameEventConstant::WEEKLY_CHALLENGE);
    AddEvent(m, GameEventConstant::MISSION_PASS);
    m->OnEnterHome(2);
    m->OnEnterHome(3);
    m->OnPlayGame();
    m->OnCompleteLevel();
    m->OnLevelFail();
    m->OnSaveCurrentGame();
    EXPECT_EQ(journal,
              (std::vector<std::string>{
                  "collectobject:RefreshInHomeButton", "missionpass:RefreshInHomeButton",
                  "collectobject:RefreshInHomeButton", "missionpass:RefreshInHomeButton"}));
    journal.clear();

    Publish({{"GameEvent", kList}});
    ASSERT_TRUE(GameEventManager::FetchConfig());
    // The latest remembered visit is replayed once, after every event read its records.
    EXPECT_EQ(journal,
              (std::vector<std::string>{"collectobject:FetchConfig", "missionpass:FetchConfig",
                                        "collectobject:EnterHome(3)", "missionpass:EnterHome(3)"}));
    journal.clear();
    ASSERT_TRUE(GameEventManager::FetchConfig());
    EXPECT_EQ(journal,
              (std::vector<std::string>{"collectobject:FetchConfig", "missionpass:FetchConfig"}));
    journal.clear();

    m->OnPlayGame();
    m->OnCompleteLevel();
    m->OnLevelFail();
    m->OnSaveCurrentGame();
    m->OnRestorePreviousGame();
    m->OnRestorePreviousGame();  // the second ask of one restore is dropped
    EXPECT_EQ(journal,
              (std::vector<std::string>{
                  "collectobject:PlayGame", "missionpass:PlayGame", "collectobject:CompleteLevel",
                  "missionpass:CompleteLevel", "collectobject:LevelFail", "missionpass:LevelFail",
                  "collectobject:SaveCurrentGame", "missionpass:SaveCurrentGame",
                  "collectobject:RestorePreviousGame", "missionpass:RestorePreviousGame"}));
}

TEST_F(EventManager, EventsReadTheirOwnRecordsInListOrder) {
    GameEventManager* m = MakeManager();
    RecordingEvent* wc = AddEvent(m, GameEventConstant::WEEKLY_CHALLENGE);
    RecordingEvent* mp = AddEvent(m, GameEventConstant::MISSION_PASS);
    EXPECT_TRUE(GameEventExtensions::FetchEvents<DefaultEventConfig>(wc, "").empty());
    Publish({{"GameEvent", kList}, {"WC_A", kRecord}, {"WC_B", kRecord}, {"MP_A", "{not json"}});
    ASSERT_TRUE(GameEventManager::FetchConfig());
    EXPECT_EQ(wc->recordKeys, (std::vector<std::string>{"WC_A", "WC_B"}));
    EXPECT_TRUE(mp->recordKeys.empty());
    EXPECT_EQ(GameEventExtensions::FetchEvents<DefaultEventConfig>(wc, "").size(), 2u);
}

TEST_F(EventManager, AnInvalidListIsLoggedAndKeepsThePreviousOne) {
    GameEventManager* m = MakeManager();
    AddEvent(m, GameEventConstant::WEEKLY_CHALLENGE);
    Publish({{"GameEvent", kList}});
    ASSERT_TRUE(GameEventManager::FetchConfig());
    ASSERT_TRUE(m->Config());
    EXPECT_EQ(GameEventManager::GetCachedConfig(), kList);  // a read list is cached
    journal.clear();
    for (const char* bad : {"{\"events\":[", "events: none"}) {
        SCOPED_TRACE(bad);
        ClearLog();
        Publish({{"GameEvent", bad}});
        EXPECT_FALSE(GameEventManager::FetchConfig());
        EXPECT_TRUE(Logged(
            "GameEventManager.FetchConfig: the event list is not valid JSON, the previous list stays"));
        ASSERT_TRUE(m->Config());
        EXPECT_EQ(m->Config()->events.size(), 4u);
        EXPECT_TRUE(journal.empty());  // no event re-reads its records
        EXPECT_EQ(GameEventManager::GetCachedConfig(), kList);
    }
    Publish({{"GameEvent", ""}});
    EXPECT_TRUE(GameEventManager::FetchConfig());
    EXPECT_EQ(m->Config()->events.size(), 4u);
}

// The remote configuration's fetch ends while the loader runs, before the game scene's hub
// exists: the hub reads the list when it is created.
TEST_F(EventManager, AFetchBeforeTheManagerExistsRunsAtItsCreation) {
    remote().SetServerValue("GameEvent", kList);
    engine::GameObject::Create("RemoteConfig")->AddComponent<FirebaseRemoteConfigMgr>();
    for (int i = 0; i < 240 && !FirebaseRemoteConfigMgr::isFinish; ++i) Step();
    ASSERT_TRUE(FirebaseRemoteConfigMgr::isFinish);
    EXPECT_TRUE(Logged("GameEventManager.FetchConfig was called but GameEventManager is null"));
    GameEventManager* m = MakeManager();
    ASSERT_TRUE(m->Config());
    EXPECT_EQ(m->Config()->events.size(), 4u);
    EXPECT_TRUE(Logged("GameEventManager.FetchConfig() 4"));
}

TEST_F(EventManager, HomeRewardsPlayOneEventAtATimeThenTheActionOnce) {
    GameEventManager* m = MakeManager();
    RecordingEvent* a = AddEvent(m, GameEventConstant::WEEKLY_CHALLENGE);
    RecordingEvent* b = AddEvent(m, GameEventConstant::MISSION_PASS);
    int ran = 0;
    m->CheckRewardsOnButtonAtHome([&] { ++ran; });
    EXPECT_EQ(ran, 1);

    a->rewardsOnButton = 1;
    b->rewardsOnButton = 1;
    m->CheckRewardsOnButtonAtHome([&] { ++ran; });
    EXPECT_EQ(ran, 1);
    b->FinishHomeRewards();  // not the awaited event: ignored
    b->rewardsOnButton = 1;
    EXPECT_EQ(ran, 1);
    a->FinishHomeRewards();
    EXPECT_EQ(ran, 1);  // now b plays
    b->FinishHomeRewards();
    EXPECT_EQ(ran, 2);
    b->FinishHomeRewards();  // nothing left to complete
    EXPECT_EQ(ran, 2);
}

TEST_F(EventManager, RewardsGoToTheOwningEventAndToTheHostWithOneClaim) {
    GameEventManager* m = MakeManager();
    RecordingEvent* wc = AddEvent(m, GameEventConstant::WEEKLY_CHALLENGE);
    RecordingEvent* mp = AddEvent(m, GameEventConstant::MISSION_PASS);
    mp->ownItem = "MPKey";

    GameEventExtensions::OnGetRewards(wc, {{"C", 50}, {"MPKey", 2}});  // without a host: items only
    EXPECT_EQ(mp->ownItemCount, 2);

    auto host = std::make_shared<RecordingHost>();
    GameEventManager::SetDelegate(host);
    wc->ownItem = "Later";  // found even though an earlier lookup of the id failed
    GameEventExtensions::OnGetRewards(mp, {{"Later", 1}});
    EXPECT_EQ(wc->ownItemCount, 1);
    GameEventExtensions::OnGetRewards(wc, {{"C", 50}, {"MPKey", 3}, {"H", 1}});
    GameEventExtensions::OnGetRewards({{"C", 5}});
    EXPECT_EQ(mp->ownItemCount, 5);
    EXPECT_EQ(host->tracked, (std::vector<std::string>{R"(ges_claim{"type":"missionpass"})",
                                                       R"(ges_claim{"type":"collectobject"})",
                                                       R"(ges_claim{"type":"unknown"})"}));
    ASSERT_EQ(host->granted.size(), 3u);
    EXPECT_EQ(host->granted[1].first, (GameEventRewards{{"C", 50}, {"MPKey", 3}, {"H", 1}}));
    EXPECT_EQ(host->granted[1].second, wc);
    EXPECT_EQ(host->granted[2].second, nullptr);
    EXPECT_EQ(GameEventExtensions::GetCurrentLevel(wc), 42);
}

TEST_F(EventManager, LookupsAndMessagesFindEventsById) {
    GameEventManager* m = MakeManager();
    RecordingEvent* wc = AddEvent(m, GameEventConstant::WEEKLY_CHALLENGE);
    RecordingEvent* mp = AddEvent(m, GameEventConstant::MISSION_PASS);
    mp->data = "mp-data";
    EXPECT_EQ(m->GetGameEvent(GameEventConstant::WEEKLY_CHALLENGE), wc);
    EXPECT_EQ(m->GetGameEvent(GameEventConstant::TOURNAMENT), nullptr);
    EXPECT_EQ(m->GetGameEvents({GameEventConstant::TOURNAMENT, GameEventConstant::MISSION_PASS,
                                GameEventConstant::WEEKLY_CHALLENGE}),
              (std::vector<QVXGameEvent::GameEvent*>{mp, wc}));

    nlohmann::json dict = nlohmann::json::object();
    m->SendMessage(GameEventFunction::WeeklyChallenge::OnMatch, dict);
    m->SendMessage(nullptr, "OnMatch", dict);
    m->SendMessage(GameEventFunction::ButterflyChallenge::GetLevelData, dict);
    EXPECT_EQ(journal, (std::vector<std::string>{"collectobject:OnMatch"}));
    EXPECT_EQ(dict.value("seen", ""), "collectobject");

    journal.clear();
    EXPECT_EQ(m->GetAllGameEventData(),
              (std::vector<std::pair<std::string, std::string>>{{"missionpass", "mp-data"}}));
    m->SetAllGameEventData({{"missionpass", "restored"}, {"collectobject", 3}});
    m->DeteteAllGameEventData();
    EXPECT_EQ(journal,
              (std::vector<std::string>{"missionpass:SetData(restored)", "collectobject:SetData()",
                                        "missionpass:SetData()"}));

    engine::GameObject::DestroyImmediate(&wc->gameObject());
    EXPECT_EQ(m->GetGameEvent(GameEventConstant::WEEKLY_CHALLENGE), nullptr);
}

TEST_F(EventManager, RewardIconCasesByCount) {
    GameEventClaimingRewardPosition table;
    table.IsEnable = true;
    table.Cases = {{{{0, 0}}}, {{{-1, 0}, {1, 0}}}};
    struct Case {
        int count;
        size_t positions;
    } cases[] = {{0, 0}, {-1, 0}, {1, 1}, {2, 2}, {5, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        EXPECT_EQ(table.GetCases(c.count).size(), c.positions);
    }
    table.IsEnable = false;
    EXPECT_TRUE(table.GetCases(1).empty());
}

}  // namespace
