/*
 * Builds a complete board before each test and offers helpers to lay records, find objects and
 * drag between cells. The shared data and event channels are members, and Assets() hands the same
 * pointers to each part, so a value set by a test reaches the parts that use it. A typical test
 * calls Lay(), acts through DragCells() or a variable, and steps time before it looks at the
 * model, because new objects join the model a frame later.
 */
#pragma once
// A small merge board scene for the board's tests: a 7 x 9 board of unit cells whose cell
// (0, 0) is centred on the origin, an upgrade graph Base 0 -> ... -> Base 6 -> {R7, T7} (half
// each) -> R8 / T8, templates for ordinary objects (draggable, selectable, tappable) and goal
// blockers, the board model kept in step by the presence synchronizer, and the spawner, wired
// as the merge board template wires them.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/so/GameEvent.h"
#include "game/core/so/IntegerVariable.h"
#include "game/core/so/Vector3Variable.h"
#include "game/merge/core/board/BoardExtras.h"
#include "game/merge/core/board/BoardInteraction.h"
#include "game/merge/core/board/BoardObject.h"
#include "game/merge/core/board/BoardObjectSpawner.h"
#include "game/merge/core/board/SeedGeneratorUpgradeNode.h"
#include "game/merge/shell/BoardObjectPresenceList.h"
#include "game/merge/shell/BoardObjectPresenceSynchronizer.h"
#include "game/merge/shell/MergeBoardTemplate.h"
#include "support/EngineFixture.h"

namespace merge_board_test {

using namespace MergeGame::Board;
using MergeGame::MergeBoardTemplate;
using Record = std::shared_ptr<BoardObjectPresence>;

// Every raise of one event channel, in order.
struct EventLog {
    std::shared_ptr<SoSystem::GameEvent> event = std::make_shared<SoSystem::GameEvent>();
    std::vector<SoSystem::EventArgs> raised;
    EventLog() {
        // The handler holds the address of this log, so a log must stay where it was built while
        // its channel can be raised; a copy would share the channel but not receive the entries. A
        // raise without arguments is stored as an empty list, which keeps the count right.
        event->Subcribe({this, "log", [this](const std::optional<SoSystem::EventArgs>& a) {
                             raised.push_back(a ? *a : SoSystem::EventArgs{});
                         }});
    }
    // Both lookups throw when out of range, and the cast throws unless T is exactly the stored
    // type, so a record has to be asked for as a Record.
    template <class T>
    T Arg(size_t raise, size_t index) const {
        return std::any_cast<T>(raised.at(raise).at(index));
    }
};

class BoardSceneFixture : public testing_support::EngineFixture {
protected:
    // Board parts on an object of their own, switched on once wired: they take their events
    // when they wake.
    template <class Add>
    static auto Wired(const char* name, Add add) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->SetActive(false);
        auto* part = add(*go);
        go->SetActive(true);
        return part;
    }

    void SetUp() override {
        EngineFixture::SetUp();
        boards = std::make_shared<BoardDescriptionList>();
        BoardDescription d;
        d.size = {7, 9};
        d.cellSize = {1, 1};
        d.bottomLeftCellPos = {0, 0, 0};
        // Two objects of level 0 and one of level 1, which with the five blockers make 8 records
        // on a fresh board.
        d.initBoardObjects = {0, 0, 1};
        d.configBlockerCount = 5;
        boards->_boards.push_back(d);
        // Works out the derived values. With unit cells around (0, 0) the origin lands on (-0.5,
        // -0.5), so cell (x, y) is centred at world (x, y).
        boards->Validate();
        level->SetValueWithoutNotify(1);
        goal->SetValueWithoutNotify(0);
        BuildGraph();

        // Taken once the boards exist and the graph is built. The struct carries shared pointers,
        // so boards or nodes that a test adds later are still seen by the parts.
        const MergeBoardTemplate::BoardAssets a = Assets();
        sync = Wired("Sync", [&](engine::GameObject& go) {
            return MergeBoardTemplate::AddSynchronizer(go, a);
        });
        standardTemplate = MergeBoardTemplate::ObjectTemplate(nullptr, "Standard", false, a);
        blockerTemplate = MergeBoardTemplate::ObjectTemplate(nullptr, "Blocker", true, a);
        // Both templates must exist by now, because the spawner receives them while it is wired.
        spawner = Wired("Spawner", [&](engine::GameObject& go) {
            return MergeBoardTemplate::AddSpawner(go, a, standardTemplate, blockerTemplate);
        });
        interaction = Wired("Input", [&](engine::GameObject& go) {
            return MergeBoardTemplate::AddInteraction(go, a);
        });
    }

    // This scene's data and event channels; no customer is served and nothing is fully matched.
    MergeBoardTemplate::BoardAssets Assets() const {
        MergeBoardTemplate::BoardAssets a;
        a.boards = boards;
        a.graph = graph;
        a.model = model;
        a.level = level;
        a.goal = goal;
        a.container = container;
        a.press = press;
        a.pointer = pointer;
        a.selectedCell = selectedCell;
        a.appeared = appeared.event;
        a.moved = moved.event;
        a.disappeared = disappeared.event;
        a.merged = merged.event;
        a.toContainer = toContainer.event;
        a.containerFull = containerFull.event;
        a.generated = generated.event;
        a.fromBush = fromBush.event;
        a.mergedSpawned = mergedSpawned.event;
        a.selectedACell = selectedACell.event;
        return a;
    }

