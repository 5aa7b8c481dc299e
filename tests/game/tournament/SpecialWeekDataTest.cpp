// The special week's data side: the remote value's validation and fields, the open window and
// the levels unlocked by day, the progress record's arithmetic and chest mask, and the built-in
// theme data.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "engine/core/DateTime.h"
#include "game/events/tournament/SpecialWeekMasterData.h"
#include "game/events/tournament/SpecialWeekTypeExtensions.h"
#include "game/events/tournament/SpecialWeekUserData.h"
#include "game/level/content/MahjongMapCreator.h"
#include "support/EngineFixture.h"

using engine::DateTime;
using engine::DateTimeKind;

namespace {

// 1 January 2027, 09:00 (the fixture's clock; local time is UTC).
const DateTime kDay0(2027, 1, 1, 0, 0, 0, DateTimeKind::Utc);

std::string Remote(const std::string& week, const std::string& start,
                   const std::string& extra = "") {
    return R"({"special_week":")" + week + R"(","start_date":")" + start + "\"" + extra + "}";
}

class SpecialWeekDataTest : public testing_support::EngineFixture {
protected:
    void TearDown() override {
        unsetenv("TESSERA_SPECIAL_WEEK_TYPES");
        EngineFixture::TearDown();
    }
    void Accept(const char* types) { setenv("TESSERA_SPECIAL_WEEK_TYPES", types, 1); }
    void At(int day, int hour, int minute = 0, int second = 0) {
        SetNow(DateTime(kDay0.Ticks() + day * engine::TimeSpan::TicksPerDay +
                            engine::TimeSpan(hour, minute, second).ticks,
                        DateTimeKind::Utc));
    }
};

TEST_F(SpecialWeekDataTest, RemoteValueIsRefusedAtTheFirstFailingStep) {
    struct Case {
        const char* types;  // accepted themes; null: the shipped, empty list
        std::string text;
        const char* warning;  // the step's own warning; null: none
        bool accepted;
    };
    const Case cases[] = {
        {nullptr, Remote("xmas", "12/20/2026"),
         "SpecialWeekType xmas is not Available In ThisVersion", false},
        {"xmas", "", nullptr, false},
        {"xmas", "[1, 2]", nullptr, false},
        {"xmas", Remote("xmas", "2027-01-01"), nullptr, false},
        {"xmas", Remote("xmas", "1/2/2027"), "QuickCheckMasterData is coming soon", false},
        {"xmas", Remote("", "1/1/2027"), "SpecialWeek is null or empty", false},
        {"xmas", Remote("snow", "1/1/2027"), "SpecialWeek is SpecialWeekType.Unknow", false},
        {"xmas", Remote("halloween", "1/1/2027"), "halloween is not Available", false},
        {"xmas, valentine", Remote("XMas", "1/1/2027"), nullptr, true},
        {"xmas", Remote("xmas", "12/25/2026"), nullptr, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        if (c.types)
            Accept(c.types);
        else
            unsetenv("TESSERA_SPECIAL_WEEK_TYPES");
        ClearLog();
        const auto result = SpecialWeekMasterData::QuickCheckMasterData(c.text);
        EXPECT_EQ(result.has_value(), c.accepted);
        if (c.warning) {
            EXPECT_TRUE(Logged(c.warning));
        }
        if (!c.accepted) {
            EXPECT_TRUE(Logged("QuickCheckMasterData initialized fail"));
            EXPECT_FALSE(SpecialWeekMasterData(c.text).IsInitialized);
        }
    }
    Accept("xmas");
    const auto accepted = SpecialWeekMasterData::QuickCheckMasterData(Remote("XMas", "1/1/2027"));
    ASSERT_TRUE(accepted);
    EXPECT_EQ(accepted->first, "XMas");  // as received
    EXPECT_EQ(accepted->second, kDay0);
}

TEST_F(SpecialWeekDataTest, ThemeNamesConvertIgnoringCase) {
    const std::pair<const char*, SpecialWeekType> cases[] = {
        {"XMAS", SpecialWeekType::XMas},
        {"Valentine", SpecialWeekType::Valentine},
        {"unknow", SpecialWeekType::Unknow},
        {"Unknow", SpecialWeekType::Unknow},
        {"", SpecialWeekType::Unknow},
        {"winter", SpecialWeekType::Unknow},
        {"thanksgiving", SpecialWeekType::ThanksGiving},
    };
    for (const auto& [text, type] : cases)
        EXPECT_EQ(SpecialWeekTypeExtensions::Convert(text), type) << text;
    EXPECT_EQ(SpecialWeekTypeExtensions::OriginName(static_cast<SpecialWeekType>(7)), "");
    Accept(" halloween ,bogus,XMAS");
    EXPECT_EQ(SpecialWeekTypeExtensions::SupportTypesInThisVersion(),
              (std::vector<SpecialWeekType>{SpecialWeekType::Halloween, SpecialWeekType::XMas}));
}

TEST_F(SpecialWeekDataTest, FieldsDefaultOrBecomeZeroWhenNotNumbers) {
    Accept("xmas");
    struct Case {
        std::string extra;
        int days, level;
    };
    const Case cases[] = {{"", 10, 5},
                          {R"(,"days":"3","required_level":"8")", 3, 8},
                          {R"(,"days":3,"required_level":" 12 ")", 3, 12},
                          {R"(,"days":"abc","required_level":"4x")", 0, 0},
                          {R"(,"days":"","required_level":"")", 10, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.extra);
        SpecialWeekMasterData master(Remote("xmas", "1/1/2027", c.extra));
        ASSERT_TRUE(master.IsInitialized);
        EXPECT_EQ(master.Days(), c.days);
        EXPECT_EQ(master.RequiredLevel(), c.level);
        EXPECT_EQ(master.StartDateString(), "1/1/2027");
    }
}

TEST_F(SpecialWeekDataTest, TheWeekIsOpenUpToMidnightDaysAfterTheStart) {
    Accept("xmas");
    struct Case {
        const char* days;
        int day, hour, minute, second;
        bool open;
    };
    const Case cases[] = {
        {"3", 0, 0, 0, 1, true},  {"3", 2, 23, 59, 59, true}, {"3", 3, 0, 0, 0, true},
        {"3", 3, 0, 0, 1, false}, {"abc", 0, 0, 0, 0, true},  {"abc", 0, 0, 0, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.days) + " day " + std::to_string(c.day) + " " +
                     std::to_string(c.hour) + ":" + std::to_string(c.minute) + ":" +
                     std::to_string(c.second));
        At(c.day, c.hour, c.minute, c.second);
        SpecialWeekMasterData master(
            Remote("xmas", "1/1/2027", std::string(R"(,"days":")") + c.days + "\""));
        EXPECT_EQ(master.IsOpening(), c.open);
    }
    At(1, 0, 54, 51);
    EXPECT_EQ(SpecialWeekMasterData(Remote("xmas", "1/1/2027", R"(,"days":"2")")).GetTimeLeft(),
              engine::TimeSpan(23, 5, 9));
    // A week opened and then closed answers as closed.
    At(12, 9);
    SpecialWeekMasterData closed(Remote("xmas", "1/1/2027"));
    EXPECT_FALSE(closed.IsOpening());
    EXPECT_EQ(closed.HighestLevelUnlockedToDay(), 0);
    EXPECT_EQ(SpecialWeekMasterData().GetTimeLeft().ticks, 0);
}

