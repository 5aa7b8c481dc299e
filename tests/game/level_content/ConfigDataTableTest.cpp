// The CSV table loader: rows, short rows, cell conversions and index lookups.
#include <gtest/gtest.h>

#include "LevelContentFixture.h"
#include "game/level/content/ConfigDataTable.h"
#include "game/level/content/ConfigLevels.h"

namespace {
using level_content_test::LevelContentFixture;

enum class Flower { Rose = 2, Daisy = 5 };

struct Row {
    int Number = 0;
    std::string Name;
    bool Flag = false;
    Flower Kind = Flower::Daisy;
    engine::DateTime When;
    float Share = 0;
    int Hidden = 0;  // kept out of the table

    static const std::vector<ConfigColumn<Row>>& Columns() {
        using namespace ConfigColumns;
        static const std::vector<ConfigColumn<Row>> columns = [] {
            std::vector<ConfigColumn<Row>> c = {
                Int<&Row::Number>("Number"), Str<&Row::Name>("Name"),
                Bool<&Row::Flag>("Flag"),    Enum<&Row::Kind>("Kind", {{"Rose", 2}, {"Daisy", 5}}),
                Date<&Row::When>("When"),    Real<&Row::Share>("Share"),
                Int<&Row::Hidden>("Hidden")};
            c.back().serialized = false;
            return c;
        }();
        return columns;
    }
};

class RowTable : public ConfigDataTable<Row> {
public:
    void RebuildIndex() override { RebuildIndexByField<int>("Number"); }
};

class ConfigDataTableTest : public LevelContentFixture {};

TEST_F(ConfigDataTableTest, HeaderOnlyGivesNoRecordsButIsLoaded) {
    RowTable t;
    t.LoadFromText("Number,Name,Flag,Kind,When,Share\n");
    EXPECT_TRUE(t.Records().empty());
    EXPECT_TRUE(t.IsLoaded());
}

TEST_F(ConfigDataTableTest, ExcludedFieldIsNoColumn) {
    RowTable t;
    ASSERT_EQ(t.Fields().size(), 6u);
    EXPECT_EQ(t.Fields().back().name, "Share");
}

TEST_F(ConfigDataTableTest, RowsShortRowsAndTheEmptyLineThatEndsTheTable) {
    RowTable t;
    t.LoadFromText(
        "header is never read\r\n"
        "1,a,true,rose,x,0.5\r\n"
        "2,b\r\n"                    // short: skipped with its line number
        "3,c,0,Daisy,x,1,extra\r\n"  // one cell too many: fine
        "\r\n"
        "4,d,1,Rose,x,2\r\n");
    ASSERT_EQ(t.Records().size(), 2u);
    EXPECT_EQ(t.Records()[0]->Number, 1);
    EXPECT_EQ(t.Records()[1]->Number, 3);
    EXPECT_TRUE(Logged("line 2 error 2,6"));
    EXPECT_EQ(CountLogged(" error "), 1u);
}

TEST_F(ConfigDataTableTest, LoadFromAssetPathNamesThePathInItsErrorLine) {
    WriteTable("Rows", "h\n5,e\n");
    RowTable t;
    t.LoadFromAssetPath("Configs/Rows", true);
    EXPECT_TRUE(t.Records().empty());
    EXPECT_TRUE(Logged("Load config Configs/Rows line 1 error 2,6"));
}

TEST_F(ConfigDataTableTest, MissingTableLeavesItEmptyAndNotLoaded) {
    RowTable t;
    t.LoadFromAssetPath("Configs/NoSuchTable", true);
    EXPECT_FALSE(t.IsLoaded());
    EXPECT_TRUE(Logged("not found or not readable"));
}

TEST_F(ConfigDataTableTest, CellConversions) {
    struct Case {
        const char* line;
        int number;
        std::string name;
        bool flag;
        Flower kind;
        float share;
    };
    const Case cases[] = {
        {" 12 ,plain,TRUE,  rose  ,x,1.5", 12, "plain", true, Flower::Rose, 1.5f},
        {"-7,\"quoted\",False,,x,-2", -7, "\"quoted\"", false, Flower::Rose, -2.0f},
        {"+3,two\\nlines,1,DAISY,x,.25", 3, "two\nlines", true, Flower::Daisy, 0.25f},
        {"12a,,yes,5,x,1e", 0, "", false, Flower::Daisy, 0.0f},  // nothing converts
        {",x,2,Tulip,x,", 0, "x", false, Flower::Daisy, 0.0f},
        {"99999999999,x,0,Rose,x,3", 0, "x", false, Flower::Rose, 3.0f},  // out of int range
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        RowTable t;
        t.LoadFromText(std::string("h\n") + c.line + "\n");
        ASSERT_EQ(t.Records().size(), 1u);
        const Row& r = *t.Records()[0];
        EXPECT_EQ(r.Number, c.number);
        EXPECT_EQ(r.Name, c.name);
        EXPECT_EQ(r.Flag, c.flag);
        EXPECT_EQ(r.Kind, c.kind);
        EXPECT_FLOAT_EQ(r.Share, c.share);
    }
}

TEST_F(ConfigDataTableTest, DateCellsReadOnlyTheExactFormWhichARowCannotHold) {
    auto d = ConfigDataTable<Row>::ConvertData("2027-03-04 05:06:07,089", ConfigCellType::DateTime);
    ASSERT_TRUE(d);
    auto when = std::get<engine::DateTime>(*d);
    EXPECT_EQ(when.Year(), 2027);
    EXPECT_EQ(when.Millisecond(), 89);
    EXPECT_FALSE(
        ConfigDataTable<Row>::ConvertData("2027-03-04 05:06:07", ConfigCellType::DateTime));
    EXPECT_FALSE(ConfigDataTable<Row>::ConvertData("1", ConfigCellType::Other));

    RowTable t;  // the comma of the form splits the cell
    t.LoadFromText("h\n1,a,1,Rose,2027-03-04 05:06:07,089\n");
    ASSERT_EQ(t.Records().size(), 1u);
    EXPECT_EQ(t.Records()[0]->When, engine::DateTime());
}

TEST_F(ConfigDataTableTest, IndexLookups) {
    RowTable t;
    t.LoadFromText("h\n1,a,1,Rose,x,0\n2,b,1,Rose,x,0\n1,c,1,Rose,x,0\n");
    auto first = t.GetRecordByIndex<int>("Number", 1);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->Name, "a");
    auto* ones = t.GetRecordsByIndex<int>("Number", 1);
    ASSERT_NE(ones, nullptr);
    ASSERT_EQ(ones->size(), 2u);
    EXPECT_EQ((*ones)[1].get(), t.Records()[2].get());  // the same record objects
    EXPECT_FALSE(t.GetRecordByIndex<int>("Number", 9));
    // No index on Name, although records carry the value.
    EXPECT_FALSE(t.GetRecordByIndex<std::string>("Name", "a"));
    t.RebuildIndexByField<std::string>("Name");
    EXPECT_TRUE(t.GetRecordByIndex<std::string>("Name", "a"));
    EXPECT_THROW(t.RebuildIndexByField<int>("Nope"), std::invalid_argument);

