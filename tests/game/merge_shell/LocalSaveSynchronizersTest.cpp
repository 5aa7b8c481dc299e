#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/core/so/BoolVariable.h"
#include "game/core/so/GameEvent.h"
#include "game/core/so/IntegerVariable.h"
#include "game/merge/core/save/FileIO.h"
#include "game/merge/shell/BoardObjectPresenceList.h"
#include "game/merge/shell/BoardObjectPresenceSynchronizer.h"
#include "game/merge/shell/UserCurrencySynchronizer.h"
#include "game/merge/shell/UserQuestSynchronizer.h"
#include "support/EngineFixture.h"
#include "support/merge/CustomerFixtures.h"
#include "support/merge/MergeLogCapture.h"

namespace {

using merge_support::Object;
using MergeGame::FileIO;
using MergeGame::Board::BoardCoordinate;
using MergeGame::Board::BoardObjectPresenceList;
using MergeGame::Board::BoardObjectPresenceSynchronizer;
using MergeGame::Board::BoardObjectType;
using Record = BoardObjectPresenceList::Record;

std::shared_ptr<SoSystem::IntegerVariable> Int(int value) {
    auto v = std::make_shared<SoSystem::IntegerVariable>();
    v->SetValueWithoutNotify(value);
    return v;
}

std::shared_ptr<SoSystem::BoolVariable> Bool(bool value) {
    auto v = std::make_shared<SoSystem::BoolVariable>();
    v->SetValueWithoutNotify(value);
    return v;
}

struct Raised {
    std::shared_ptr<SoSystem::GameEvent> event = std::make_shared<SoSystem::GameEvent>();
};

// The currency file as the synchronizer reads it on enable (its events are tested with the
// board scene).
class CurrencyFileTest : public testing_support::EngineFixture {
protected:
    MergeGame::UserCurrencySynchronizer* Make() {
        auto* go = engine::GameObject::Create("Currency");
        go->SetActive(false);
        auto* sync = go->AddComponent<MergeGame::UserCurrencySynchronizer>();
        sync->_userGreenHeart = heart;
        sync->_userCoin = coin;
        sync->_userGem = gem;
        sync->_useLocalData = Bool(true);
        go->SetActive(true);
        return sync;
    }

    std::shared_ptr<SoSystem::IntegerVariable> heart = Int(40), coin = Int(100), gem = Int(7);
};

TEST_F(CurrencyFileTest, AMissingFieldReadsAsZeroAndAnUnknownOneIsIgnored) {
    FileIO::WriteText("LocalSave/UserCurrency.json", R"({"greenHeart":9,"coin":8,"extra":1})");
    int changes = 0;
    heart->OnValueChange.Subscribe({this, "count", [&](int) { ++changes; }});
    Make();
    EXPECT_EQ(heart->Value(), 9);
    EXPECT_EQ(coin->Value(), 8);
    EXPECT_EQ(gem->Value(), 0);
    EXPECT_EQ(changes, 1);
}

TEST_F(CurrencyFileTest, ADamagedFileChangesNothing) {
    MergeLogCapture log;
    for (const char* text : {"{", "[1]", R"({"coin":4294967296})", R"({"gem":"7"})"}) {
        SCOPED_TRACE(text);
        FileIO::WriteText("LocalSave/UserCurrency.json", text);
        auto* sync = Make();
        EXPECT_EQ(heart->Value(), 40);
        EXPECT_EQ(coin->Value(), 100);
        EXPECT_EQ(gem->Value(), 7);
        engine::GameObject::Destroy(&sync->gameObject());
        Step();
    }
    EXPECT_EQ(log.lines.size(), 4u);
}

class BoardSyncTest : public testing_support::EngineFixture {
protected:
    BoardObjectPresenceSynchronizer* Make(bool useLocalData) {
        auto* go = engine::GameObject::Create("Board");
        go->SetActive(false);
        auto* sync = go->AddComponent<BoardObjectPresenceSynchronizer>();
        sync->_useLocalData = Bool(useLocalData);
        sync->_onBoardObjectAppeared = appeared.event;
        sync->_onBoardObjectMoved = moved.event;
        sync->_onBoardObjectDisappeared = disappeared.event;
        sync->_onTwoObjectMerged = merged.event;
        sync->_onCustomerServed = served.event;
        sync->_boardObjectPresenceList = model;
        go->SetActive(true);
        return sync;
    }

    std::vector<BoardCoordinate> Cells() {
        std::vector<BoardCoordinate> cells;
        for (const auto& r : model->CurrentObjectsPresence()) cells.push_back(r->coordinate);
        return cells;
    }

