#pragma once
// A small merge board scene for the board's tests: a 7 x 9 board of unit cells whose cell
// (0, 0) is centred on the origin, an upgrade graph Base 0 -> ... -> Base 6 -> {R7, T7} (half
// each) -> R8 / T8, templates for ordinary objects (draggable, selectable, tappable) and goal
// blockers, the board model kept in step by the presence synchronizer, and the spawner.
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
#include "support/EngineFixture.h"

namespace merge_board_test {

using namespace MergeGame::Board;
using Record = std::shared_ptr<BoardObjectPresence>;

// Every raise of one event channel, in order.
struct EventLog {
    std::shared_ptr<SoSystem::GameEvent> event = std::make_shared<SoSystem::GameEvent>();
    std::vector<SoSystem::EventArgs> raised;
    EventLog() {
        event->Subcribe({this, "log", [this](const std::optional<SoSystem::EventArgs>& a) {
                             raised.push_back(a ? *a : SoSystem::EventArgs{});
                         }});
    }
    template <class T>
    T Arg(size_t raise, size_t index) const {
        return std::any_cast<T>(raised.at(raise).at(index));
    }
};

class BoardSceneFixture : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        boards = std::make_shared<BoardDescriptionList>();
        BoardDescription d;
        d.size = {7, 9};
        d.cellSize = {1, 1};
        d.bottomLeftCellPos = {0, 0, 0};
        d.initBoardObjects = {0, 0, 1};
        d.configBlockerCount = 5;
        boards->_boards.push_back(d);
        boards->Validate();
        level->SetValueWithoutNotify(1);
        goal->SetValueWithoutNotify(0);
        BuildGraph();

        sync = engine::GameObject::Create("Sync")->AddComponent<BoardObjectPresenceSynchronizer>();
        sync->SetEnabled(false);
        sync->_boardObjectPresenceList = model;
        sync->_onBoardObjectAppeared = appeared.event;
        sync->_onBoardObjectMoved = moved.event;
        sync->_onBoardObjectDisappeared = disappeared.event;
        sync->_onTwoObjectMerged = merged.event;
        sync->SetEnabled(true);

        standardTemplate = MakeTemplate("Standard", false);
        blockerTemplate = MakeTemplate("Blocker", true);

        spawner = engine::GameObject::Create("Spawner")->AddComponent<BoardObjectSpawner>();
        spawner->SetEnabled(false);
        spawner->_upgradeGraph = graph;
        spawner->_boardDescriptions = boards;
        spawner->_userBoardLevel = level;
        spawner->_objectPresences = model;
        spawner->_onTwoObjectsMerged = merged.event;
        spawner->_onNewObjectGenerated = generated.event;
        spawner->_onSpawnedFromBush = fromBush.event;
        spawner->_onMergedObjectSpawned = mergedSpawned.event;
        spawner->_standardBoardObject = standardTemplate;
        spawner->_goalBlocker = blockerTemplate;
        spawner->SetEnabled(true);

        interaction = engine::GameObject::Create("Input")->AddComponent<BoardObjectInteraction>();
        interaction->_boardDescriptions = boards;
        interaction->_boardObjectPresences = model;
        interaction->_userBoardLevel = level;
        interaction->_pressPointerPosition = press;
        interaction->_currentPointerPosition = pointer;
        interaction->_selectedCell = selectedCell;
        interaction->_onSelectedACell = selectedACell.event;
    }

    BoardObjectUpgradeNode* Node(const std::string& branch, int lvl) {
        auto* n = graph->AddNode(branch, lvl);
        n->sprite.path = "Sprites/Merge/" + branch + std::to_string(lvl);
        return n;
    }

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
        graph->OnEnable();
    }

    engine::GameObject* MakeTemplate(const std::string& name, bool blocker) {
        engine::GameObject* root = engine::GameObject::Create(name);
        root->SetActive(false);
        auto* image = engine::GameObject::Create("Image", &root->transform());
        auto* renderer = image->AddComponent<engine::SpriteRenderer>();
        auto* object = root->AddComponent<BoardObject>();
        object->_boardDescriptionList = boards;
        object->_userBoardLevel = level;
        object->_upgradeGraph = graph;
        object->_containerPosition = container;
        object->_selectedCell = selectedCell;
        object->_onAppeared = appeared.event;
        object->_onMoved = moved.event;
        object->_onDisappeared = disappeared.event;
        object->_onMergedWithOther = merged.event;
        object->_onDraggedToContainer = toContainer.event;
        object->_onContainerFull = containerFull.event;
        object->_rootTransform = &root->transform();
        object->_spriteRenderer = renderer;
        object->_spriteTransformCorrection = &image->transform();
        object->_moveDistanceRange = {2, 8};
        object->_moveDuration = 0.25f;
        if (blocker) {
            auto* goalBlocker = root->AddComponent<GoalBlocker>();
            goalBlocker->_userGoalCount = goal;
            goalBlocker->_onSpawnedFromBush = fromBush.event;
            goalBlocker->_referenceBoardObject = object;
        } else {
            for (auto* c :
                 {static_cast<BoardObjectInteractable*>(root->AddComponent<BoardDraggable>()),
                  static_cast<BoardObjectInteractable*>(root->AddComponent<BoardSelectable>()),
                  static_cast<BoardObjectInteractable*>(root->AddComponent<BoardTappable>())}) {
                c->_boardDescriptions = boards;
                c->_userBoardLevel = level;
                c->_boardObjectPresences = model;
            }
            root->GetComponent<BoardDraggable>()->_currentPointerPosition = pointer;
        }
        return root;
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
        model->Init(records, true);
        spawner->SpawnExistings();
        Step();
    }

    BoardObject* ObjectAt(BoardCoordinate cell) {
        if (!model->IsCellOccupied(cell.x, cell.y)) return nullptr;
        auto r = model->GetBoardObjectPresenceAt(cell);
        return r ? r->referenceBoardObject.get() : nullptr;
    }

    // The pointer goes down on one cell's centre and is released on another's.
    void DragCells(BoardCoordinate from, BoardCoordinate to) {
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