TEST_F(SpecialWeekDataTest, EachDayUnlocksItsThreeGamesUpToTheLastRewardDay) {
    Accept("xmas");
    const std::pair<int, int> cases[] = {{0, 2}, {1, 5}, {6, 20}, {9, 20}};
    for (const auto& [day, highest] : cases) {
        At(day, 9);
        SpecialWeekMasterData master(Remote("xmas", "1/1/2027", R"(,"days":"10")"));
        ASSERT_EQ(master.GetRewardByMainLevel(6).empty(), false);  // the built-in 7 days
        EXPECT_EQ(master.HighestLevelUnlockedToDay(), highest) << day;
        EXPECT_EQ(master.HighestLevelOnThisEvent(), 20);
    }
}

TEST_F(SpecialWeekDataTest, LevelQueriesReadTheThemeMapsAndFallBackPastThem) {
    Accept("xmas");
    SpecialWeekMasterData master(Remote("xmas", "1/1/2027"));
    ASSERT_TRUE(master.IsInitialized);
    const auto first = master.GetMapByLevel(0);
    EXPECT_EQ(first.at("type"), "christmas_snow_flake");
    EXPECT_EQ(master.GetObjectCountByLevel(0), 20);
    EXPECT_TRUE(first.at("layer").is_number_integer());
    EXPECT_EQ(master.GetMapByLevel(21), SpecialWeekMapData::MetaData{});
    EXPECT_EQ(master.GetMapByLevel(-1), SpecialWeekMapData::MetaData{});
    EXPECT_EQ(master.GetObjectCountByLevel(21), 10);
    EXPECT_FLOAT_EQ(master.GetTimeByLevel(21), 600);
    EXPECT_TRUE(master.GetRewardByMainLevel(7).empty());
    EXPECT_TRUE(master.GetRewardByMainLevel(-1).empty());

    SpecialWeekMapData::Map custom;
    custom.MapType = "pyramid2";
    custom.Layer = 2;
    custom.Customs = {{"layer", "4"}, {"row", "5"}};
    const auto meta = custom.GetMetaData();
    EXPECT_EQ(meta.at("layer"), "4");
    EXPECT_EQ(meta.at("row"), "5");
}

