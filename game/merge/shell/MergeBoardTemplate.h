#pragma once
// The merge board as one template built in code, registered under the accessor's resource name:
//   MergeBoard/{BoardCamera, Logic (presence synchronizer, presenter, spawner, interaction),
//       Templates/{Standard, Blocker, Cell}, Objects, MergeCanvas/{InputSurface, ExitButton, and
//       the panels of MergeBoardPanels}}
// The board's data is the built-in one (board descriptions, upgrade graph) and the shared model
// the save fills; a board made from it lays the saved objects, or a fresh board, on its first
// frame. Spawned objects live under Objects, so leaving the mode takes them with the board.
// Escape (the device's back key) and the exit button leave the mode.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "game/core/so/GameEvent.h"
#include "game/core/so/IntegerVariable.h"
#include "game/core/so/Vector3Variable.h"
#include "game/merge/core/board/BoardCoordinateVariable.h"
#include "game/merge/core/board/BoardObjectSpawner.h"
#include "game/merge/shell/BoardObjectPresenceList.h"
#include "game/merge/shell/MergeGameAccessor.h"
#include "game/merge/shell/MergeModeState.h"

namespace MergeGame {

class WorldCamerasAdjuster;

namespace Board {
class BoardObjectInteraction;
class BoardObjectPresenceSynchronizer;
class BoardPresenter;
struct BoardDescription;
}  // namespace Board

class MergeBoardTemplate {
public:
    // Shared with the save: the board's objects and the player's board level (1-based).
    static constexpr const char* kObjectPresencesAsset = MergeModeState::kObjectPresences;
    static constexpr const char* kUserBoardLevelAsset = MergeModeState::kUserBoardLevel;
    // The board's world camera: the tile game's camera is off while the board shows. Its size
    // until the board is laid; then it fits the board into the board area below.
    static constexpr float kCameraSize = 8;
    // The board's screen is laid out on a 1080 x 1920 portrait canvas; the cells fill this
    // rectangle of it (centre and size, in canvas units from the canvas's centre) as far as
    // their shape allows: under the customers, over the item info bar, between the side buttons.
    static constexpr engine::Vec2 kCanvasSize{1080, 1920};
    static constexpr engine::Vec2 kBoardAreaCentre{0, -170};
    static constexpr engine::Vec2 kBoardAreaSize{780, 1120};

    // The camera that shows `board` at its largest inside the board area on a 9:16 screen: its
    // orthographic size and its world position in x and y.
    struct CameraFit {
        float size = kCameraSize;
        engine::Vec2 position;
    };
    static CameraFit FitCamera(const Board::BoardDescription& board);
    // The layer of the board's world objects, the only one its camera draws.
    static constexpr int kBoardLayer = 12;

    // Registers the template under `resourceName` (the accessor's `_templateName`).
    static void Register(const std::string& resourceName = MergeGameAccessor::kDefaultTemplateName);
    // Fills a fresh root with the board.
    static void Build(engine::GameObject& root);
    // The board's objects: the registered save's list when there is one, else the shared one.
    static std::shared_ptr<Board::BoardObjectPresenceList> ObjectPresences();

    // What the board's parts share: the board data, the model, the pointer and the board
    // events. The mode's board takes the shared ones; a board of a test may fill its own.
    struct BoardAssets {
        MergeModeState state;
        std::shared_ptr<Board::BoardDescriptionList> boards;
        std::shared_ptr<Board::BoardObjectUpgradeGraph> graph;
        std::shared_ptr<Board::BoardObjectPresenceList> model;
        std::shared_ptr<SoSystem::IntegerVariable> level, goal;
        std::shared_ptr<SoSystem::Vector3Variable> container, press, pointer;
        std::shared_ptr<Board::BoardCoordinateVariable> selectedCell;
        std::shared_ptr<SoSystem::GameEvent> appeared, moved, disappeared, merged, toContainer,
            containerFull, generated, fromBush, mergedSpawned, selectedACell, pointerDown,
            startDrag, drag, endDrag, pointerUp, served;
    };
    static BoardAssets SharedAssets();
    // An inactive object template of the spawner's pools under `parent` (none: the scene's
    // root): a board object with its picture, and either the goal blocker or the three ways a
    // player handles an object.
    static engine::GameObject* ObjectTemplate(engine::Transform* parent, const std::string& name,
                                              bool blocker, const BoardAssets& a);
    // The board's logic on `logic`, wired to the assets. The parts take their events when they
    // wake, so a live `logic` is switched off while they are added.
    static Board::BoardObjectPresenceSynchronizer* AddSynchronizer(engine::GameObject& logic,
                                                                   const BoardAssets& a);
    static Board::BoardObjectSpawner* AddSpawner(engine::GameObject& logic, const BoardAssets& a,
                                                 engine::GameObject* standard,
                                                 engine::GameObject* blocker);
    static Board::BoardObjectInteraction* AddInteraction(engine::GameObject& logic,
                                                         const BoardAssets& a);
};

// On the board's root: lays the board once, and leaves the mode on Escape or the exit button.
class MergeBoardRoot : public engine::Behaviour {
public:
    engine::Ref<Board::BoardObjectSpawner> _spawner;
    engine::Ref<Board::BoardPresenter> _presenter;  // the cells
    engine::Ref<WorldCamerasAdjuster> _cameraAdjuster;  // on the board's camera

    void Start() override;
    void Update() override;
    // Sizes and places the board's camera for `board` (FitCamera), widened on taller screens.
    void FitCamera(const Board::BoardDescription& board);
    // Asks the scene's accessor to close the mode; once per board.
    void Leave();

private:
    bool leaving_ = false;
};

}  // namespace MergeGame
