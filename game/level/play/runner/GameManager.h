#pragma once
// The level runner of the game scene. This file holds the runner's board, holder and play-field
// state and the in-level layout of the holder and the booster row; the level flow (start,
// spawn, taking, matching, save) joins this class.
#include <array>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsTypes.h"
#include "game/core/Singleton.h"

namespace engine {
class Camera;
}
class BoxManager;
class DragableObject;

class GameManager : public AFramework::SingletonMono<GameManager> {
public:
    static constexpr float DRAGABLE_HEIGHT = 3.5f;
    // Scale of the holders and the combo bar for this screen, for other classes (1 until the
    // first layout).
    static float RatioScale;

    // The runner of the loaded scenes if there is one; never creates one.
    static GameManager* Existing();

    // Scene set-up (filled by the scene builder).
    std::vector<engine::Ref<engine::RectTransform>> InGameBoosters;
    float _inGameBoosterOffset = 0;
    engine::Ref<engine::RectTransform> InGameFakeUnderBox;
    engine::Ref<engine::RectTransform> InGameFakeTopLimit;
    float _inGameUnderBoxOffset = 0;
    engine::Ref<engine::Transform> AdBreakCountdownWorld;
    engine::Ref<engine::RectTransform> StateGameRectTransform;
    engine::Ref<engine::Camera> CameraMain;
    engine::Ref<engine::Transform> TopBoundary;
    engine::Ref<engine::Transform> BotBoundary;
    engine::Ref<engine::Transform> RightBoundary;
    engine::Ref<engine::Transform> LeftBoundary;
    // Element 0: the 7-slot holder; element 1: the 8-slot holder.
    std::array<engine::Ref<BoxManager>, 2> BoxManagers;
    // The combo bar's object, which the layout scales once and measures from.
    engine::Ref<engine::Transform> ComboBarTransform;

    // Board and holder.
    std::vector<engine::Ref<DragableObject>> dragableObjects;
    std::vector<engine::Ref<DragableObject>> holdObjects;
    int currentLevel = 0;
    engine::LayerMask layerMask;

    // Play field.
    engine::Vec3 screenBounds{};
    float leftOffset = -2;
    float rightOffset = -2;
    float TopLimitFromMainPuzzle = -100;

    // Layout.
    float ratioScale = 1;
    bool isFirstUpdateBoosterPosition = true;
    bool isFirstUpdateBooster_RemoveAdsState = true;
    float _triCalculatorComboBarPos7 = 0;
    float _triCalculatorComboBarPos8 = 0;
    float _triCalculatorBottomLimit = -5.5f;
    float _triCalculatorUnderBox8Offset = 0;
    float _triCalculatorDistantPos7 = 0;
    float _triCalculatorDistantPos8 = 0;

    void Awake() override;
    void Start() override;

    const std::vector<engine::Ref<DragableObject>>& HoldObjects() const { return holdObjects; }
    const std::vector<engine::Ref<DragableObject>>& DragableObjects() const { return dragableObjects; }
    int CurrentLevel() const { return currentLevel; }
    bool IsHeld(const DragableObject* tile) const;

    float TopLimit();
    float BotLimit() const { return _triCalculatorBottomLimit; }
    float RightLimit() const { return screenBounds.x - rightOffset; }
    float LeftLimit() const { return leftOffset - screenBounds.x; }
    void UpdateBoundsObject();
    // x in [-5, 5], height 4, z between the bottom limit + 8 and the top limit, minus 3.
    engine::Vec3 GetRandomPosInBound();
    static engine::Vec2 WorldToCanvasPosition(const engine::RectTransform& canvas,
                                              const engine::Camera& camera, engine::Vec3 position);

    // Lays the booster row, the holders and the bottom of the play field out for this screen.
    void FirstUpdateBoosterPosition();
    void UpdateBottomNavigationPos() { FirstUpdateBoosterPosition(); }
    void HideAllBoostersWaitingForCalculation();

    // Scale factor of the holders for a screen (the width over height, capped at 1.15).
    static float ComputeRatioScale(float screenWidth, float screenHeight);

private:
    // Depth on the board of a point of the level canvas, seen from the camera at the height of
    // the 7-slot holder.
    float CanvasPointToBoardDepth(engine::Vec2 anchored);
};