// Every theme ships 21 games whose tiles fill their boards, and 7 chests with rewards.
TEST_F(SpecialWeekDataTest, EveryThemeShipsAWeekThatFitsItsBoards) {
    for (int i = 1; i <= 6; ++i) {
        const auto type = static_cast<SpecialWeekType>(i);
        const std::string folder = "SpecialWeek/" + SpecialWeekTypeExtensions::OriginName(type);
        SCOPED_TRACE(folder);
        const auto maps = SpecialWeekMapData::Load(folder + "/SpecialWeekMapData");
        const auto rewards = SpecialWeekRewardData::Load(folder + "/SpecialWeekRewardData");
        ASSERT_EQ(maps.Maps.size(), 21u);
        ASSERT_EQ(rewards.Rewards.size(), 7u);
        for (size_t p = 0; p < maps.Maps.size(); ++p) {
            const auto& map = maps.Maps[p];
            const size_t cells = MahjongMapCreator::GetMaps(map.GetMetaData()).size();
            EXPECT_EQ(static_cast<int>(cells), 3 * map.ObjectTripleCount)
                << p << " " << map.MapType;
            EXPECT_GT(map.Time, 0);
        }
        for (const auto& day : rewards.Rewards) {
            EXPECT_FALSE(day.Rewards.empty());
            for (const auto& r : day.Rewards) {
                EXPECT_NE(r.rewardType, SpecialWeek::RewardType::None);
                EXPECT_GT(r.amount, 0);
            }
        }
    }
}

TEST_F(SpecialWeekDataTest, ProgressSplitsIntoMainAndSubLevels) {
    const std::pair<int, std::pair<int, int>> cases[] = {{0, {0, 0}}, {2, {0, 2}},  {3, {1, 0}},
                                                         {7, {2, 1}}, {20, {6, 2}}, {21, {7, 0}}};
    for (const auto& [progress, split] : cases)
        EXPECT_EQ(SpecialWeekUserData::GetMainAndSubLevel(progress), split) << progress;
}

TEST_F(SpecialWeekDataTest, ChestMaskHoldsSixtyFourLevelsAndItIsStored) {
    SpecialWeekUserData::Instance() = std::make_shared<SpecialWeekUserData>("1/1/2027", "xmas");
    SpecialWeekUserData& record = *SpecialWeekUserData::Instance();
    record.ClaimRewardOnLevel(63);
    EXPECT_EQ(record.ClaimedReward, uint64_t{1} << 63);
    record.ClaimRewardOnLevel(2);
    record.ClaimRewardOnLevel(64);
    record.ClaimRewardOnLevel(-1);
    EXPECT_EQ(record.ClaimedReward, (uint64_t{1} << 63) | 4u);
    for (int level : {64, -1, 2, 63}) EXPECT_TRUE(record.CheckClaimedReward(level)) << level;
    EXPECT_FALSE(record.CheckClaimedReward(0));
    // What was written reads back, the top bit included.
    SpecialWeekUserData::Instance().reset();
    SpecialWeekUserData::LoadData();
    ASSERT_TRUE(SpecialWeekUserData::Instance());
    EXPECT_EQ(SpecialWeekUserData::Instance()->ClaimedReward, (uint64_t{1} << 63) | 4u);
    EXPECT_EQ(
        SpecialWeekUserData::GetData(),
        R"({"_specialWeekString":"xmas","_startDateString":"1/1/2027","CurrentProgressLevel":0,"ClaimedReward":9223372036854775812,"StartObjectIndex":0})");
}

TEST_F(SpecialWeekDataTest, RecordMatchesTheWeekByKnownThemesAndStartText) {
    Accept("xmas,halloween");
    SpecialWeekMasterData master(Remote("xmas", "1/1/2027"));
    struct Case {
        const char* week;
        const char* start;
        bool match;
    };
    // The theme texts themselves are not compared here.
    const Case cases[] = {{"xmas", "1/1/2027", true},
                          {"halloween", "1/1/2027", true},
                          {"bogus", "1/1/2027", false},
                          {"xmas", "01/01/2027", false}};
    for (const Case& c : cases)
        EXPECT_EQ(SpecialWeekUserData(c.start, c.week).IsMatchWithMasterData(master), c.match)
            << c.week << " " << c.start;
    EXPECT_FALSE(
        SpecialWeekUserData("1/1/2027", "xmas").IsMatchWithMasterData(SpecialWeekMasterData()));
}

}  // namespace