    // The path names branch and level, which lets a test tell from an object's sprite which node
    // it shows.
    BoardObjectUpgradeNode* Node(const std::string& branch, int lvl) {
        auto* n = graph->AddNode(branch, lvl);
        n->sprite.path = "Sprites/Merge/" + branch + std::to_string(lvl);
        return n;
    }

    // Builds the chain first and then the fork at its end. R is connected before T with half the
    // weight each, so a plain draw of 0.4 picks R and one of 0.6 picks T.
    void BuildGraph() {
        BoardObjectUpgradeNode* previous = Node("Base", 0);
        for (int l = 1; l <= 6; ++l) {
            BoardObjectUpgradeNode* next = Node("Base", l);
            graph->Connect(previous, next, 1);
            previous = next;
        }
        r7 = Node("R", 7);
        t7 = Node("T", 7);
        graph->Connect(previous, r7, 0.5f);
        graph->Connect(previous, t7, 0.5f);
        graph->Connect(r7, Node("R", 8), 1);
        graph->Connect(t7, Node("T", 8), 1);
        Node("Blocker", 0);
        // Comes after the nodes and connections are in place; tests that add more of them call it
        // again so that the graph takes them in.
        graph->OnEnable();
    }

    static Record MakeRecord(const std::string& branch, int lvl, BoardCoordinate cell,
                             BoardObjectType type = BoardObjectType::Standard, int factor = 0) {
        auto r = std::make_shared<BoardObjectPresence>();
        r->branchName = branch;
        r->level = lvl;
        r->coordinate = cell;
        r->type = type;
        r->activeFactor = factor;
        return r;
    }

    // Puts these records on the board as a saved board would, and lets them appear.
    void Lay(const std::vector<Record>& records) {
        // The model gets the records first, since the spawner makes objects for what it finds
        // there. After the step a test can reach each object through its record's
        // referenceBoardObject.
        model->Init(records, true);
        spawner->SpawnExistings();
        Step();
    }

    // Gives null for an empty cell. The occupancy check comes first because
    // GetBoardObjectPresenceAt() logs a line for an empty cell, which would disturb tests that
    // capture the log.
    BoardObject* ObjectAt(BoardCoordinate cell) {
        if (!model->IsCellOccupied(cell.x, cell.y)) return nullptr;
        auto r = model->GetBoardObjectPresenceAt(cell);
        return r ? r->referenceBoardObject.get() : nullptr;
    }

    // The pointer goes down on one cell's centre and is released on another's.
    void DragCells(BoardCoordinate from, BoardCoordinate to) {
        // Cells double as world positions here because they are one unit wide. The pointer starts
        // at the press position, so the drag begins without any offset. No frame passes during the
        // drag, so a test that needs the object at rest has to step time afterwards.
        press->SetValue({static_cast<float>(from.x), static_cast<float>(from.y), 0});
        pointer->SetValue(press->Value());
        interaction->StartDrag();
        pointer->SetValue({static_cast<float>(to.x), static_cast<float>(to.y), 0});
        interaction->Drag();
        interaction->EndDrag();
    }

    std::shared_ptr<BoardDescriptionList> boards;
    std::shared_ptr<BoardObjectUpgradeGraph> graph = std::make_shared<BoardObjectUpgradeGraph>();
    std::shared_ptr<BoardObjectPresenceList> model = std::make_shared<BoardObjectPresenceList>();
    std::shared_ptr<SoSystem::IntegerVariable> level =
        std::make_shared<SoSystem::IntegerVariable>();
    std::shared_ptr<SoSystem::IntegerVariable> goal = std::make_shared<SoSystem::IntegerVariable>();
    std::shared_ptr<SoSystem::Vector3Variable> container =
        std::make_shared<SoSystem::Vector3Variable>();
    std::shared_ptr<SoSystem::Vector3Variable> press =
        std::make_shared<SoSystem::Vector3Variable>();
    std::shared_ptr<SoSystem::Vector3Variable> pointer =
        std::make_shared<SoSystem::Vector3Variable>();
    std::shared_ptr<BoardCoordinateVariable> selectedCell =
        std::make_shared<BoardCoordinateVariable>();
    EventLog appeared, moved, disappeared, merged, toContainer, containerFull, generated, fromBush,
        mergedSpawned, selectedACell;
    BoardObjectUpgradeNode* r7 = nullptr;
    BoardObjectUpgradeNode* t7 = nullptr;
    BoardObjectPresenceSynchronizer* sync = nullptr;
    BoardObjectSpawner* spawner = nullptr;
    BoardObjectInteraction* interaction = nullptr;
    engine::GameObject* standardTemplate = nullptr;
    engine::GameObject* blockerTemplate = nullptr;
};

}  // namespace merge_board_test
