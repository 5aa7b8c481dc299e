/*
 * Plays the board through its wired parts, from fresh boards, blockers, drops and merges to seed
 * generation, pointer input and the selection square. A test usually lays records, acts through a
 * variable, a drag or a press, and then compares the event logs with the model. Events are raised
 * at once while a new object's record joins the model a frame later, so checks before and after
 * Step() differ on purpose. Random choices are scripted with fixed draws, which also pins how many
 * draws are made.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "game/merge/core/toolkit/MultiplePools.h"
#include "support/ScriptedRandom.h"
#include "support/merge/MergeLogCapture.h"
#include "tests/game/merge_board/BoardSceneFixture.h"

namespace {

using namespace merge_board_test;
using testing_support::ScriptedRandom;

// Holds the parts of a record that are compared by value. Records themselves are shared pointers,
// whose equality would tell no more than whether they are the same object.
struct Placed {
    std::string branch;
    int level;
    BoardCoordinate cell;
    int factor;
    bool operator==(const Placed&) const = default;
};

std::vector<Placed> Describe(const std::vector<Record>& records) {
    std::vector<Placed> out;
    for (const auto& r : records)
        out.push_back({r->branchName, r->level, r->coordinate, r->activeFactor});
    return out;
}

class BoardSceneTest : public BoardSceneFixture {};

// The start objects take the middle cells (3, 4), (3, 3) and (2, 3). The five blockers take the
// last cells of the outward walk with factors rising towards its end, so the one with factor 1 is
// the innermost and opens first.
TEST_F(BoardSceneTest, AFreshBoardSpiralsOutFromTheMiddleWithTheBlockersOutermost) {
    auto fresh = spawner->CreateFreshBoardObjectData();
    ASSERT_TRUE(fresh);
    const std::vector<Placed> expected{{"Base", 0, {3, 4}, 0},    {"Base", 0, {3, 3}, 0},
                                       {"Base", 1, {2, 3}, 0},    {"Blocker", 0, {2, 8}, 1},
                                       {"Blocker", 0, {3, 8}, 2}, {"Blocker", 0, {4, 8}, 3},
                                       {"Blocker", 0, {5, 8}, 4}, {"Blocker", 0, {6, 8}, 5}};
    EXPECT_EQ(Describe(*fresh), expected);

    // A larger level two: 8 x 10 with 12 blockers.
    boards->_boards.push_back(boards->_boards[0]);
    boards->AdjustConfigsForLevel(2, 8, 10, 12);
    // Without start objects the records are blockers alone, so the list shows just the tail of the
    // walk.
    boards->_boards[1].initBoardObjects.clear();
    level->SetValueWithoutNotify(2);
    auto bigger = spawner->CreateFreshBoardObjectData();
    ASSERT_TRUE(bigger);
    std::vector<BoardCoordinate> cells;
    for (const auto& r : *bigger) {
        EXPECT_EQ(r->type, BoardObjectType::LevelBlocker);
        cells.push_back(r->coordinate);
    }
    // Four cells of the top row, then the bottom row from right to left: 4 + 8 = 12 blockers, the
    // last of them on (0, 0) with factor 12.
    std::vector<BoardCoordinate> want{{4, 9}, {5, 9}, {6, 9}, {7, 9}, {7, 0}};
    for (int x = 6; x >= 0; --x) want.push_back({x, 0});
    EXPECT_EQ(cells, want);
    EXPECT_EQ((*bigger)[11]->activeFactor, 12);
}

TEST_F(BoardSceneTest, TheFirstGoalOpensTheInnermostBlockerAndABaseObjectJoinsAFrameLater) {
    spawner->SpawnExistings();
    EXPECT_EQ(model->BoardObjectCount(), 0) << "objects join the model a frame after set-up";
    Step();
    ASSERT_EQ(model->BoardObjectCount(), 8);
    ASSERT_NE(ObjectAt({3, 4}), nullptr);
    EXPECT_EQ(ObjectAt({3, 4})
                  ->gameObject()
                  .GetComponentInChildren<engine::SpriteRenderer>()
                  ->sprite.path,
              "Sprites/Merge/Base0");

    // The goal reaches factor 1, so the blocker on (2, 8) opens within this call and hands out a
    // Base 0 record for the same cell. The cell then stays empty until the new object joins in the
    // next frame.
    goal->SetValue(1);
    EXPECT_FALSE(model->IsCellOccupied(2, 8)) << "the blocker's record leaves at once";
    ASSERT_EQ(fromBush.raised.size(), 1u);
    const Record released = fromBush.Arg<Record>(0, 0);
    EXPECT_EQ(Describe({released}), (std::vector<Placed>{{"Base", 0, {2, 8}, 0}}));
    EXPECT_FALSE(model->IsCellOccupied(2, 8));
    Step();
    ASSERT_TRUE(model->IsCellOccupied(2, 8));
    EXPECT_EQ(model->GetBoardObjectPresenceAt({2, 8}), released);
    EXPECT_TRUE(model->IsCellOccupied(3, 8)) << "factor 2 stays";
}

// A blocker opens when the goal is at least its factor. The released level is the factor less one,
// capped at 6: factor 2 gives 1, factor 1 gives 0, and factor 9 gives 6.
TEST_F(BoardSceneTest, BlockersOpenAtOrAboveTheirFactorAndReleaseAtMostLevelSix) {
    struct Case {
        int goalWhenEnabled;
        int factor;
        bool opens;
        int releasedLevel;
    } cases[] = {
        {2, 2, true, 1},  // equal: opens when enabled
        {2, 1, true, 0},  // past the factor (mended: it used to stay for good)
        {1, 3, false, 0},
        {9, 9, true, 6},  // factor 9 releases level 6, not 8
    };
    int column = 0;
    for (const auto& c : cases) {
        fromBush.raised.clear();
        // Set silently and before the blocker is laid, so that the opening comes from the check
        // made on being enabled and not from a change of the goal.
        goal->SetValueWithoutNotify(c.goalWhenEnabled);
        const BoardCoordinate cell{column++, 6};
        Lay({MakeRecord("Blocker", 0, cell, BoardObjectType::LevelBlocker, c.factor)});
        // After Lay() the released object may already stand on the same cell, so occupancy alone
        // is not enough and the type is compared too.
        const bool blockerStays =
            model->IsCellOccupied(cell.x, cell.y) &&
            model->GetBoardObjectPresenceAt(cell)->type == BoardObjectType::LevelBlocker;
        EXPECT_EQ(blockerStays, !c.opens) << c.factor;
        ASSERT_EQ(fromBush.raised.size(), c.opens ? 1u : 0u) << c.factor;
        if (c.opens) {
            EXPECT_EQ(fromBush.Arg<Record>(0, 0)->level, c.releasedLevel);
            EXPECT_EQ(fromBush.Arg<Record>(0, 0)->coordinate, cell);
        }
    }
}

// The four drops follow one another on the same board, so each starts from where the last one left
// the objects. Base 4 makes the first three, and the two Base 2 objects are kept for the merge.
TEST_F(BoardSceneTest, DropsMoveSwapMergeOrReturnByWhereTheObjectIsReleased) {
    Lay({MakeRecord("Base", 2, {0, 0}), MakeRecord("Base", 2, {1, 0}),
         MakeRecord("Blocker", 0, {2, 0}, BoardObjectType::LevelBlocker, 5),
         MakeRecord("Base", 4, {3, 0})});
    const Record a = model->GetBoardObjectPresenceAt({0, 0});
    const Record b = model->GetBoardObjectPresenceAt({1, 0});

    // On its own cell: two moves naming the same cell; nothing changes.
    DragCells({3, 0}, {3, 0});
    ASSERT_EQ(moved.raised.size(), 2u);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(moved.Arg<BoardCoordinate>(i, 0), (BoardCoordinate{3, 0}));
        EXPECT_EQ(moved.Arg<BoardCoordinate>(i, 1), (BoardCoordinate{3, 0}));
    }
    // Gives the object time to come to rest, because one that is still moving ignores the next
    // drag.
    StepSeconds(0.5);

    // On a blocker (no drag component): back to its own cell; the blocker stays.
    moved.raised.clear();
    DragCells({3, 0}, {2, 0});
    ASSERT_EQ(moved.raised.size(), 1u);
    EXPECT_EQ(moved.Arg<BoardCoordinate>(0, 1), (BoardCoordinate{3, 0}));
    EXPECT_EQ(model->GetBoardObjectPresenceAt({2, 0})->type, BoardObjectType::LevelBlocker);
    StepSeconds(0.5);

    // On an empty cell: one move from the old cell to the new one.
    moved.raised.clear();
    DragCells({3, 0}, {5, 5});
    ASSERT_EQ(moved.raised.size(), 1u);
    EXPECT_EQ(moved.Arg<BoardCoordinate>(0, 0), (BoardCoordinate{3, 0}));
    EXPECT_EQ(moved.Arg<BoardCoordinate>(0, 1), (BoardCoordinate{5, 5}));
    EXPECT_TRUE(model->IsCellOccupied(5, 5));
    StepSeconds(0.5);

    // On a mergeable object: [A, B], no move event, the result on B's cell.
    moved.raised.clear();
    DragCells({0, 0}, {1, 0});
    ASSERT_EQ(merged.raised.size(), 1u);
    EXPECT_EQ(merged.Arg<Record>(0, 0), a);
    EXPECT_EQ(merged.Arg<Record>(0, 1), b);
    EXPECT_TRUE(moved.raised.empty());
    ASSERT_EQ(mergedSpawned.raised.size(), 1u);
    const Record result = mergedSpawned.Arg<Record>(0, 0);
    EXPECT_EQ(Describe({result}), (std::vector<Placed>{{"Base", 3, {1, 0}, 0}}));
    // The result is announced at once but stands in the model only after this frame.
    Step();
    EXPECT_EQ(model->GetBoardObjectPresenceAt({1, 0}), result);
    EXPECT_FALSE(model->IsCellOccupied(0, 0));
}

// Three draws are used whichever way the choice goes. In the first case 0.5 is within 0.6 and the
// priority branch T wins, although a plain draw of 0.2 would give R. In the other two 0.7 is above
// 0.6, so the last draw decides: 0.4 falls in R's half and 0.6 in T's.
TEST_F(BoardSceneTest, ALevelSixMergeFavoursTheBranchesOnTheBoardInThreeDraws) {
    struct Case {
        std::vector<double> draws;
        std::string branch;
    } cases[] = {
        {{0.3, 0.5, 0.2}, "T"},  // priority [T, R]: T first
        {{0.3, 0.7, 0.4}, "R"},  // r > 0.6: the plain draw
        {{0.3, 0.7, 0.6}, "T"},
    };
    for (const auto& c : cases) {
        // Walks over the copy that CurrentObjectsPresence() returns, so the model may change
        // meanwhile. The step afterwards lets the objects of the previous case go before new ones
        // are laid.
        for (const auto& r : model->CurrentObjectsPresence())
            if (auto* o = r->referenceBoardObject.get())
                engine::GameObject::Destroy(&o->gameObject());
        Step();
        mergedSpawned.raised.clear();
        Lay({MakeRecord("T", 7, {0, 0}), MakeRecord("R", 7, {1, 0}), MakeRecord("Base", 6, {2, 0}),
             MakeRecord("Base", 6, {3, 0})});
        {
            ScriptedRandom draws(c.draws);  // fails on a missing or extra draw
            DragCells({2, 0}, {3, 0});
        }
        ASSERT_EQ(mergedSpawned.raised.size(), 1u);
        EXPECT_EQ(mergedSpawned.Arg<Record>(0, 0)->branchName, c.branch) << c.draws[1];
        EXPECT_EQ(mergedSpawned.Arg<Record>(0, 0)->level, 7);
    }
}

TEST_F(BoardSceneTest, ALevelSixMergeWithAPriorityBranchItCannotReachStillHasAResult) {
    // "Q" 7 stands on the board but Base 6 does not lead to it.
    Node("Q", 7);
    graph->OnEnable();
    Lay({MakeRecord("Q", 7, {0, 0}), MakeRecord("Base", 6, {2, 0}), MakeRecord("Base", 6, {3, 0})});
    MergeLogCapture log;
    {
        // The 0.5 asks for the priority branch, but Q cannot be reached from Base 6, so the choice
        // falls back to the plain draw, where 0.9 lies in T's half. Nothing is logged on the way.
        ScriptedRandom draws({0.3, 0.5, 0.9});
        DragCells({2, 0}, {3, 0});
    }
    ASSERT_EQ(mergedSpawned.raised.size(), 1u);
    EXPECT_EQ(mergedSpawned.Arg<Record>(0, 0)->branchName, "T");
    EXPECT_TRUE(log.lines.empty());
}

// An object is taken at level 8, less than 0.5 units from the container and with room in the
// inventory. At 0.49 it goes in and at exactly 0.5 it does not; level 7 is refused even at 0.1.
// The full inventory refuses too, and is the one case here that raises containerFull.
TEST_F(BoardSceneTest, TheInventoryTakesHighFlowersReleasedWithinHalfAUnit) {
    auto* inventory =
        engine::GameObject::Create("Inventory")->AddComponent<MergeGame::MaterialFlowerContainer>();
    inventory->_baseCapacity = 1;
    inventory->FirstTimeInit();
    container->SetValue({3, 3, 0});
    struct Case {
        int level;
        float offset;
        bool full;
        bool taken;
    } cases[] = {
        {8, 0.49f, false, true},
        {8, 0.5f, false, false},
        {7, 0.1f, false, false},
        {8, 0.1f, true, false},
    };
    for (const auto& c : cases) {
        toContainer.raised.clear();
        containerFull.raised.clear();
        disappeared.raised.clear();
        inventory->Init(
            c.full ? std::vector<Record>{MakeRecord("F", 8, {0, 0})} : std::vector<Record>{}, 1);
        const Record r = MakeRecord("R", c.level, {6, 8});
        Lay({r});
        BoardObject* object = r->referenceBoardObject.get();
        ASSERT_NE(object, nullptr);
        object->_flowerContainer = inventory;
        // Puts the object itself next to the container without a drag, while its record was laid
        // on (6, 8).
        object->RootTransform()->SetPosition({3 + c.offset, 3, 0});
        EXPECT_EQ(object->TryAddToContainer(), c.taken) << c.level << " " << c.offset;
        EXPECT_EQ(toContainer.raised.size(), c.taken ? 1u : 0u);
        EXPECT_EQ(disappeared.raised.size(), c.taken ? 1u : 0u);
        EXPECT_EQ(containerFull.raised.size(), c.full ? 1u : 0u);
        engine::GameObject::Destroy(&object->gameObject());
        Step();
    }
}

// The values fit distance / 8 held between 0.3 and the move duration of 1: 4 / 8 = 0.5, 2 / 8 =
// 0.25 is raised to 0.3, and 10 / 8 = 1.25 is cut to 1.
TEST_F(BoardSceneTest, AGeneratedObjectsFirstLegIsTimedByItsDistance) {
    Lay({MakeRecord("Base", 0, {0, 0})});
    BoardObject* object = ObjectAt({0, 0});
    ASSERT_NE(object, nullptr);
    struct Case {
        float distance, seconds;
    } cases[] = {{10, 1}, {4, 0.5f}, {1, 0.3f}, {8, 1}, {2, 0.3f}};
    object->_moveDuration = 1;
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(object->GeneratorMoveDuration(c.distance), c.seconds) << c.distance;
}

// R on (2, 0) is paired with the earlier R on (0, 0), and the later object comes first in the
// pair. T has the same level but is passed over because its branch differs.
TEST_F(BoardSceneTest, TheHinterPairsTheEarliestMergeableRecordsAndNeverABlocker) {
    Lay({MakeRecord("R", 7, {0, 0}), MakeRecord("T", 7, {1, 0}), MakeRecord("R", 7, {2, 0}),
         MakeRecord("Blocker", 0, {3, 0}, BoardObjectType::LevelBlocker, 9),
         MakeRecord("Blocker", 0, {4, 0}, BoardObjectType::LevelBlocker, 9)});
    auto* hinter = engine::GameObject::Create("Hinter")->AddComponent<BoardObjectMergeHinter>();
    hinter->_boardPresences = model;
    hinter->_upgradeGraph = graph;
    std::pair<BoardObject*, BoardObject*> pair;
    ASSERT_TRUE(hinter->TryFindMergablePair(pair));
    EXPECT_EQ(pair.first, ObjectAt({2, 0}));
    EXPECT_EQ(pair.second, ObjectAt({0, 0}));

    // Two blockers could "merge" in the graph's eyes (same branch and level): never hinted.
    graph->Connect(graph->GetNode("Blocker", 0), Node("Blocker", 1), 1);
    graph->OnEnable();
    // Without this object one R and one T are left, which cannot merge with each other, besides
    // the two blockers. The failed search also clears the pair filled in before.
    engine::GameObject::Destroy(&ObjectAt({2, 0})->gameObject());
    Step();
    EXPECT_FALSE(hinter->TryFindMergablePair(pair)) << "a destroyed object and blockers only";
    EXPECT_EQ(pair.first, nullptr);

    hinter->StopHint();  // no pair remembered: nothing
}

// The weights add up to ranges: under 0.5 gives Base 0, from there to 0.8 Base 1 and the rest Base
// 3, so the draw of 0.9 lands on Base 3. The price is the boost value, hence 3 hearts at boost 3.
TEST_F(BoardSceneTest, SeedsCostTheBoostInHeartsAndTwoInOneFrameNeverShareACell) {
    auto* genNode = graph->AddNode<SeedGeneratorUpgradeNode>("Generator", 0);
    genNode->_generatedObjects = {{"Base", 0, 0.5f}, {"Base", 1, 0.3f}, {"Base", 3, 0.2f}};
    graph->OnEnable();
    auto hearts = std::make_shared<SoSystem::IntegerVariable>();
    auto boost = std::make_shared<SoSystem::IntegerVariable>();
    auto maxBoost = std::make_shared<SoSystem::IntegerVariable>();
    EventLog outOfHearts, noSpace, lucky;
    auto* generator = engine::GameObject::Create("Generator")->AddComponent<SeedGenerator>();
    generator->_boardDescriptions = boards;
    generator->_userBoardLevel = level;
    generator->_presenceList = model;
    generator->_upgradeGraph = graph;
    generator->_greenHeart = hearts;
    generator->_seedGenerationBoost = boost;
    generator->_maxBoostLevel = maxBoost;
    generator->_onOutOfGreenHeart = outOfHearts.event;
    generator->_onNoSpaceForNewObject = noSpace.event;
    generator->_onLuckGeneration = lucky.event;
    generator->_onNewObjectGenerated = generated.event;  // the spawner listens here
    maxBoost->SetValueWithoutNotify(3);

    // Boost 3 and 2 hearts: out of hearts, nothing drawn.
    boost->SetValueWithoutNotify(3);
    hearts->SetValueWithoutNotify(2);
    {
        // With an empty script any draw fails the test, which pins that the hearts are checked
        // before anything is drawn.
        ScriptedRandom none({});
        EXPECT_EQ(generator->GenerateNewSeed(genNode), nullptr);
    }
    EXPECT_EQ(outOfHearts.raised.size(), 1u);

    // 3 hearts, draw 0.9: (Base, 3) on (0, 0), lucky; the caller's hearts go to 0.
    hearts->SetValueWithoutNotify(3);
    generator->_referenceSeedGeneratorNode = genNode;
    {
        ScriptedRandom draw({0.9});
        generator->GenerateSeedFromUI();
    }
    EXPECT_EQ(hearts->Value(), 0);
    EXPECT_EQ(lucky.raised.size(), 1u);
    ASSERT_EQ(generated.raised.size(), 1u);
    EXPECT_EQ(Describe({generated.Arg<Record>(0, 0)}),
              (std::vector<Placed>{{"Base", 3, {0, 0}, 0}}));

    // Boost steps wrap: 3 -> 1 -> 3.
    generator->Boost(1);
    EXPECT_EQ(boost->Value(), 1);
    generator->Boost(-1);
    EXPECT_EQ(boost->Value(), 3);

    // Mended: the first object is not in the model yet; a second one this frame looks past it.
    boost->SetValueWithoutNotify(1);
    hearts->SetValueWithoutNotify(10);
    Record second;
    {
        ScriptedRandom draw({0.1});
        second = generator->GenerateNewSeed(genNode);
    }
    ASSERT_NE(second, nullptr);
    // (0, 0) is passed over although the model does not hold it yet, and the search goes on to the
    // next row of the same column.
    EXPECT_EQ(second->coordinate, (BoardCoordinate{0, 1}));
    Step();
    // GenerateNewSeed() alone puts no object on the board; the one counted here came through
    // GenerateSeedFromUI().
    EXPECT_EQ(model->BoardObjectCount(), 1) << "the spawned object joined; the bare record did not";
}

// The 63 records fill the 7 x 9 board while the hearts stand at 0, so both refusals would apply.
// Just the one for lack of space is raised, which fixes the order of the checks.
TEST_F(BoardSceneTest, AFullBoardStopsAGenerationBeforeTheHeartsAreLookedAt) {
    auto* genNode = graph->AddNode<SeedGeneratorUpgradeNode>("Generator", 0);
    genNode->_generatedObjects = {{"Base", 0, 1}};
    graph->OnEnable();
    std::vector<Record> all;
    for (int x = 0; x < 7; ++x)
        for (int y = 0; y < 9; ++y) all.push_back(MakeRecord("Base", 0, {x, y}));
    model->Init(all, true);
    EventLog outOfHearts, noSpace;
    auto* generator = engine::GameObject::Create("Generator")->AddComponent<SeedGenerator>();
    generator->_boardDescriptions = boards;
    generator->_userBoardLevel = level;
    generator->_presenceList = model;
    generator->_greenHeart = std::make_shared<SoSystem::IntegerVariable>();  // 0 hearts
    generator->_onOutOfGreenHeart = outOfHearts.event;
    generator->_onNoSpaceForNewObject = noSpace.event;
    EXPECT_EQ(generator->GenerateNewSeed(genNode), nullptr);
    EXPECT_EQ(noSpace.raised.size(), 1u);
    EXPECT_TRUE(outOfHearts.raised.empty());
}

}  // namespace

namespace {

using namespace merge_board_test;

class BoardInputTest : public BoardSceneFixture {};

// The first press selects, and the next press on the selected object taps it. Presses on an empty
// cell or off the board raise the cell event as well, so the first four presses give four raises.
TEST_F(BoardInputTest, ASecondPressOnTheSameObjectTapsItAndEmptyPressesStillSelectACell) {
    Lay({MakeRecord("Base", 0, {1, 1})});
    BoardObject* object = ObjectAt({1, 1});
    ASSERT_NE(object, nullptr);
    int selected = 0, tapped = 0;
    object->gameObject().GetComponent<BoardSelectable>()->OnSelected.AddListener(
        [&] { ++selected; });
    object->gameObject().GetComponent<BoardTappable>()->OnTapped.AddListener([&] { ++tapped; });
    auto pressAt = [&](engine::Vec3 p) {
        press->SetValue(p);
        pointer->SetValue(p);
        interaction->Select();
    };
    pressAt({1, 1, 0});
    EXPECT_EQ(selected, 1);
    EXPECT_EQ(tapped, 0);
    pressAt({1, 1, 0});
    EXPECT_EQ(selected, 1);
    EXPECT_EQ(tapped, 1);
    EXPECT_EQ(selectedCell->Value(), (BoardCoordinate{1, 1}));

    pressAt({4, 4, 0});  // an empty cell
    EXPECT_EQ(selectedCell->Value(), (BoardCoordinate{4, 4}));
    pressAt({-5, 0, 0});  // off the board
    EXPECT_EQ(selectedCell->Value(), BoardCoordinate::InvalidCoordinate());
    EXPECT_EQ(selectedACell.raised.size(), 4u);
    EXPECT_EQ(interaction->SelectedObject(), object) << "empty presses keep the selection";

    // The reset takes effect on a later frame. The press right after it still counts as a tap, as
    // the object remains selected, and the step then leaves the cell invalid.
    interaction->ResetSelectedCell();
    pressAt({1, 1, 0});  // still selected: a tap
    EXPECT_EQ(tapped, 2);
    Step();
    EXPECT_EQ(selectedCell->Value(), BoardCoordinate::InvalidCoordinate());
}

// MoveTo() changes the model at once while the object still travels. The drag therefore starts on
// the right cell and is refused because the object is not interactable; half a second later it has
// arrived and accepts input again.
TEST_F(BoardInputTest, AMovingObjectIgnoresDragsAndTheSaleNeedsTheSelectedCell) {
    Lay({MakeRecord("Base", 0, {1, 1})});
    BoardObject* object = ObjectAt({1, 1});
    object->MoveTo({2, 2}, true);
    ASSERT_FALSE(object->Interactable());
    moved.raised.clear();
    DragCells({2, 2}, {5, 5});  // the model already has it on (2, 2)
    EXPECT_TRUE(moved.raised.empty());
    StepSeconds(0.5);
    EXPECT_TRUE(object->Interactable());
    EXPECT_EQ(object->RootTransform()->position(), (engine::Vec3{2, 2, 0}));

    // The object stands on (2, 2). With another cell selected the sale does nothing; with its own
    // cell selected it raises disappeared and the record leaves the model.
    selectedCell->SetValue({0, 0});
    object->SellSelected();
    EXPECT_TRUE(disappeared.raised.empty());
    selectedCell->SetValue({2, 2});
    object->SellSelected();
    ASSERT_EQ(disappeared.raised.size(), 1u);
    EXPECT_FALSE(model->IsCellOccupied(2, 2));
}

TEST_F(BoardInputTest, AServedObjectWithNoOrderItemOnScreenStillGoesBackToItsPool) {
    Lay({MakeRecord("R", 8, {1, 1})});
    BoardObject* object = ObjectAt({1, 1});
    ASSERT_NE(object, nullptr);
    object->Collect(7, 0);  // no customer panel in this scene
    Step();
    EXPECT_FALSE(object->gameObject().activeSelf());
    EXPECT_EQ(MergeGame::MultiplePools::instance()->PoolOf(standardTemplate)->IdleCount(), 1);
}

// Index i stands for column i / 2 and row i % 2. A cell is even when column plus row is even: (1,
// 1) gives 2 and takes evenCell, (2, 1) gives 3 and takes oddCell. The red part tells the two
// colours apart, 1 against 0.
TEST_F(BoardInputTest, ThePresenterLaysCellsColumnByColumnAndClearsThemFirst) {
    boards->_boards[0].size = {3, 2};
    boards->_boards[0].evenCell = {1, 0, 0, 1};
    boards->_boards[0].oddCell = {0, 0, 1, 1};
    auto* cellTemplate = engine::GameObject::Create("Cell");
    cellTemplate->AddComponent<engine::SpriteRenderer>();
    auto* presenter = engine::GameObject::Create("Board")->AddComponent<BoardPresenter>();
    presenter->_boardDescriptions = boards;
    presenter->_userBoardLevel = level;
    presenter->_cellTemplateObject = cellTemplate;
    presenter->SetUpBoardEnvironment();
    // A copy, so that the handles from the first set-up can still be tested after the presenter
    // has replaced its cells.
    const auto first = presenter->ManagedCells();
    ASSERT_EQ(first.size(), 6u);
    const engine::Vec3 where[] = {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {1, 1, 0}, {2, 0, 0}, {2, 1, 0}};
    const bool even[] = {true, false, false, true, true, false};
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(first[i]->transform().position(), where[i]) << i;
        EXPECT_EQ(first[i]->GetComponent<engine::SpriteRenderer>()->color.r, even[i] ? 1 : 0) << i;
    }
    presenter->SetUpBoardEnvironment();
    Step();
    for (const auto& cell : first) EXPECT_FALSE(cell) << "the earlier cells are destroyed";
    EXPECT_EQ(presenter->ManagedCells().size(), 6u);
}

}  // namespace

namespace {

using namespace merge_board_test;

class SelectionSquareTest : public BoardSceneFixture {};

// Three selections in a row: an occupied cell shows the square and moves it, an empty one hides it
// but still moves it, and the invalid coordinate hides it and leaves it on (5, 5).
TEST_F(SelectionSquareTest, TheSquareFollowsTwoFramesLateAndShowsOnlyOnAnOccupiedCell) {
    Lay({MakeRecord("Base", 0, {2, 3})});
    auto* root = engine::GameObject::Create("Square");
    // Kept off while it is wired, so that the square finds its fields set on waking; the scale is
    // checked right after it is switched on.
    root->SetActive(false);
    auto* picture = engine::GameObject::Create("Picture", &root->transform());
    auto* sprite = picture->AddComponent<engine::SpriteRenderer>();
    auto* square = root->AddComponent<SelectionSquare>();
    square->_boards = boards;
    square->_userBoardLevel = level;
    square->_boardObjects = model;
    square->_selectedCell = selectedCell;
    square->_rootTransform = &root->transform();
    square->_transformCorrection = &picture->transform();
    square->_squareSprite = sprite;
    square->_moveDuration = 0.1f;
    boards->_boards[0].cellSize = {1, 1};
    root->SetActive(true);
    EXPECT_EQ(picture->transform().localScale(), (engine::Vec3{1, 1, 1}));

    selectedCell->SetValue({2, 3});
    Step();
    EXPECT_EQ(root->transform().position(), (engine::Vec3{0, 0, 0})) << "not before two frames";
    Step(2);
    EXPECT_TRUE(sprite->enabled());
    // Twice the move duration of 0.1, so the square has arrived by the time its position is
    // compared.
    StepSeconds(0.2);
    EXPECT_EQ(root->transform().position(), (engine::Vec3{2, 3, 0}));

    selectedCell->SetValue({5, 5});  // empty: hidden, but it still moves there
    Step(3);
    EXPECT_FALSE(sprite->enabled());
    StepSeconds(0.2);
    EXPECT_EQ(root->transform().position(), (engine::Vec3{5, 5, 0}));

    selectedCell->SetValue(BoardCoordinate::InvalidCoordinate());  // hidden, stays
    Step(3);
    StepSeconds(0.2);
    EXPECT_FALSE(sprite->enabled());
    EXPECT_EQ(root->transform().position(), (engine::Vec3{5, 5, 0}));
}

}  // namespace
