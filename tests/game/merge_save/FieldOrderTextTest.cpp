#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "game/merge/core/save/BoardObjectPresenceForTrimming.h"
#include "game/merge/core/save/DataConverter.h"
#include "game/merge/core/save/FileIO.h"
#include "game/merge/shell/BoardObjectPresenceSynchronizer.h"
#include "support/EngineFixture.h"

using MergeGame::BoardObjectPresenceForTrimming;
using MergeGame::DataConverter;
using Trimmed = BoardObjectPresenceForTrimming;

namespace {

Trimmed Make(std::optional<std::string> branch, int level, int x, int y, int type, int factor) {
    Trimmed t;
    t.branchName = std::move(branch);
    t.level = level;
    t.x = x;
    t.y = y;
    t.type = type;
    t.activeFactor = factor;
    return t;
}

class FieldOrderTextTest : public testing_support::EngineFixture {};

TEST_F(FieldOrderTextTest, RecordsWriteInFieldOrderAndReadBack) {
    struct Case {
        Trimmed record;
        const char* text;
    } cases[] = {
        {Make("Base", 3, 2, 5, 1, 0), "Base#3#2#5#1#0"},
        {Make("Base", -1, 0, 0, 0, 0), "Base#-1#0#0#0#0"},
        {Make("", 0, 0, 0, 0, 0), "#0#0#0#0#0"},
        {Make("Blocker", 0, 6, 8, 3, 12), "Blocker#0#6#8#3#12"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DataConverter::ToStringWithTrimFieldNames(c.record), c.text);
        EXPECT_EQ(DataConverter::FromTrimFieldNameString<Trimmed>(c.text), c.record) << c.text;
    }
}

TEST_F(FieldOrderTextTest, ShortTextsKeepDefaultsAndBadOnesAreRefused) {
    EXPECT_EQ(DataConverter::FromTrimFieldNameString<Trimmed>("Base#3"),
              Make("Base", 3, 0, 0, 0, 0));
    EXPECT_EQ(DataConverter::FromTrimFieldNameString<Trimmed>(""), Make("", 0, 0, 0, 0, 0));
    EXPECT_EQ(DataConverter::FromTrimFieldNameString<Trimmed>("Base# +4 #-2"),
              Make("Base", 4, -2, 0, 0, 0));
    for (const char* bad :
         {"Base#3#2#5#1#0#9", "Base##2", "Base#3x", "Base#99999999999", "Base#++1"}) {
        std::string error;
        EXPECT_FALSE(DataConverter::FromTrimFieldNameString<Trimmed>(bad, &error)) << bad;
        EXPECT_FALSE(error.empty()) << bad;
    }
    std::string error;
    EXPECT_FALSE(
        DataConverter::ToStringWithTrimFieldNames(Make(std::nullopt, 1, 0, 0, 0, 0), &error));
    EXPECT_EQ(error, "a text field is absent");
}

class LightWeightBoardTest : public testing_support::EngineFixture {
protected:
    MergeGame::Board::BoardObjectPresenceSynchronizer* MakeSync(bool useLocalData) {
        auto* go = engine::GameObject::Create("Sync");
        go->SetActive(false);
        auto* sync = go->AddComponent<MergeGame::Board::BoardObjectPresenceSynchronizer>();
        sync->_boardObjectPresenceList =
            std::make_shared<MergeGame::Board::BoardObjectPresenceList>();
        sync->_useLocalData = std::make_shared<SoSystem::BoolVariable>();
        sync->_useLocalData->SetValueWithoutNotify(useLocalData);
        go->SetActive(true);
        return sync;
    }
};

TEST_F(LightWeightBoardTest, TheSavedBoardLoadsBackTheSameRecords) {
    auto* writer = MakeSync(false);
    std::vector<MergeGame::Board::BoardObjectPresenceList::Record> records;
    for (const auto& t :
         {Make("Base", 3, 2, 5, 0, 0), Make("Blocker", 0, 1, 1, 3, 4), Make("Rose", 9, 0, 6, 0, 0)})
        records.push_back(std::make_shared<MergeGame::Board::BoardObjectPresence>(t));
    writer->_boardObjectPresenceList->Init(records, true);
    writer->OnApplicationFocus(false);
    EXPECT_EQ(
        MergeGame::FileIO::ReadText("LocalSave/LightWeightBoard.json"),
        R"({"isDirty":true,"trimBoardObjects":["Base#3#2#5#0#0","Blocker#0#1#1#3#4","Rose#9#0#6#0#0"]})");

    auto* reader = MakeSync(true);  // loads on enable
    const auto loaded = reader->_boardObjectPresenceList->CurrentObjectsPresence();
    ASSERT_EQ(loaded.size(), 3u);
    EXPECT_TRUE(reader->_boardObjectPresenceList->IsDirty());
    for (size_t i = 0; i < loaded.size(); ++i)
        EXPECT_EQ(Trimmed(*loaded[i]), Trimmed(*records[i])) << i;
    EXPECT_EQ(loaded[1]->type, MergeGame::Board::BoardObjectType::LevelBlocker);
}

TEST_F(LightWeightBoardTest, MissingEmptyOrDamagedFiles) {
    struct Case {
        const char* what;
        std::optional<std::string> file;
        int objects;
        bool dirty;
    } cases[] = {
        {"missing", std::nullopt, 0, false},
        {"empty list, dirty", R"({"isDirty":true,"trimBoardObjects":[]})", 0, true},
        {"not JSON: the board stays", "{", 1, true},
        {"a bad text: the board stays", R"({"isDirty":false,"trimBoardObjects":["Base##2"]})", 1,
         true},
    };
    for (const auto& c : cases) {
        MergeGame::FileIO::DeleteFile("LocalSave/LightWeightBoard.json");
        if (c.file) MergeGame::FileIO::WriteText("LocalSave/LightWeightBoard.json", *c.file);
        auto* sync = MakeSync(false);
        sync->_boardObjectPresenceList->Init(
            {std::make_shared<MergeGame::Board::BoardObjectPresence>(Make("Base", 1, 0, 0, 0, 0))},
            true);
        sync->LocalLoadBoardObjectPresceneFromTrimString();
        EXPECT_EQ(sync->_boardObjectPresenceList->BoardObjectCount(), c.objects) << c.what;
        EXPECT_EQ(sync->_boardObjectPresenceList->IsDirty(), c.dirty) << c.what;
    }
}

}  // namespace
