#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "game/events/framework/DefaultEventConfig.h"
#include "game/events/framework/GameEventPrefs.h"
#include "game/events/mission_pass/MissionPassEventConfig.h"
#include "game/events/mission_pass/MissionPassUserProgress.h"
#include "sdk/remoteconfig/LocalRemoteConfig.h"
#include "support/EngineFixture.h"

namespace {

constexpr const char* kTrack =
    R"("checkpoints":[{"checkpoint":{"missions":["L,0"],"free":["C,1"],"vip":["H,1"]}}])";

// A season entry's remote text: a schedule (the fixture's clock reads 2027-01-01 09:00).
std::string Entry(const std::string& schedule, int level = 5, const std::string& themes = "[]") {
    return "{" + schedule + ",\"levelRequired\":" + std::to_string(level) +
           ",\"themes\":" + themes + "," + kTrack + "}";
}
const std::string kRunning =
    R"("enable":true,"startDate":"2026-12-01","loop":{"type":"day","value":7,"delay":0})";
const std::string kPaused =
    R"("enable":true,"startDate":"2026-12-31","loop":{"type":"day","value":1,"delay":1})";
const std::string kEnded =
    R"("enable":true,"startDate":"2026-12-01","endDate":"2026-12-31","loop":{"type":"none","value":0,"delay":0})";

class MissionPassSeasonTest : public testing_support::EngineFixture {
protected:
    // Publishes the texts under their keys and fetches them as the framework would.
    std::vector<MissionPassEventConfig> Fetch(
        const std::vector<std::pair<std::string, std::string>>& entries) {
        auto& remote = sdk::LocalRemoteConfig::Shared();
        for (const auto& [k, v] : entries) remote.SetServerValue(k, v);
        bool fetched = false, activated = false;
        remote.Fetch(0, [&](sdk::FetchStatus) { fetched = true; });
        for (int i = 0; i < 30 && !fetched; ++i) Step();
        remote.Activate([&](bool) { activated = true; });
        for (int i = 0; i < 30 && !activated; ++i) Step();
        std::vector<MissionPassEventConfig> out;
        for (const auto& [k, v] : entries) {
            MissionPassEventConfig c;
            c.Read(nlohmann::json::parse(v));
            c.SetKey(k);
            out.push_back(c);
        }
        return out;
    }
    MissionPassEventConfigList List(
        const std::vector<std::pair<std::string, std::string>>& entries) {
        MissionPassEventConfigList list("ClassicMissionPass", Fetch(entries));
        list.UpdateCurrentEvent(data);
        return list;
    }
    void StoreProgress(const std::string& rawData, int season, const std::string& eventKey) {
        MissionPassUserProgress p(rawData, 15);
        p.SetPrefsEventKey(data.PrefsKeyUserProgress);
        p.currentSeason = season;
        p.eventKey = eventKey;
        p.SaveData();
    }
    const std::string& Id() { return GameEventConstant::MISSION_PASS->Id; }
    MissionPassConfigData data;
};

TEST_F(MissionPassSeasonTest, WithoutProgressTheLastRunningEntryIsJoinedAndAPauseOnlyWhenNoneRuns) {
    EXPECT_EQ(List({{"PassA", Entry(kRunning)}, {"PassB", Entry(kRunning)}}).EventToJoin(),
              "PassB");
    EXPECT_EQ(List({{"PassC", Entry(kRunning)}, {"PassD", Entry(kPaused)}}).EventToJoin(), "PassC")
        << "a season in progress goes before a pause nearer the end";
}

TEST_F(MissionPassSeasonTest, APausedEntryIsTakenWhenNothingIsInASeason) {
    const auto list = List({{"PassP", Entry(kPaused)}, {"PassE", Entry(kEnded)}});
    EXPECT_EQ(list.EventToJoin(), "PassP");
    ASSERT_NE(list.GetEventConfig(), nullptr);
    EXPECT_EQ(list.GetEventConfig()->remoteConfigKey, "PassP");
}

TEST_F(MissionPassSeasonTest, AStoredRecordKeepsItsOwnEventEvenWhenEnded) {
    Fetch({});
    StoreProgress("other track", 1, "PassE");
    EXPECT_EQ(List({{"PassE", Entry(kEnded)}, {"PassR", Entry(kRunning)}}).EventToJoin(), "PassE");
    StoreProgress("other track", 1, "Gone");
    EXPECT_EQ(List({{"PassR", Entry(kRunning)}}).EventToJoin(), "") << "no other entry is chosen";
}

TEST_F(MissionPassSeasonTest, ARecordOfTheRunningSeasonJoinsItsEntry) {
    const std::string text = Entry(kRunning);
    StoreProgress(text, 5, "PassR");  // 2026-12-01 + 31 days: the fifth week
    const auto list = List({{"PassR", text}});
    EXPECT_EQ(list.EventToJoin(), "PassR");
    EXPECT_FALSE(list.AbleToUpdateConfig(data));
}

TEST_F(MissionPassSeasonTest, TheCacheKeepsValidEntriesOnlyAndEntriesNoLongerSent) {
    auto list = List({{"PassA", Entry(kRunning)}, {"Bad", Entry(kRunning, 0)}});
    EXPECT_EQ(list.GetPrefsKey(), "ClassicMissionPassmission_pass_game_event_configs");
    ASSERT_EQ(list.missionPassEventConfigs.size(), 1u) << "levelRequired 0 is never cached";
    auto again = List({{"PassB", Entry(kRunning, 7)}});
    ASSERT_EQ(again.missionPassEventConfigs.size(), 2u);
    EXPECT_EQ(again.missionPassEventConfigs[0].remoteConfigKey, "PassA");
    EXPECT_EQ(again.missionPassEventConfigs[1].levelRequired, 7);
    // An entry sent again replaces its cached copy in place; a broken one leaves it.
    auto third = List({{"PassA", Entry(kRunning, 9)}, {"PassB", "{\"enable\":true}"}});
    ASSERT_EQ(third.missionPassEventConfigs.size(), 2u);
    EXPECT_EQ(third.missionPassEventConfigs[0].levelRequired, 9);
    EXPECT_EQ(third.missionPassEventConfigs[1].levelRequired, 7);
    // The cache is the stored text, entries in order without their remote key field.
    const std::string stored = GameEventPrefsManager::Prefs_GetString(Id(), third.GetPrefsKey());
    EXPECT_NE(stored.find("\"remoteConfigKey\":\"PassA\""), std::string::npos);
    EXPECT_EQ(stored.find("\"_key\""), std::string::npos);
    EXPECT_LT(stored.find("\"SUPPORTED_FORMATS\""), stored.find("\"themes\""));
}

TEST_F(MissionPassSeasonTest, ThemesFollowTheSeasonsInTurn) {
    const std::string daily =
        R"("enable":true,"startDate":"2027-01-01","loop":{"type":"day","value":1,"delay":0})";
    auto config = Fetch({{"PassT", Entry(daily, 5, "[3,5]")}})[0];
    for (int s : {1, 2, 3}) {
        SetNow(engine::DateTime(2027, 1, s, 9, 0, 0, engine::DateTimeKind::Utc));
        EXPECT_EQ(config.GetThemeIndex(), s == 2 ? 5 : 3) << s;
    }
    SetNow(engine::DateTime(2026, 12, 30, 9, 0, 0, engine::DateTimeKind::Utc));
    EXPECT_EQ(config.GetThemeIndex(), 0);
    config.themes.clear();
    SetNow(engine::DateTime(2027, 1, 2, 9, 0, 0, engine::DateTimeKind::Utc));
    EXPECT_EQ(config.GetThemeIndex(), 0);
}

TEST_F(MissionPassSeasonTest, AnOldFormatRecordIsDeletedByTheChoiceOnly) {
    auto list = List({{"PassA", Entry(kRunning)}});
    GameEventPrefsManager::Prefs_SetString(Id(), data.PrefsKeyUserProgress,
                                           "{\"condition_to_unlock\":1}");
    list.AbleToUpdateConfig(data);
    EXPECT_TRUE(GameEventPrefsManager::Prefs_HasKey(Id(), data.PrefsKeyUserProgress));
    list.UpdateCurrentEvent(data);
    EXPECT_FALSE(GameEventPrefsManager::Prefs_HasKey(Id(), data.PrefsKeyUserProgress));
    EXPECT_EQ(list.EventToJoin(), "PassA");
}

}  // namespace
