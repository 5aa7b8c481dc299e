#include <gtest/gtest.h>

#include <functional>

#include "PassFixture.h"
#include "engine/core/Find.h"
#include "game/core/data/GameData.h"
#include "game/events/framework/ui/GameEventPopupManager.h"
#include "game/events/mission_pass/MissionPassGameEventDataManager.h"
#include "game/events/mission_pass/ui/MissionPassBonusBank.h"
#include "game/events/mission_pass/ui/MissionPassPopup.h"
#include "game/events/mission_pass/ui/MissionPassTrack.h"
#include "game/shop/Yorp_MP_TrackClaim.h"
#include "sdk/analytics/AnalyticsJournal.h"

namespace {
using namespace pass_test;

TEST(PassClaimTrackingId, KeySeasonStartAndSeason) {
    DefaultEventConfig schedule;
    ASSERT_TRUE(schedule.Read(nlohmann::json::parse(
        R"({"enable":true,"startDate":"2026-02-22","loop":{"type":"day","value":5,"delay":2}})")));
    schedule.SetKey("K");
    MissionPassUserProgress second;
    second.currentSeason = 2;
    struct Case {
        const char* name;
        const DefaultEventConfig* schedule;
        const MissionPassUserProgress* progress;
        const char* id;
    };
    const Case cases[] = {
        {"second season", &schedule, &second, "K_20260301_2"},
        {"no progress: the first season's start, no number", &schedule, nullptr, "K_20260222_"},
        {"no schedule", nullptr, &second, "__2"},
        {"nothing", nullptr, nullptr, "__"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(MissionPassClaimTracking::EventId(c.schedule, c.progress), c.id);
    }
}

class PassClaimTrackingTest : public MissionPassEventTest {
protected:
    MissionPassPopup* Open() {
        Build(Entry(kRunning));
        GameEventPopupManager::Create(nullptr, 40);
        EnterHome();
        pass->Show();
        Step(2);
        return engine::FindObjectOfType<MissionPassPopup>();
    }
    std::vector<sdk::AnalyticsRecord> Claims() {
        Step(2);
        std::vector<sdk::AnalyticsRecord> out;
        for (const auto& r : sdk::AnalyticsJournal::RecordsOf("general"))
            if (r.name == "MissionPass_claim") out.push_back(r);
        return out;
    }
    static std::string Param(const sdk::AnalyticsRecord& r, const std::string& key) {
        auto it = r.params.find(key);
        if (it == r.params.end()) return "<none>";
        if (auto* s = std::get_if<std::string>(&it->second)) return *s;
        if (auto* i = std::get_if<int64_t>(&it->second)) return std::to_string(*i);
        return "<other>";
    }
};

// Each claim of the open pass goes out once, from the view that was claimed.
TEST_F(PassClaimTrackingTest, CheckpointAndBankClaimsSendTheGamesClaimEvent) {
    MissionPassPopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    ASSERT_GE(popup->missionPassCheckPointMonos.size(), 3u);
    ASSERT_NE(Record(), nullptr);
    const std::string id =
        MissionPassClaimTracking::EventId(MissionPassGameEventDataManager::EventConfig(), Record());
    EXPECT_EQ(id.rfind("MP_A_2026", 0), 0u) << id;

    struct Case {
        const char* name;
        std::function<void()> claim;
        const char* checkpoint;
        const char* mission;
        const char* type;
    };
    MissionPassCheckPointMono* row2 = popup->missionPassCheckPointMonos[2].get();
    MissionPassBonusBank* bank = popup->missionPassBonusBank.get();
    ASSERT_TRUE(row2 && bank);
    const Case cases[] = {
        {"free side", [&] { row2->GetRewardFree()->OnClaimCheckPoint.Invoke(2); }, "2", "2",
         "common"},
        {"VIP side", [&] { row2->_rewardVIP->OnClaimCheckPoint.Invoke(2); }, "2", "2", "vip"},
        {"bonus bank", [&] { bank->OnClaimBonusBank.Invoke(); }, "-1", "15", "vip"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const size_t before = Claims().size();
        c.claim();
        const auto after = Claims();
        ASSERT_EQ(after.size(), before + 1);
        const sdk::AnalyticsRecord& r = after.back();
        EXPECT_EQ(Param(r, "id"), id);
        EXPECT_EQ(Param(r, "name"), "MP_A");
        EXPECT_EQ(Param(r, "checkpoint"), c.checkpoint);
        EXPECT_EQ(Param(r, "mission"), c.mission);
        EXPECT_EQ(Param(r, "type"), c.type);
        EXPECT_EQ(Param(r, "level"), std::to_string(GameData::GetCurrentLevel() + 1));
    }
    // A checkpoint the track does not have sends nothing.
    const size_t before = Claims().size();
    row2->GetRewardFree()->OnClaimCheckPoint.Invoke(9);
    EXPECT_EQ(Claims().size(), before);
}

}  // namespace
