#pragma once
// The level's part of the game scene: the board camera looking straight down, the board plane,
// the four walls, the 7- and 8-slot holders, the combo bar, the level canvas with its booster
// row, and the level runner wired to them (BuildRig). The game scene adds the level flow on top
// (the classic mode with its piles spawner, the tile loader, the clock, the combo bar, the
// plane's look).
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/level/content/TilePackTemplates.h"

namespace engine {
class Camera;
class MeshRenderer;
class RectTransform;
}  // namespace engine
class BoosterButton;
class BoxManager;
class ClockController;
class GameModeController;
class DragableObject;
class GameManager;

class LevelScene {
public:
    static constexpr float kCameraHeight = 16;
    static constexpr int kBoosterCount = 4;
    static constexpr float kBoosterOffset = 120;
    static constexpr float kUnderBoxOffset = 330;
    // The scene depths of the holders and the combo bar before the first layout.
    static constexpr float kHolder7Depth = -7.0f;
    static constexpr float kHolder8Depth = -7.1f;
    static constexpr float kComboBarDepth = -5.8f;
    static constexpr float kHolderHeight = 1.0f;
    // Slot spacing of the 7-slot holder in its own units (the holder is flattened by its
    // scale). The 8-slot holder shares its tray's length, so its scale keeps it on the screen.
    static constexpr float kSlotSpacing = 1.45f;
    static float SlotSpacing(int slots);
    // The level canvas's order among the game scene's canvases: under the screens.
    static constexpr int kCanvasSortingOrder = 5;

    // Colours of the board's look.
    static constexpr engine::Color kPlaneColor{0.36f, 0.56f, 0.5f, 1};
    static constexpr engine::Color kTrayColor{0.32f, 0.2f, 0.13f, 1};
    static constexpr engine::Color kSlotColor{0.5f, 0.34f, 0.22f, 1};
    static constexpr engine::Color kTileColor = TilePackTemplates::kTileColor;

    struct Rig {
        GameManager* runner = nullptr;
        engine::Camera* camera = nullptr;
        BoxManager* holder7 = nullptr;
        BoxManager* holder8 = nullptr;
        engine::GameObject* comboBar = nullptr;
        engine::GameObject* plane = nullptr;
        engine::GameObject* canvasObject = nullptr;
        engine::RectTransform* probe = nullptr;
        std::vector<engine::RectTransform*> boosters;
        std::vector<engine::GameObject*> walls;  // top, bottom, left, right
    };

    // What the level part takes from the in-level screen: its booster buttons (the booster row)
    // and its clock (where the level clock's text goes). Any may be missing.
    struct ScreenParts {
        engine::Ref<BoosterButton> hint;
        engine::Ref<BoosterButton> tileReturn;
        engine::Ref<BoosterButton> freeze;
        engine::Ref<BoosterButton> extraBox;
        engine::RectTransform* clock = nullptr;
    };

    // Builds the rig in the scene being built (or the active one) and returns its pieces. The
    // runner lays the bottom of the screen out in its first frame.
    static Rig BuildRig();
    // The game scene's level part: the rig, its look and the level flow, with the in-level
    // screen's booster buttons as the booster row and its clock text on the level clock.
    static void BuildForGameScene(const ScreenParts& screen);

    // The level flow's scene objects: the mode (also the one the runner returns to) and the clock.
    static void WireLevelFlow(GameManager& runner, GameModeController* mode,
                              ClockController* clock);
    // A bare board without the rig: the camera and the two holders (7 and 8 slots).
    static void WireBoard(GameManager& runner, engine::Camera* camera, BoxManager* holder7,
                          BoxManager* holder8);

    // The in-level screen's booster buttons become the runner's booster row, with their pictures.
    static void WireInGameScreen(GameManager& runner, const ScreenParts& screen, const Rig& rig);

    // The child object that draws a tile of the tile templates.
    static constexpr const char* kTileLookName = TilePackTemplates::kLookName;
    static engine::MeshRenderer* LookOf(const DragableObject& tile);
};