    std::shared_ptr<BoardObjectPresenceList> model = std::make_shared<BoardObjectPresenceList>();
    Raised appeared, moved, disappeared, merged, served;
};

TEST_F(BoardSyncTest, OneObjectAddedIsWrittenAsItsTrimmedTextOnFocusLoss) {
    auto* sync = Make(false);
    appeared.event->Raise(SoSystem::EventArgs{Object("B", 3, 2, 4)});
    sync->OnApplicationFocus(true);
    EXPECT_FALSE(FileIO::FileExists(BoardObjectPresenceSynchronizer::kLightWeightBoardFile));
    sync->OnApplicationFocus(false);
    EXPECT_EQ(FileIO::ReadText(BoardObjectPresenceSynchronizer::kLightWeightBoardFile),
              R"({"isDirty":true,"trimBoardObjects":["B#3#2#4#0#0"]})");
}

TEST_F(BoardSyncTest, TheLightWeightFileIsReadOnEnableOnlyWithLocalData) {
    const auto file = BoardObjectPresenceSynchronizer::kLightWeightBoardFile;
    FileIO::WriteText(file,
                      R"({"isDirty":true,"trimBoardObjects":["R#7#1#1#0#2","Blocker#0#3#3#3"]})");
    model->Init({Object("Old", 1, 5, 5)}, false);
    Make(false);
    EXPECT_EQ(Cells(), (std::vector<BoardCoordinate>{{5, 5}}));

    Make(true);
    ASSERT_EQ(model->BoardObjectCount(), 2);
    EXPECT_TRUE(model->IsDirty());
    const auto blocker = model->GetBoardObjectPresenceAt({3, 3});
    ASSERT_NE(blocker, nullptr);
    EXPECT_EQ(blocker->branchName, "Blocker");
    EXPECT_EQ(blocker->type, BoardObjectType::LevelBlocker);
    EXPECT_EQ(blocker->activeFactor, 0);  // no part: the default
    EXPECT_EQ(model->GetBoardObjectPresenceAt({1, 1})->activeFactor, 2);
}

TEST_F(BoardSyncTest, TheLightWeightFileLoadsWholeOrNotAtAll) {
    const auto file = BoardObjectPresenceSynchronizer::kLightWeightBoardFile;
    struct Case {
        const char* what;
        const char* text;  // nullptr: no file
        int count;
        bool dirty;
        bool logged;
    } const cases[] = {
        {"empty but dirty", R"({"isDirty":true,"trimBoardObjects":[]})", 0, true, false},
        {"no file", nullptr, 0, false, false},
        {"more parts than fields", R"({"isDirty":true,"trimBoardObjects":["A#1#0#0#0#0#9"]})", 1,
         false, true},
        {"a part that is no number", R"({"isDirty":true,"trimBoardObjects":["A#x#0#0#0#0"]})", 1,
         false, true},
        {"an entry that is no text", R"({"isDirty":true,"trimBoardObjects":[5]})", 1, false, true},
        {"not JSON", "{", 1, false, true},
    };
    auto* sync = Make(false);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MergeLogCapture log;
        model->Init({Object("Old", 1, 5, 5)}, false);
        if (c.text)
            FileIO::WriteText(file, c.text);
        else
            FileIO::DeleteFile(file);
        sync->LocalLoadBoardObjectPresceneFromTrimString();
        EXPECT_EQ(model->BoardObjectCount(), c.count);
        EXPECT_EQ(model->IsDirty(), c.dirty);
        EXPECT_EQ(!log.lines.empty(), c.logged);
    }
}

TEST_F(BoardSyncTest, TheFullBoardFileKeepsTheCustomerMatchAndReadsBack) {
    auto* sync = Make(false);
    auto flower = Object("Rose", 8, 3, 1);
    flower->activeFactor = 4;
    flower->SetRequirementMatch(MergeGame::RequirementMatch::FullMatch);
    model->Init({flower, Object("Blocker", 0, 0, 2, BoardObjectType::LevelBlocker)}, true);
    sync->LocalSaveBoardObjectPresences();
    const std::string written =
        FileIO::ReadText(BoardObjectPresenceSynchronizer::kBoardPresenceFile);
    EXPECT_EQ(
        written,
        R"({"isDirty":true,"boardObjects":[)"
        R"({"branch":"Rose","level":8,"x":3,"y":1,"type":0,"activeFactor":4,"requirementMatch":2},)"
        R"({"branch":"Blocker","level":0,"x":0,"y":2,"type":3,"activeFactor":0,"requirementMatch":0}]})");

    model->FirstTimeInit();
    sync->LocalLoadBoardObjectPresences();
    ASSERT_EQ(model->BoardObjectCount(), 2);
    EXPECT_TRUE(model->IsDirty());
    const auto rose = model->GetBoardObjectPresenceAt({3, 1});
    EXPECT_EQ(rose->GetRequirementMatch(), MergeGame::RequirementMatch::FullMatch);
    EXPECT_EQ(rose->activeFactor, 4);
    EXPECT_EQ(model->BushCount(), 1);

    FileIO::DeleteFile(BoardObjectPresenceSynchronizer::kBoardPresenceFile);
    sync->LocalLoadBoardObjectPresences();
    EXPECT_EQ(model->BoardObjectCount(), 0);
    EXPECT_FALSE(model->IsDirty());

    MergeLogCapture log;
    model->Init({flower}, true);
    FileIO::WriteText(BoardObjectPresenceSynchronizer::kBoardPresenceFile,
                      R"({"isDirty":false,"boardObjects":[{"branch":"A","level":"1"}]})");
    sync->LocalLoadBoardObjectPresences();
    EXPECT_EQ(model->BoardObjectCount(), 1) << "a damaged file changes nothing";
    EXPECT_EQ(log.lines.size(), 1u);
}

class QuestSyncTest : public testing_support::EngineFixture {};

TEST_F(QuestSyncTest, TheGoalCountIsSavedReadAndIncreased) {
    auto* quest =
        engine::GameObject::Create("Quest")->AddComponent<MergeGame::UserQuestSynchronizer>();
    quest->_goalCount = Int(3);
    quest->LocalLoadUserQuest();
    EXPECT_EQ(quest->_goalCount->Value(), 3) << "no file changes nothing";

    quest->IncreaseGoalCount(4);
    quest->LocalSaveUserQuest();
    EXPECT_EQ(FileIO::ReadText(MergeGame::UserQuestSynchronizer::kQuestFile), R"({"goalCount":7})");

    quest->_goalCount->SetValue(0);
    quest->LocalLoadUserQuest();
    EXPECT_EQ(quest->_goalCount->Value(), 7);

    quest->_goalCount->SetValue(2147483640);
    quest->IncreaseGoalCount(100);
    EXPECT_EQ(quest->_goalCount->Value(), 2147483647);
}

}  // namespace
