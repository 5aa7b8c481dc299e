/*
 * Checks how a level number ends up as a LevelDesign. LogicLoopManager picks an element from the
 * main or the looping collection, or falls back to a default; the element carries a level asset or
 * a comma-separated text, and LevelManager turns either into a design or into a reason for
 * refusing it. CollectionBundle reads those collections from JSON, and its limits are tested here
 * too. The last tests cover the numeric ids that link goals to sprites and tile types, and the
 * downloadable bundle before it has any data. Several tests read the log, so they clear it just
 * before the call whose message they look for.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Json.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TextAsset.h"
#include "game/minigames/linking/CollectibleObject.h"
#include "game/minigames/linking/CollectionBundle.h"
#include "game/minigames/linking/LevelBundle.h"
#include "game/minigames/linking/LevelManager.h"
#include "game/minigames/linking/LogicLoopManager.h"
#include "game/minigames/linking/MechanicFactory.h"
#include "support/EngineFixture.h"

namespace {

using Difficult = LevelDesign::Difficult;
using Pellarin::LevelManager;
namespace kit = PellarinMatch3Kit;

// Holds helpers that build and compare level data; the tests themselves call the parsers directly,
// without opening a board.
class LinkingLevelDataTest : public testing_support::EngineFixture {
protected:
    // Leaves ScriptableLevelData unset, so the element is a pure text one. The collection tests
    // use the text as a label to see which element was chosen; it is never parsed there.
    static kit::LevelDataElement Text(std::string text) {
        kit::LevelDataElement e;
        e.stringLevelData = std::move(text);
        return e;
    }
    // Reads a null goal list as an empty one, so a design without fixed goals can be compared with
    // {}.
    static std::vector<int> Goals(const LevelDesign& d) {
        return d.trueGoal ? *d.trueGoal : std::vector<int>{};
    }
    // Compares the printed forms, which carry kinds, dots, the all-dots goal, moves, difficulty,
    // goals and dropping percent. Width and height are not part of that line, so a difference
    // there would go unnoticed.
    static bool IsDefault(const LevelDesign& d) {
        return d.printMe() == LevelManager::GetDefaultLevelDesign().printMe();
    }
};

// The fields in order are kinds, dots, all-dots goal, moves, difficulty letter, goals joined by
// dashes, and dropping percent. Quotes and spaces are dropped and empty fields are skipped, so
// "4,,42" means 4 kinds and 42 dots, with the all-dots goal at 0 and moves at 15.
TEST_F(LinkingLevelDataTest, LevelTextsGiveTheirDesign) {
    // Fixed goals overrule the first two fields: dots become their sum, and kinds their count plus
    // one if there is an all-dots goal. "4,42,80,15,x,14" therefore gives 1 + 1 = 2 kinds and 14
    // dots, while "3,0,0,12,u,10-12,55" gives 2 + 0 = 2 kinds and 22 dots. A lone 0 as the goal
    // field means no fixed goals, and an unknown letter such as x means Normal.
    struct Case {
        const char* text;
        int kinds, dots, all, moves;
        Difficult difficult;
        std::vector<int> goals;
        int dropping;
    } cases[] = {
        {"4,42,80,15,n,14-14-14", 4, 42, 80, 15, Difficult::Normal, {14, 14, 14}, 0},
        {"5,30,0,20,s,0", 5, 30, 0, 20, Difficult::SuperHard, {}, 0},
        {"4,42,80,15,n,0", 4, 42, 80, 15, Difficult::Normal, {}, 0},
        {"4,42,80,15,x,14", 2, 14, 80, 15, Difficult::Normal, {14}, 0},
        {"3,0,0,12,u,10-12,55", 2, 22, 0, 12, Difficult::UltraHard, {10, 12}, 55},
        {" \"4, 42 ,80\" ,,15 ", 4, 42, 80, 15, Difficult::Normal, {}, 0},
        {"4,,42", 4, 42, 0, 15, Difficult::Normal, {}, 0},
        {"6,30,1,10", 6, 30, 1, 10, Difficult::Normal, {}, 0},
        {"1,0,80,15", 1, 0, 80, 15, Difficult::Normal, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string error;
        const auto design = LevelManager::TryParse(c.text, &error);
        ASSERT_TRUE(design.has_value()) << error;
        EXPECT_EQ(design->totalTypeDots, c.kinds);
        EXPECT_EQ(design->totalDots, c.dots);
        EXPECT_EQ(design->allBallNeed, c.all);
        EXPECT_EQ(design->moveCount, c.moves);
        EXPECT_EQ(design->difficult, c.difficult);
        EXPECT_EQ(Goals(*design), c.goals);
        EXPECT_EQ(design->droppingPercent, c.dropping);
        EXPECT_EQ(design->width, 6);
        EXPECT_EQ(design->gameMode, LevelDesign::GameMode::Normal);
    }
    // A field of 2000 digits is refused, and the null pointer shows that the caller may leave out
    // the reason.
    EXPECT_FALSE(LevelManager::TryParse(std::string(2000, '1'), nullptr).has_value());
}

TEST_F(LinkingLevelDataTest, ABadLevelTextGivesTheDefaultDesignAndItsReason) {
    // The checks work on single kinds, which are the kinds less one when the all-dots goal is not
    // 0. "1,12,80,15" has 1 - 1 = 0 single kinds for its 12 dots and fails, although "1,0,80,15"
    // with no dots is accepted above. "4,10,80,15" has three single kinds, which need 3 * 6 = 18
    // dots. Six fixed goals plus the all-dots goal make 7 kinds, so 6 single ones, one over the
    // limit. Zero moves are refused as well, despite the wording of the message.
    struct Case {
        const char* text;
        const char* error;
    } cases[] = {
        {"3,2,0,10", "number of single types > count dots"},
        {"6,12,0,10", "number of single types > 5"},
        // Five kinds and the all-dots goal pass the kind check, but 12 dots cannot give five
        // colours six each.
        {"6,12,1,10", "count dots < 6 per type"},
        {"4,10,80,15", "count dots < 6 per type"},
        {"4,42,80,0,n,14-14-14", "moves < 0"},
        {"4,42,80,15,n,14-0-14", "true goal contains 0"},
        {"0,0,0,15", "count type dots = 0"},
        {"1,12,80,15", "number of single types = 0"},
        {"4,42,80,15,n,1-1-1-1-1-1", "number of single types > 5"},
        {"4,-42,80,15", "a field is not a number"},
        {"4,42,80,15,n,14-x", "a true goal is not a number"},
        {"4,99999999999,80,15", "a field is not a number"},
        {"4,42,80,15,n,2147483647-2147483647", "true goal too large"},
        {"", "count type dots = 0"},
    };
    // Each text goes through both entry points: TryParse returns nothing and hands back the
    // reason, while ParseFromString never fails its caller, logging the reason and returning the
    // default design.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string error;
        EXPECT_FALSE(LevelManager::TryParse(c.text, &error).has_value());
        EXPECT_EQ(error, c.error);
        // Without this, messages left by an earlier row or by TryParse could satisfy the two log
        // checks below.
        ClearLog();
        EXPECT_TRUE(IsDefault(LevelManager::ParseFromString(c.text)));
        EXPECT_TRUE(Logged(std::string("level data exception: ") + c.error));
        EXPECT_TRUE(Logged("get level data: wrong format"));
    }
}

// An asset follows the same rules as a text. Its two fixed goals give 12 + 16 = 28 dots, and 2 + 1
// = 3 kinds because the multi-colour goal of 30 becomes the all-dots goal. The cake goal adds
// neither a kind nor dots.
TEST_F(LinkingLevelDataTest, AnAssetTakesItsSizeAndGoalsAndFailsLikeAText) {
    auto asset = std::make_shared<kit::LevelData>();
    asset->Width = 5;
    asset->Height = 7;
    asset->Moves = 18;
    asset->UiDifficult = kit::UiDifficult::SuperHard;
    asset->totalTypeDots = 9;  // replaced by the fixed goals
    asset->trueGoal = {12, 16};
    asset->Goals = {
        {kit::GoalType::CollectMultiColorDots, {}, {}, {}, {}, {}, 30},
        {kit::GoalType::CollectCollectibles, {}, {}, {}, {}, kit::CollectibleType::Cake, 3}};
    const LevelDesign d = LevelManager::CreateFromLevelDataElement(asset);
    EXPECT_EQ(d.width, 5);
    EXPECT_EQ(d.height, 7);
    EXPECT_EQ(d.moveCount, 18);
    EXPECT_EQ(d.difficult, Difficult::SuperHard);
    EXPECT_EQ(d.allBallNeed, 30);
    EXPECT_EQ(d.totalTypeDots, 3);
    EXPECT_EQ(d.totalDots, 28);
    // Compares pointers: the design refers to this very asset, not to a copy of it.
    EXPECT_EQ(d.levelData, asset);

    // With an empty goal list the kinds and single dots come from the asset. The copied goal of 30
    // still takes one kind, so 4 kinds leave 3 single ones: 12 dots are too few, and 18 are just
    // enough. Seven kinds leave 6, one too many.
    struct Case {
        const char* name;
        int moves;
        std::vector<int> goal;
        int kinds, singleDots;
        const char* error;
    } cases[] = {
        {"no moves", 0, {12}, 0, 0, "moves < 0"},
        {"a zero goal", 10, {12, 0}, 0, 0, "true goal contains 0"},
        {"shared out, too few dots", 10, {}, 4, 12, "count dots < 6 per type"},
        {"shared out, six kinds", 10, {}, 7, 60, "number of single types > 5"},
        {"shared out", 10, {}, 4, 18, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh copy per row keeps the goal pushed below out of the shared asset; otherwise the
        // single-dots goals would pile up from row to row.
        auto a = std::make_shared<kit::LevelData>(*asset);
        a->Moves = c.moves;
        a->trueGoal = c.goal;
        a->totalTypeDots = c.kinds;
        a->Goals.push_back(
            {kit::GoalType::CollectTotalSingleDots, {}, {}, {}, {}, {}, c.singleDots});
        std::string error;
        const auto made = LevelManager::TryCreate(a, &error);
        // An empty error text marks the rows that must succeed: its first character is the
        // terminating zero, so the negation is true.
        EXPECT_EQ(made.has_value(), !*c.error);
        EXPECT_EQ(error, c.error);
    }
}

// Level numbers start at 1, so level 50 takes the last of the fifty main elements. Later levels
// are looked up in the looping collection.
TEST_F(LinkingLevelDataTest, TheMainListThenTheFirstLoopWhoseConditionsHoldThenTheDefault) {
    // This is a reference to the manager's own bundle, so the assignments below change what later
    // lookups return.
    auto& bundle = LogicLoopManager::CollectionBundle();
    bundle.CollectionMain = std::make_shared<kit::LevelDataCollection>();
    for (int i = 1; i <= 50; ++i)
        bundle.CollectionMain->LevelDataList.push_back(Text("main " + std::to_string(i)));
    bundle.CollectionLoop = std::make_shared<kit::LoopLevelDataCollection>();
    auto& loop = bundle.CollectionLoop->LoopTypeList.emplace_back();
    // Both conditions have to hold: level 56 passes the first but is no multiple of 5, and so
    // falls through to the default.
    loop.LoopConditionList = {{kit::LoopTypeCondition::LoopType::From, 51},
                              {kit::LoopTypeCondition::LoopType::DividedBy, 5}};
    for (int i = 0; i < 8; ++i) loop.LevelDataList.push_back(Text("loop " + std::to_string(i)));

    EXPECT_EQ(LogicLoopManager::GetLevelDataElementFromCollection(1).stringLevelData, "main 1");
    EXPECT_EQ(LogicLoopManager::GetLevelDataElementFromCollection(50).stringLevelData, "main 50");
    // The position comes from the DividedBy condition and wraps around the eight elements. Level
    // 55 gives 55 / 5 - 1 = 10, and 10 % 8 = 2; level 100 gives 19, so 3; level 225 gives 44, so
    // 4.
    EXPECT_EQ(LogicLoopManager::GetLevelDataElementFromCollection(55).stringLevelData, "loop 2");
    EXPECT_EQ(LogicLoopManager::GetLevelDataElementFromCollection(100).stringLevelData, "loop 3");
    EXPECT_EQ(LogicLoopManager::GetLevelDataElementFromCollection(45 * 5).stringLevelData,
              "loop 4");
    // Clears the log so that the message checked below belongs to level 56.
    ClearLog();
    EXPECT_EQ(LogicLoopManager::GetLevelDataElementFromCollection(56).stringLevelData,
              "4,42,80,15,n,14-14-14");
    EXPECT_TRUE(Logged("get data element from default!"));
    // A level past the main list that no element takes plays the default design.
    EXPECT_TRUE(IsDefault(LevelManager::GetLevelData(56)));
}

TEST_F(LinkingLevelDataTest, LoopConditions) {
    using T = kit::LoopTypeCondition::LoopType;
    // The index is zero-based, never below 0, and computed even when the condition fails.
    // DividedBy gives level / value - 1, so 56 with 5 gives 11 - 1 = 10, and 3 gives -1, raised to
    // 0. From gives level - value (60 - 51 = 9), and To gives level - 1 (30 gives 29). A divisor
    // of 0 never holds and must not be divided by.
    struct Case {
        T type;
        int value, level;
        bool holds;
        int index;
    } cases[] = {
        {T::DividedBy, 5, 55, true, 10}, {T::DividedBy, 5, 56, false, 10},
        {T::DividedBy, 0, 10, false, 0}, {T::DividedBy, -1, 7, true, 0},
        {T::DividedBy, 5, 3, false, 0},  {T::DividedBy, 5, 0, true, 0},
        {T::From, 51, 51, true, 0},      {T::From, 51, 60, true, 9},
        {T::From, 51, 50, false, 0},     {T::To, 30, 30, true, 29},
        {T::To, 30, 31, false, 30},      {T::To, 30, 0, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.type)) + " " + std::to_string(c.value) +
                     " @" + std::to_string(c.level));
        const kit::LoopTypeCondition cond{c.type, c.value};
        EXPECT_EQ(cond.IsCorrectCondition(c.level), c.holds);
        EXPECT_EQ(cond.GetIndexByLevel(c.level), c.index);
    }
}

// Runs on the collections as they ship, calling the Try forms directly, because the forgiving ones
// would hide a broken level behind the default design.
TEST_F(LinkingLevelDataTest, TheBuiltInCollectionsGiveAPlayableDesignForEveryLevel) {
    for (int level = 1; level <= 300; ++level) {
        SCOPED_TRACE(level);
        const auto e = LogicLoopManager::GetLevelDataElementFromCollection(level);
        std::string error;
        // An asset takes precedence over the text, which is read when there is no asset.
        const auto d = e.ScriptableLevelData
                           ? LevelManager::TryCreate(e.ScriptableLevelData, &error)
                           : LevelManager::TryParse(e.stringLevelData, &error);
        ASSERT_TRUE(d.has_value()) << error;
        EXPECT_LE(d->totalTypeDots - (d->allBallNeed ? 1 : 0), 5);
    }
    // The log is checked after the loop, so one level without an element among the 300 is enough
    // to fail here.
    EXPECT_FALSE(Logged("get data element from default!"));
    // Makes sure that the loop took the asset branch at least once.
    EXPECT_TRUE(LogicLoopManager::GetLevelDataElementFromCollection(5).ScriptableLevelData);
}

TEST_F(LinkingLevelDataTest, BundleReaderRefusesWhatTheBoardCouldNotPlay) {
    // Builds an array of 36 empty tile objects, with a comma before each but the first. It fits a
    // 6 x 6 board exactly and is six short of the 42 cells of a 6 x 7 one.
    const std::string tiles36 = [] {
        std::string t = "[";
        for (int i = 0; i < 36; ++i) t += std::string(i ? "," : "") + "{}";
        return t + "]";
    }();
    // The collections and a tile's fields may be left out, but a value that is present has to fit.
    // The rows with a bad tile type or goal use a 1 x 1 board with its one tile, so the tile count
    // cannot be the cause of the refusal.
    struct Case {
        const char* name;
        std::string text;
        bool reads;
    } cases[] = {
        {"empty object", "{}", true},
        {"a text", R"({"CollectionMain":{"LevelDataList":[{"text":"3,30,0,10"}]}})", true},
        {"a board",
         R"({"CollectionMain":{"LevelDataList":[{"asset":{"Width":6,"Height":6,"Tiles":)" +
             tiles36 + "}}]}}",
         true},
        {"tiles short of the board",
         R"({"CollectionMain":{"LevelDataList":[{"asset":{"Width":6,"Height":7,"Tiles":)" +
             tiles36 + "}}]}}",
         false},
        {"too wide", R"({"CollectionMain":{"LevelDataList":[{"asset":{"Width":600,"Height":1}}]}})",
         false},
        {"a tile type past the last",
         R"({"CollectionMain":{"LevelDataList":[{"asset":{"Width":1,"Height":1,"Tiles":[{"TileType":6}]}}]}})",
         false},
        {"a negative goal",
         R"({"CollectionMain":{"LevelDataList":[{"asset":{"Width":1,"Height":1,"Tiles":[{}],"trueGoal":[-3]}}]}})",
         false},
        {"a text of the wrong kind", R"({"CollectionMain":{"LevelDataList":[{"text":7}]}})", false},
        {"a condition of an unknown kind",
         R"({"CollectionLoop":{"LoopTypeList":[{"LoopConditionList":[{"currentLoopType":3}]}]}})",
         false},
        {"not JSON", "{\"CollectionMain\":", false},
        {"nested too deep", std::string(600, '[') + std::string(600, ']'), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        EXPECT_EQ(kit::CollectionBundle::Read(c.text, &error).has_value(), c.reads) << error;
    }
}

// An id's tens give the family and its units the member: collectibles start at 10, blockers at 20
// and slots at 30, with plain colours below 10. Cake is 11, stone 21 and jelly 32, and
// GetTileTypeByID goes back from id to family.
TEST_F(LinkingLevelDataTest, MechanicIdsSpritesAndGoalTexts) {
    kit::LevelGoalData cake;
    cake.Type = kit::GoalType::CollectCollectibles;
    cake.collectibleType = kit::CollectibleType::Cake;
    EXPECT_EQ(MechanicFactory::GetMechanicId(cake), 11);
    // The initialiser goes by position: slot type is fourth, blocker type fifth, collectible type
    // sixth and the count last. Reordering the fields of LevelGoalData would change what these
    // lines mean.
    kit::LevelGoalData stone{kit::GoalType::CollectBlockers, {}, {}, {},
                             kit::BlockerType::Stone,        {}, 2};
    EXPECT_EQ(MechanicFactory::GetMechanicId(stone), 21);
    kit::LevelGoalData jelly{kit::GoalType::CollectSlots, {}, {}, kit::SlotType::Jelly, {}, {}, 2};
    EXPECT_EQ(MechanicFactory::GetMechanicId(jelly), 32);
    EXPECT_EQ(MechanicFactory::GetMechanicId({kit::GoalType::CollectMultiColorDots}), 0);
    EXPECT_EQ(MechanicFactory::GetTileTypeByID(4), kit::TileType::Color);
    EXPECT_EQ(MechanicFactory::GetTileTypeByID(11), kit::TileType::Collectible);
    EXPECT_EQ(MechanicFactory::GetTileTypeByID(25), kit::TileType::Blocker);

    auto* factory = engine::GameObject::Create("Mechanics")->AddComponent<MechanicFactory>();
    EXPECT_EQ(factory->GetMechanicSprite(11).path, "Sprites/Linking/Cake");
    EXPECT_EQ(factory->GetMechanicSprite(21).path, "Sprites/Linking/Stone");
    EXPECT_TRUE(factory->GetMechanicSprite(4).empty());
    EXPECT_TRUE(factory->GetMechanicSprite(13).empty());  // no fourth collectible
    EXPECT_NE(factory->GetMechanicGoalParticle(12), nullptr);
    EXPECT_EQ(factory->GetMechanicGoalParticle(22), nullptr);

    CollectibleObject* piece = factory->CreateCollectibleObj(kit::CollectibleType::Cake, nullptr);
    ASSERT_NE(piece, nullptr);
    // The piece carries the same id that GetMechanicId gives for a cake goal, so pieces and goals
    // can be matched by number.
    EXPECT_EQ(piece->id, 11);
    EXPECT_EQ(piece->tileType, kit::TileType::Collectible);
    EXPECT_EQ(piece->GetSprite().path, "Sprites/Linking/Cake");
    EXPECT_FLOAT_EQ(piece->transform().localScale().x, 0.72f);

    EXPECT_EQ(stone.ToString(), "Collect 2 blockers");
    EXPECT_EQ((kit::LevelGoalData{kit::GoalType::CollectTotalSingleDots, {}, {}, {}, {}, {}, 40})
                  .ToString(),
              "Collect 40 total single dots");
    // A goal type without a wording of its own yields an empty text instead of failing.
    EXPECT_EQ((kit::LevelGoalData{static_cast<kit::GoalType>(9)}).ToString(), "");
}

TEST_F(LinkingLevelDataTest, TheDownloadableBundleServesNothingBeforeItIsInitialised) {
    auto* bundle = engine::GameObject::Create("LevelBundle")->AddComponent<LevelBundle>();
    EXPECT_EQ(bundle->GetData(), nullptr);
    // Both flags start at the opposite of the expected value, so a callback that never runs fails
    // both checks.
    bool answered = false, gotAssets = true;
    // The callback writes to locals by reference, which works here because it runs before Init
    // returns.
    bundle->Init("linking", "", 1, [&](bool ok) {
        answered = true;
        gotAssets = ok;
    });
    EXPECT_TRUE(answered);  // no location: refused at once
    EXPECT_FALSE(gotAssets);

    // A downloaded asset's bytes go through the same reader.
    const kit::CollectionBundle good(
        "levels", R"({"CollectionMain":{"LevelDataList":[{"text":"3,30,0,10"}]}})");
    ASSERT_EQ(good.CollectionMain->LevelDataList.size(), 1u);
    // The constructor cannot report an error, so unreadable bytes leave both collections present
    // but without main levels, and a caller can use them without a null check.
    const kit::CollectionBundle bad("levels", std::string(600, '[') + std::string(600, ']'));
    ASSERT_TRUE(bad.CollectionMain && bad.CollectionLoop);
    EXPECT_TRUE(bad.CollectionMain->LevelDataList.empty());
}

}  // namespace
