#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Files.h"
#include "game/events/tournament/ParticipantData.h"
#include "support/EngineFixture.h"

using namespace Tournament;

namespace {

ParticipantDataTable TableOf(std::vector<int> scores) {
    ParticipantDataTable table;
    table.MaxUserAmount = 50;
    int i = 0;
    for (int s : scores) {
        ParticipantData p(s, "P" + std::to_string(i), "FR", s - 1);
        p.hoursPastSinceOpen = i++;
        table.participantsList.push_back(p);
    }
    return table;
}

TEST(TournamentPlacement, CountsEveryParticipantAtOrAboveThePlayer) {
    struct Case {
        const char* what;
        std::vector<int> scores;
        int player;
        int place;
    } cases[] = {
        {"an empty table", {}, 0, 1},
        {"thirty above", std::vector<int>(30, 9), 3, 31},
        {"equal to places 4 and 5", {3, 9, 2, 8, 7, 5, 5}, 5, 6},
        {"above everyone", {3, 1, 2}, 4, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TableOf(c.scores).GetPlacementOfPlayer(c.player), c.place) << c.what;
}

TEST(TournamentPlacement, SortsByScoreKeepingTableOrderOnTies) {
    const auto sorted = TableOf({5, 9, 5, 7}).GetSortedParticipantList();
    std::vector<std::string> names;
    for (const auto& p : sorted) names.push_back(p.userName);
    EXPECT_EQ(names, (std::vector<std::string>{"P1", "P3", "P0", "P2"}));
}

class ParticipantFileTest : public testing_support::EngineFixture {
protected:
    FileDataHandler Handler() { return FileDataHandler(dataFolder.string(), "Tour"); }
};

TEST_F(ParticipantFileTest, SavesAndLoadsTheSameTableInOrder) {
    const auto table = TableOf({4, 1, 9});
    Handler().Save(TournamentData(table));
    const auto text = engine::Files::ReadText(dataFolder / "Tour.json");
    ASSERT_TRUE(text.has_value());
    // Members in the file's order, indented.
    EXPECT_LT(text->find("\"MaxUserAmount\""), text->find("\"participantsList\""));
    EXPECT_LT(text->find("\"score\""), text->find("\"hoursPastSinceOpen\""));
    EXPECT_NE(text->find("\n    "), std::string::npos);
    const auto loaded = Handler().Load();
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(loaded->participantDataTableData.MaxUserAmount, 50);
    EXPECT_EQ(loaded->participantDataTableData.participantsList, table.participantsList);
}

TEST_F(ParticipantFileTest, DeletingAndMissingAndDamagedFiles) {
    Handler().Delete();  // nothing there: nothing happens
    EXPECT_FALSE(Handler().Load().has_value());
    EXPECT_TRUE(Logged("File not found"));

    struct Case {
        const char* what;
        std::string text;
        bool loads;
    } cases[] = {
        {"members in another order, unknown ones",
         R"({"x":1,"participantDataTableData":{"participantsList":[{"country":"FR","score":3,"extra":true}],"MaxUserAmount":2}})",
         true},
        {"no table", "{}", true},
        {"not JSON", "{\"participantDataTableData\":", false},
        {"a score as text", R"({"participantDataTableData":{"participantsList":[{"score":"3"}]}})",
         false},
        {"a list that is no list", R"({"participantDataTableData":{"participantsList":3}})", false},
        {"more participants than a tournament holds",
         R"({"participantDataTableData":{"MaxUserAmount":5000000}})", false},
    };
    int kept = 0;
    for (const auto& c : cases) {
        ClearLog();
        ASSERT_TRUE(engine::Files::WriteTextAtomic(dataFolder / "Tour.json", c.text));
        const auto loaded = Handler().Load();
        EXPECT_EQ(loaded.has_value(), c.loads) << c.what;
        EXPECT_EQ(Logged("is damaged"), !c.loads) << c.what;
        // A file that does not load is kept aside, each in a copy of its own.
        if (!c.loads) {
            EXPECT_EQ(engine::Files::ReadText(dataFolder /
                                              ("Tour.json.corrupt-" + std::to_string(++kept))),
                      c.text)
                << c.what;
        }
    }
    const auto loaded = [&] {
        engine::Files::WriteTextAtomic(dataFolder / "Tour.json", cases[0].text);
        return Handler().Load();
    }();
    ASSERT_EQ(loaded->participantDataTableData.participantsList.size(), 1u);
    EXPECT_EQ(loaded->participantDataTableData.participantsList[0].score, 3);
    EXPECT_EQ(loaded->participantDataTableData.participantsList[0].baseScore, 0);
    Handler().Delete();
    EXPECT_FALSE(Handler().Load().has_value());
}

// A damaged table was replaced by a newly drawn one: the backup (the save before) comes back.
TEST_F(ParticipantFileTest, ADamagedFileLoadsTheSaveBeforeAndIsKeptAside) {
    Handler().Save(TournamentData(TableOf({4, 1})));
    Handler().Save(TournamentData(TableOf({4, 1, 9})));
    auto text = engine::Files::ReadText(dataFolder / "Tour.json").value_or("");
    ASSERT_GT(text.size(), 20u);
    text[text.size() / 2] = '\x01';
    ASSERT_TRUE(engine::Files::WriteTextAtomic(dataFolder / "Tour.json", text));
    const auto loaded = Handler().Load();
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(loaded->participantDataTableData.participantsList, TableOf({4, 1}).participantsList);
    EXPECT_EQ(engine::Files::ReadText(dataFolder / "Tour.json.corrupt-1"), text);

    // A file that cannot be read is not replaced by the next save.
    Handler().Save(TournamentData(TableOf({5})));
    const auto good = engine::Files::ReadText(dataFolder / "Tour.json");
    FileDataHandler handler = Handler();
    for (int attempt = 0; attempt < 3; ++attempt)
        engine::Files::InjectFault(engine::FileStep::Read, attempt);
    EXPECT_FALSE(handler.Load().has_value());
    handler.Save(TournamentData(TableOf({6, 6})));
    EXPECT_EQ(engine::Files::ReadText(dataFolder / "Tour.json"), good);
    // A new tournament starts over, backup included.
    handler.Delete();
    EXPECT_FALSE(Handler().Load().has_value());
}

TEST_F(ParticipantFileTest, AFailedSaveLeavesThePreviousFile) {
    Handler().Save(TournamentData(TableOf({1, 2})));
    for (auto step : {engine::FileStep::Write, engine::FileStep::Rename}) {
        ClearLog();
        engine::Files::InjectFault(step);
        Handler().Save(TournamentData(TableOf({7, 7, 7})));
        engine::Files::ClearFaults();
        EXPECT_TRUE(Logged("Error occured when trying to save data to file:"));
        const auto loaded = Handler().Load();
        ASSERT_TRUE(loaded.has_value());
        EXPECT_EQ(loaded->participantDataTableData.participantsList.size(), 2u);
    }
}

}  // namespace
