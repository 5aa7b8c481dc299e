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
#include "game/core/so/IntegerVariable.h"
#include "game/merge/core/board/BoardObjectSpawner.h"
#include "game/merge/shell/BoardObjectPresenceList.h"
#include "game/merge/shell/MergeGameAccessor.h"
#include "game/merge/shell/MergeModeState.h"

namespace MergeGame {

class WorldCamerasAdjuster;

namespace Board {
class BoardPresenter;
struct BoardDescription;
}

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
