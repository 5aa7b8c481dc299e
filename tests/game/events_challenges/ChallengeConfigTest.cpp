/*
 * Checks the challenge records from their JSON text up to the choice of the one in force. Builders
 * make a valid weekly or butterfly record, a test bends one member of it, and Record reads the
 * result into a typed config whose schedule answers, validation or comparison is then examined.
 * The handler tests build several handlers over one event, whose prefs carry a copy of the list
 * from one handler to the next. The order of those constructions matters, since a record counts as
 * new or changed only against the copy stored before it.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/events/challenges/ChallengeConfig.h"
#include "game/events/framework/GameEvent.h"
#include "game/events/framework/GameEventPrefs.h"
#include "support/EngineFixture.h"
#include "support/level/PlainGameEvent.h"

using engine::DateTime;
using QVXGameEvent::ButterflyChallengeEventConfig;
using QVXGameEvent::WeeklyChallengeEventConfig;
namespace WC = QVXGameEvent::WeeklyChallenge;
namespace BC = QVXGameEvent::ButterflyChallenge;

namespace {

using PlainEvent = testing_support::PlainGameEvent;

template <class Config>
Config Record(const nlohmann::json& j) {
    Config c;
    // ASSERT macros return without a value and so cannot stand in a function that returns one.
    // After a failed read the test goes on with whatever was filled in, and the dump shows the
    // JSON that did not read.
    EXPECT_TRUE(c.Read(j)) << j.dump();
    return c;
}

// A weekly loop: seven-day seasons with a one-day pause from the start.
nlohmann::json Weekly(const std::string& start = "2026-12-01", int delay = 1) {
    // One cycle is value plus delay, 7 + 1 = 8 days. The default start gives seasons from 1, 9 and
    // 17 December, with pauses on the 8th, 16th and 24th.
    return {{"enable", true},
            {"startDate", start},
            {"endDate", ""},
            {"loop", {{"type", "day"}, {"value", 7}, {"delay", delay}}},
            {"Objects", {1, 2}},
            {"Checkpoints",
             {{{"name", 1}, {"mission", 5}, {"reward", 50}, {"type", "C"}},
              {{"name", 2}, {"mission", 10}, {"reward", 30}, {"type", "DC"}}}}};
}

nlohmann::json Butterfly() {
    nlohmann::json j = Weekly();
    // The second pack is written as json::array() because an empty brace list would not build a
    // JSON array.
    j["Checkpoints"] = {
        {{"name", 1}, {"mission", 5}, {"rewardsInPack", {{{"amount", 2}, {"type", "H"}}}}},
        {{"name", 2}, {"mission", 8}, {"rewardsInPack", nlohmann::json::array()}}};
    j["NextAppear"] = 4;
    j["StartLevel"] = 20;
    return j;
}

// DC is not among the rewards with a picture, so it passes validation only through the abbreviated
// name in the tuning's doubleCollectInfo.
const QVXGameEvent::RewardSpriteCheck kSprites = [](const std::string& name) {
    return name == "C" || name == "H" || name == "F";
};

WC::ConfigData WeeklyTuning() {
    WC::ConfigData d;
    d.doubleCollectInfo = {"DoubleCollectExpiry", "DC"};
    return d;
}

TEST(ChallengeRecords, ReadTheirOwnMembersAndKeepThemWhenStored) {
    const auto weekly = Record<WeeklyChallengeEventConfig>(Weekly());
    ASSERT_TRUE(weekly.Checkpoints);
    EXPECT_EQ(weekly.Checkpoints->at(1).type, "DC");
    EXPECT_EQ(weekly.Checkpoints->at(0).reward, 50);
    auto butterfly = Record<ButterflyChallengeEventConfig>(Butterfly());
    // The position is not in the JSON built above. Setting it by hand shows that ToJson writes it
    // and Read restores it.
    butterfly.IndexInList(3);
    const auto back = Record<ButterflyChallengeEventConfig>(butterfly.ToJson());
    EXPECT_EQ(back.IndexInList(), 3);
    EXPECT_EQ(back.NextAppear, 4);
    EXPECT_EQ(back.StartLevel, 20);
    EXPECT_EQ(*back.Checkpoints, *butterfly.Checkpoints);
    EXPECT_EQ(*back.Objects, (std::vector<int32_t>{1, 2}));
    // A copy read back from storage must compare as unchanged with its source, otherwise saved
    // progress would be reset although nobody edited the record.
    EXPECT_FALSE(QVXGameEvent::ChallengeConfigValidator<
                 ButterflyChallengeEventConfig>::CheckIfConfigHasMajorChanges(&butterfly, &back));

    nlohmann::json wrongKind = Weekly();
    wrongKind["Checkpoints"][0]["mission"] = "five";
    EXPECT_FALSE(WeeklyChallengeEventConfig().Read(wrongKind));
}

TEST(ChallengeRecords, SeasonQuestionsFollowTheLoop) {
    const auto weekly = Record<WeeklyChallengeEventConfig>(Weekly());
    const DateTime inSeason3(2026, 12, 19, 12, 0, 0);  // seasons start on the 1st, 9th, 17th
    const DateTime inPause3(2026, 12, 24, 12, 0, 0);
    EXPECT_EQ(weekly.GetCurrentSeason(inSeason3), 3);
    EXPECT_TRUE(weekly.IsDuringChallenge(inSeason3));
    EXPECT_FALSE(weekly.IsDuringDelay(inSeason3));
    EXPECT_TRUE(weekly.IsDuringDelay(inPause3));
    EXPECT_EQ(*weekly.GetCurrentSeasonStartDate(inSeason3), DateTime(2026, 12, 17, 0, 0, 0));
    // The season begun on the 17th lasts seven days, up to midnight as the 24th begins. From noon
    // on the 19th that is 12 hours and then four whole days, 108 hours in all.
    EXPECT_EQ(weekly.GetTimeSpanTillEndSeason(inSeason3)->TotalHours(), 4 * 24 + 12);

    nlohmann::json once = Weekly();
    once["loop"] = {{"type", "none"}, {"value", 0}, {"delay", 0}};
    once["endDate"] = "2026-12-10";
    const auto single = Record<WeeklyChallengeEventConfig>(once);
    EXPECT_EQ(single.GetCurrentSeason(inSeason3), 0);
    EXPECT_FALSE(single.IsDuringDelay(DateTime(2026, 12, 5, 0, 0, 0)));
    EXPECT_TRUE(single.IsDuringChallenge(DateTime(2026, 12, 5, 0, 0, 0)));
    // The challenge ends as the end date begins: midnight on the 9th to midnight on the 10th is 24
    // hours.
    EXPECT_EQ(single.GetTimeSpanTillEndSeason(DateTime(2026, 12, 9, 0, 0, 0))->TotalHours(), 24);
    EXPECT_FALSE(single.GetTimeSpanTillEndSeason(inSeason3));
}

// Each case changes one valid record, so a refusal can be put down to that change. The last
// argument, 3, is the number of shipped themes, and theme numbers run from 1 up to and including
// it.
TEST(ChallengeValidation, AcceptsOnlyCompleteRecordsOfShippedThemes) {
    struct Case {
        const char* what;
        std::function<void(nlohmann::json&)> change;
        bool accepted;
    };
    const Case cases[] = {
        {"complete", [](nlohmann::json&) {}, true},
        {"no schedule loop", [](nlohmann::json& j) { j.erase("loop"); }, false},
        {"no checkpoints", [](nlohmann::json& j) { j.erase("Checkpoints"); }, false},
        {"no themes", [](nlohmann::json& j) { j.erase("Objects"); }, false},
        {"more themes than shipped",
         [](nlohmann::json& j) {
             // Each number here is a shipped theme; what is refused is four entries against three
             // themes.
             j["Objects"] = {1, 2, 3, 1};
         },
         false},
        {"theme 0", [](nlohmann::json& j) { j["Objects"] = {0}; }, false},
        {"a theme beyond the shipped ones", [](nlohmann::json& j) { j["Objects"] = {4}; }, false},
        {"the last shipped theme",
         [](nlohmann::json& j) {
             j["Objects"] = {3, 3};
         },
         true},
        {"empty track", [](nlohmann::json& j) { j["Checkpoints"] = nlohmann::json::array(); },
         false},
        {"mission 0", [](nlohmann::json& j) { j["Checkpoints"][0]["mission"] = 0; }, false},
        {"mission 1 reward 0",
         [](nlohmann::json& j) {
             j["Checkpoints"][0]["mission"] = 1;
             j["Checkpoints"][0]["reward"] = 0;
         },
         false},
        {"reward without a picture", [](nlohmann::json& j) { j["Checkpoints"][0]["type"] = "Gem"; },
         false},
        {"the double collect booster needs no picture",
         [](nlohmann::json& j) { j["Checkpoints"][0]["type"] = "DC"; }, true},
    };
    const auto tuning = WeeklyTuning();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        nlohmann::json j = Weekly();
        c.change(j);
        // The read must succeed for the refused cases too. A missing loop or an unknown theme is
        // found by the validator, not by Read.
        const auto record = Record<WeeklyChallengeEventConfig>(j);
        EXPECT_EQ(WC::ConfigValidator::ValidateConfig(&record, kSprites, tuning, 3), c.accepted);
    }
    EXPECT_FALSE(WC::ConfigValidator::ValidateConfig(nullptr, kSprites, tuning, 3));
}

// Each entry of a pack is checked, not just the first: the amount 0 case opens with a good F entry
// and fails on the second. DC passes although kSprites does not know it.
TEST(ChallengeValidation, AButterflyPackNeedsAmountsAndKnownRewards) {
    BC::ConfigData tuning;
    tuning.doubleCollectInfo = {"x", "DC"};
    struct Case {
        const char* what;
        nlohmann::json pack;
        bool accepted;
    };
    const Case cases[] = {
        {"empty pack", nlohmann::json::array(), true},
        {"known rewards", {{{"amount", 1}, {"type", "F"}}, {{"amount", 30}, {"type", "DC"}}}, true},
        {"amount 0", {{{"amount", 1}, {"type", "F"}}, {{"amount", 0}, {"type", "H"}}}, false},
        {"unknown reward", {{{"amount", 1}, {"type", "Gem"}}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        nlohmann::json j = Butterfly();
        j["Checkpoints"][0]["rewardsInPack"] = c.pack;
        const auto record = Record<ButterflyChallengeEventConfig>(j);
        EXPECT_EQ(BC::ConfigValidator::ValidateConfig(&record, kSprites, tuning, 3), c.accepted);
    }
}

// A major change means that saved progress no longer fits the record. The enable flag, start, loop
// and themes count as such, while the end date and the checkpoints may change under running
// progress.
TEST(ChallengeValidation, OnlyScheduleAndThemeChangesResetProgress) {
    struct Case {
        const char* what;
        std::function<void(nlohmann::json&)> change;
        bool major;
    };
    const Case cases[] = {
        {"unchanged", [](nlohmann::json&) {}, false},
        {"end date", [](nlohmann::json& j) { j["endDate"] = "2027-06-01"; }, false},
        {"checkpoints", [](nlohmann::json& j) { j["Checkpoints"][0]["mission"] = 9; }, false},
        {"enable", [](nlohmann::json& j) { j["enable"] = false; }, true},
        {"start a day later", [](nlohmann::json& j) { j["startDate"] = "2026-12-02"; }, true},
        {"valid to invalid", [](nlohmann::json& j) { j["startDate"] = "someday"; }, true},
        {"one theme more",
         [](nlohmann::json& j) {
             j["Objects"] = {1, 2, 3};
         },
         true},
        {"another theme",
         [](nlohmann::json& j) {
             // The count stays at two, so comparing only the sizes of the theme lists would miss
             // this change.
             j["Objects"] = {1, 3};
         },
         true},
        {"pause", [](nlohmann::json& j) { j["loop"]["delay"] = 2; }, true},
        {"season length", [](nlohmann::json& j) { j["loop"]["value"] = 6; }, true},
        {"loop to none", [](nlohmann::json& j) { j["loop"]["type"] = "none"; }, true},
    };
    const auto stored = Record<WeeklyChallengeEventConfig>(Weekly());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        nlohmann::json j = Weekly();
        c.change(j);
        const auto next = Record<WeeklyChallengeEventConfig>(j);
        EXPECT_EQ(WC::ConfigValidator::CheckIfConfigHasMajorChanges(&stored, &next), c.major);
    }
    EXPECT_TRUE(WC::ConfigValidator::CheckIfConfigHasMajorChanges(nullptr, &stored));
}

TEST(ChallengeTuning, InitialValuesAndTheTutorialText) {
    const WC::ConfigData weekly;
    const BC::ConfigData butterfly;
    EXPECT_EQ(weekly.StartLevel(), 11);
    EXPECT_TRUE(weekly.AutoShowForNewInstallOnly());
    EXPECT_FALSE(butterfly.AutoShowForNewInstallOnly());
    EXPECT_FALSE(weekly.WaitHomeAnimationEvenWithoutReward());
    EXPECT_TRUE(butterfly.WaitHomeAnimationEvenWithoutReward());
    EXPECT_EQ(butterfly.StartOfferLevel(), 25);
    WC::ConfigData read;
    // The C++ literal holds a backslash and an n as two characters. GetTutorialText turns that
    // pair into a line break and keeps the lone backslash at the end, where no character follows
    // it.
    read.Read({{"tutorialText", "Collect\\nthem all\\"},
               {"startLevel", 15},
               {"doubleCollectInfo", {{"fullName", "dc_expiry"}, {"abbreviatedName", "DC"}}}});
    EXPECT_EQ(read.GetTutorialText(), "Collect\nthem all\\");
    EXPECT_EQ(read.StartLevel(), 15);
    EXPECT_EQ(read.DoubleCollectInfo().AbbreviatedName(), "DC");
    EXPECT_EQ(WC::ConfigData::GetConfigCacheKey(), "config_cache");
    EXPECT_EQ(BC::ConfigData::GetCountLevelToShowButterflyOfferKey(),
              "count_level_to_show_butterfly_offer");
}

// --- the keeper of the list ---

class ConfigHandlerTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        event = engine::GameObject::Create("weekly")->AddComponent<PlainEvent>();
    }
    // Building a handler also writes: a list with an accepted record is compared with the copy in
    // the event's prefs and then stored there. Two handlers over the same list therefore differ,
    // the first seeing new records and the second unchanged ones.
    WC::ConfigHandler Handler(const std::vector<nlohmann::json>& records) {
        std::vector<WeeklyChallengeEventConfig> list;
        for (const auto& j : records) list.push_back(Record<WeeklyChallengeEventConfig>(j));
        return WC::ConfigHandler(list, tuning, kSprites, 3, event);
    }
    static nlohmann::json Once(const std::string& start, const std::string& end) {
        nlohmann::json j = Weekly(start);
        j["loop"] = {{"type", "none"}, {"value", 0}, {"delay", 0}};
        j["endDate"] = end;
        return j;
    }
    static std::string StartOf(const std::optional<WeeklyChallengeEventConfig>& c) {
        return c ? c->startDate : "none";
    }

    PlainEvent* event = nullptr;
    WC::ConfigData tuning = WeeklyTuning();
    // Noon on 19 December lies in season 3 for starts on the 1st, 2nd and 3rd, whose third seasons
    // begin on the 17th, 18th and 19th.
    const DateTime now{2026, 12, 19, 12, 0, 0};
};

TEST_F(ConfigHandlerTest, TheSavedRecordStaysInForceUntilItChanges) {
    // GetConfigToUse takes whether progress was loaded, its saved position, its saved season and
    // the time. The saved record goes on without a reset when these fit and the handler found no
    // major change.
    const std::vector<nlohmann::json> list = {Weekly()};
    // Seen for the first time: a reset.
    EXPECT_TRUE(Handler(list).GetConfigToUse(true, 0, 3, now).reset);
    // Seen again unchanged: the saved progress of season 3 goes on.
    const auto again = Handler(list).GetConfigToUse(true, 0, 3, now);
    ASSERT_TRUE(again.config);
    EXPECT_FALSE(again.reset);
    EXPECT_EQ(again.savedConfig->IndexInList(), 0);
    // A new season, progress not loaded, or another position: chosen again with a reset.
    EXPECT_TRUE(Handler(list).GetConfigToUse(true, 0, 2, now).reset);
    EXPECT_TRUE(Handler(list).GetConfigToUse(false, 0, 3, now).reset);
    EXPECT_TRUE(Handler(list).GetConfigToUse(true, 1, 3, now).reset);
    // Only the checkpoints change: still no reset.
    nlohmann::json changed = Weekly();
    changed["Checkpoints"][0]["mission"] = 7;
    const auto kept = Handler({changed}).GetConfigToUse(true, 0, 3, now);
    EXPECT_FALSE(kept.reset);
    // Progress is kept but the new track applies: 7 comes from the list just given, not the stored
    // 5.
    EXPECT_EQ(kept.config->Checkpoints->at(0).mission, 7);
    // The start moves by a day: a reset at the next choice.
    EXPECT_TRUE(Handler({Weekly("2026-12-02")}).GetConfigToUse(true, 0, 3, now).reset);
    // The line before stored the moved start, so the same list now compares as unchanged. Saved
    // season 3 fits both times, so the earlier reset came from the start date alone.
    EXPECT_FALSE(Handler({Weekly("2026-12-02")}).GetConfigToUse(true, 0, 3, now).reset);
}

TEST_F(ConfigHandlerTest, TheChoiceAmongRunningPausedAndFutureRecords) {
    struct Case {
        const char* what;
        std::vector<nlohmann::json> list;
        int savedIndex;
        std::string chosenStart;
    };
    // A start on 26 November gives seasons from 26 November, 4 December and 12 December. The third
    // ends as the 19th begins, and its pause lasts until the 20th. The 06:00 start shifts this by
    // six hours and is paused at noon on the 19th as well.
    const Case cases[] = {
        {"two running: the later in the list",
         {Weekly("2026-12-01"), Once("2026-12-18", "2026-12-25")},
         -1,
         "2026-12-18"},
        // Both of these are in the pause after their third season.
        {"the saved one in its pause beats a later paused one",
         {Weekly("2026-11-26"), Weekly("2026-11-26 06:00:00")},
         0,
         "2026-11-26"},
        {"without a saved one the later paused one",
         {Weekly("2026-11-26"), Weekly("2026-11-26 06:00:00")},
         -1,
         "2026-11-26 06:00:00"},
        {"a running one beats the saved one in its pause",
         {Weekly("2026-11-26"), Once("2026-12-18", "2026-12-25")},
         0,
         "2026-12-18"},
        {"two future: the earlier start",
         {Once("2027-01-09", "2027-02-01"), Once("2027-01-05", "2027-02-01")},
         -1,
         "2027-01-05"},
        {"two future, same start: the later in the list",
         {Once("2027-01-05", "2027-02-01"), Once("2027-01-05", "2027-03-01")},
         -1,
         "2027-01-05"},
        {"all ended", {Once("2026-11-01", "2026-11-05")}, -1, "none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Handler(c.list);  // stored copies exist: no record is new
        // The prefs outlive each case, so the line before also replaced the list left by the
        // previous one.
        const auto handler = Handler(c.list);
        const auto choice = handler.GetConfigToUse(c.savedIndex >= 0, c.savedIndex, 3, now);
        EXPECT_EQ(StartOf(choice.config), c.chosenStart);
        EXPECT_TRUE(choice.reset);
    }
    // Both records start on the same day, so the table above cannot tell which was taken. The end
    // date shows that it was the second.
    const auto sameEnd =
        Handler({Once("2027-01-05", "2027-02-01"), Once("2027-01-05", "2027-03-01")})
            .GetConfigToUse(false, -1, 0, now);
    EXPECT_EQ(sameEnd.config->endDate, "2027-03-01");
}

TEST_F(ConfigHandlerTest, ARejectedListFallsBackOnTheCache) {
    nlohmann::json rejected = Weekly();
    rejected["Objects"] = {9};
    {
        const auto handler = Handler({rejected, Weekly("2026-12-02"), Weekly("2026-12-03")});
        EXPECT_EQ(handler.ValidFlags(), (std::vector<bool>{false, true, true}));
        EXPECT_FALSE(handler.LoadConfig(0));
        EXPECT_EQ(handler.LoadConfig(1)->startDate, "2026-12-02");
        ASSERT_TRUE(handler.LoadCache());
        // The refused record is cached with the others. Dropping it would shift the two behind it,
        // and saved progress refers to a record by its position.
        EXPECT_EQ(handler.LoadCache()->size(), 3u);
        // The rejected position is never chosen.
        for (int saved : {-1, 0})
            EXPECT_NE(handler.GetConfigToUse(true, saved, 3, now).config->IndexInList(), 0);
    }
    // An empty list, then a list of only rejected records: the three cached records serve.
    for (const auto& list :
         {std::vector<nlohmann::json>{}, std::vector<nlohmann::json>{rejected}}) {
        // Neither list replaces the cache, so the second round still finds the three records
        // stored by the block above.
        const auto handler = Handler(list);
        ASSERT_EQ(handler.Configs().size(), 3u);
        EXPECT_EQ(handler.ValidFlags(), (std::vector<bool>{false, true, true}));
        EXPECT_EQ(handler.ResetRequiredFlags(), (std::vector<bool>(3, false)));
        EXPECT_EQ(handler.Configs()[2].IndexInList(), 2);
        // Both accepted records are in season 3 at this time, and the later in the list wins.
        EXPECT_EQ(handler.GetConfigToUse(false, -1, 0, now).config->startDate, "2026-12-03");
    }
}

TEST_F(ConfigHandlerTest, NoListAndNoCacheMeansNoRecord) {
    const auto handler = Handler({});
    EXPECT_TRUE(handler.Configs().empty());
    const auto choice = handler.GetConfigToUse(true, 0, 0, now);
    EXPECT_FALSE(choice.config);
    EXPECT_TRUE(choice.reset);
    // This parses as JSON, but enable holds a number where the records use a boolean. One
    // unreadable record leaves LoadCache with nothing.
    GameEventPrefsExtensions::SetString(event->Prefs(), "config_cache", "[{\"enable\": 3}]");
    EXPECT_FALSE(Handler({}).LoadCache());
}

TEST_F(ConfigHandlerTest, SwappedRecordsResetBothPositions) {
    const std::vector<nlohmann::json> list = {Weekly("2026-12-01"),
                                              Once("2026-12-18", "2026-12-25")};
    Handler(list);
    // The comparison goes by position. Both records still exist, but each sits where the other was
    // stored, so neither matches the copy at its place.
    const auto swapped = Handler({list[1], list[0]});
    EXPECT_EQ(swapped.ResetRequiredFlags(), (std::vector<bool>{true, true}));
}

}  // namespace