    t.Clear();
    EXPECT_TRUE(t.Records().empty());
    EXPECT_FALSE(t.GetRecordByIndex<int>("Number", 1));
    EXPECT_TRUE(t.IsLoaded());
}

TEST_F(ConfigDataTableTest, LevelRowPrefixAndDifficulty) {
    struct Case {
        const char* prefix;
        int difficulty;
        ConfigLevelPrefix expectedPrefix;
        LevelDifficulty expectedDifficulty;
    };
    const Case cases[] = {
        {"From", 1, ConfigLevelPrefix::From, LevelDifficulty::Hard},
        {"from", 2, ConfigLevelPrefix::None, LevelDifficulty::Super},
        {"1", 3, ConfigLevelPrefix::From, LevelDifficulty::Normal},
        {"", -1, ConfigLevelPrefix::None, LevelDifficulty::Normal},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.prefix);
        ConfigLevels t;
        t.LoadFromText(std::string("h\n7,") + c.prefix + ",2,Rose;Red,30,300," +
                       std::to_string(c.difficulty) + ",10,3,1,2,5,10\n");
        auto r = t.GetRecordByIndex<int>("Level", 7);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->ELevelPrefix(), c.expectedPrefix);
        EXPECT_EQ(r->LevelDifficulty(), c.expectedDifficulty);
        EXPECT_EQ(r->ELevelType(), ConfigLevelType::Loop);
        EXPECT_EQ(r->Tag, "Rose;Red");
        EXPECT_EQ(r->LinkObject, 10);
    }
}

}  // namespace
