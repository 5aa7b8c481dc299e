#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "game/analytics/TrackingManager.h"
#include "game/merge/shell/BoardObjectPresence.h"
#include "game/merge/shell/UserActivityTracker.h"
#include "sdk/analytics/AnalyticsJournal.h"
#include "support/AnalyticsRecords.h"
#include "support/EngineFixture.h"

using MergeGame::UserActivityTracker;
using nlohmann::json;

namespace {

struct Sent {
    std::string name;
    json params;
    bool operator==(const Sent&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Sent& s) {
    return os << s.name << " " << s.params.dump();
}

class ActivityTrackerTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        TrackingManager::instance();
        Step(3);  // the analytics back ends start
        tracker = engine::GameObject::Create("Tracker")->AddComponent<UserActivityTracker>();
        tracker->_userCoin = coin;
        tracker->_userGreenHeart = hearts;
        tracker->_onRequestedChangeGem = gem;
        tracker->_onStartTutorial = tutorialStart;
        tracker->_onCompleteTutorial = tutorialDone;
        tracker->_onMergedObjectSpawned = merged;
        // Subscribed on enable; the component was enabled before its events were set.
        tracker->SetEnabled(false);
        tracker->SetEnabled(true);
        coin->SetValue(1000);
        hearts->SetValue(100);
        sdk::AnalyticsJournal::Clear();
    }
    // The merge events that reached the general back end, without the attribution id the
    // tracking manager adds to every event.
    static std::vector<Sent> Sent_() {
        std::vector<Sent> out;
        for (const auto& r : sdk::AnalyticsJournal::RecordsOf("general")) {
            json p = testing_support::ParamsJson(r.params);
            p.erase("appsflyer_id");
            out.push_back({r.name, p});
        }
        return out;
    }
    static std::shared_ptr<MergeGame::Board::BoardObjectPresence> Presence(std::string branch,
                                                                           int level) {
        auto p = std::make_shared<MergeGame::Board::BoardObjectPresence>();
        p->branchName = std::move(branch);
        p->level = level;
        return p;
    }
    UserActivityTracker* tracker = nullptr;
    std::shared_ptr<SoSystem::IntegerVariable> coin = std::make_shared<SoSystem::IntegerVariable>();
    std::shared_ptr<SoSystem::IntegerVariable> hearts =
        std::make_shared<SoSystem::IntegerVariable>();
    std::shared_ptr<SoSystem::GameEvent> gem = std::make_shared<SoSystem::GameEvent>();
    std::shared_ptr<SoSystem::GameEvent> tutorialStart = std::make_shared<SoSystem::GameEvent>();
    std::shared_ptr<SoSystem::GameEvent> tutorialDone = std::make_shared<SoSystem::GameEvent>();
    std::shared_ptr<SoSystem::GameEvent> merged = std::make_shared<SoSystem::GameEvent>();
};

TEST_F(ActivityTrackerTest, AVisitReportsItsWholeSecondsAndTheHeartsSpent) {
    tracker->TrackOpenVeradEvezu();
    hearts->Increase(-3);
    hearts->Increase(100);  // received, not spent
    hearts->Increase(-2);
    SetNow(engine::DateTime::UtcNow().AddMilliseconds(59900));
    tracker->TrackEndVeradEvezu("back_button");
    hearts->Increase(-7);                  // after the visit: not counted anywhere
    tracker->TrackEndVeradEvezu("again");  // no visit: nothing
    EXPECT_EQ(Sent_(),
              (std::vector<Sent>{
                  {"bloom_start", json::object()},
                  {"bloom_end", {{"time_stay", 59}, {"energy", 5}, {"reason", "back_button"}}},
              }));
}

TEST_F(ActivityTrackerTest, EventsSendWhatTheirArgumentsSay) {
    using Args = SoSystem::EventArgs;
    gem->Raise(Args{int32_t{20}, std::string("breed")});
    gem->Raise(Args{int32_t{-20}, std::string("breed")});
    gem->Raise(Args{int32_t{-5}});  // too few arguments
    tutorialStart->Raise(Args{std::string("merge")});
    tutorialStart->Raise(Args{});
    tutorialDone->Raise(Args{std::string("ignore")});
    tutorialDone->Raise(Args{std::string("merge")});
    merged->Raise(Args{Presence("Rose", 7)});
    merged->Raise(Args{Presence("Rose", 8)});
    EXPECT_EQ(Sent_(), (std::vector<Sent>{
                           {"bloom_gem_use", {{"placement", "breed"}, {"amount", 20}}},
                           {"bloom_mission", json::object()},
                           {"bloom_tutorial_start", {{"placement", "merge"}}},
                           {"bloom_tutorial_complete", {{"placement", "merge"}}},
                           {"bloom_flower", {{"flower", "Rose"}}},
                       }));
    // Unsubscribed while disabled.
    sdk::AnalyticsJournal::Clear();
    tracker->SetEnabled(false);
    gem->Raise(Args{int32_t{-20}, std::string("breed")});
    EXPECT_TRUE(Sent_().empty());
}

TEST_F(ActivityTrackerTest, AClaimReportsTheCoinsItBroughtOneFrameLater) {
    // Functions, not member-function pointers: g++ 12 with -fsanitize=vptr miscompiles
    // `(tracker->*pointer)()` on a fixture member (the object pointer is read uninitialized).
    struct Case {
        std::function<void(UserActivityTracker&)> claim;
        const char* item;
    };
    const Case cases[] = {
        {[](UserActivityTracker& t) { t.TrackClaimMission(); }, "bloom_mission"},
        {[](UserActivityTracker& t) { t.TrackClaimGrandMission(); }, "bloom_prize"},
    };
    for (const Case& c : cases) {
        sdk::AnalyticsJournal::Clear();
        c.claim(*tracker);
        coin->Increase(150);  // the reward lands in the same frame
        EXPECT_TRUE(Sent_().empty()) << c.item;
        Step(2);
        EXPECT_EQ(Sent_(), (std::vector<Sent>{
                               {"resource_change",
                                {{"flowType", "source"},
                                 {"itemType", "claim"},
                                 {"itemID", c.item},
                                 {"currency", "coin"},
                                 {"amount", 150}}},
                               {c.item, json::object()},
                           }))
            << c.item;
    }
}

}  // namespace
