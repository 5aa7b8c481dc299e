#pragma once
// The linking board controller: the dots on the board, the path being drawn, the moves left,
// the live goal counts and the booster in use. It builds each level's board, drives the game
// screen (GameUIManager) and turns pointer input into paths of one colour.
//
// Board cells are (x, y), x from 0 at the left and y from 0 at the bottom row; a dot sits at
// local ((x - (W - 1) / 2) * 1.25, (y - (H - 1) / 2) * 1.45) under the board object. The board
// is drawn in the screen's canvas: the board view (GameUIManager) maps the camera's world onto
// the screen, so the pointer's screen point finds the dot under it directly.
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/physics/PhysicsTypes.h"
#include "game/core/Singleton.h"
#include "game/core/pool/GPoolManager.h"
#include "game/minigames/linking/LevelDesign.h"
#include "game/minigames/linking/RandomStrategy.h"

namespace engine {
class Camera;
}
class BallPackScriptable;
class DefaultBall;
class GameUIManager;
class MechanicFactory;

class PellarinManager : public AFramework::SingletonMono<PellarinManager> {
public:
    enum class MouseState { UP = 0, DOWN = 1, DRAG = 2, NONE = 3 };
    enum class BoosterState { Hammer = 0, Broom = 1, Shuffle = 2, Fan = 3, None = 4 };

    static constexpr const char* kDragableLayerName = "Dragable";
    static constexpr int kDragableLayer = 9;
    // A camera narrower than 9:16 grows until this much of the board's world fits across.
    static constexpr float kVisibleWidth = 8.4375f;
    static constexpr float kRayLength = 100;
    static constexpr float kStartHintSeconds = 5;
    static constexpr float kRemoveDelay = 0.1f;

    // ---- set by the scene's builder ----
    GPoolManager::Template m_DefaultBall;
    BallPackScriptable* m_BallPackScriptable = nullptr;  // the built-in pack unless set
    engine::Ref<engine::Transform> m_ParentBall;
    engine::Ref<GameUIManager> m_GameUIManager;
    GPoolManager::Template m_LineTemplate;
    engine::Ref<MechanicFactory> mechanicFactory;
    engine::Ref<engine::Camera> mainCamera;
    engine::Ref<engine::GameObject> sceneTemplate;
    GPoolManager::Template templateParticalWinConfer;

    // ---- state ----
    LevelDesign m_DefaultLevelDesign;
    LevelDesign m_CurrentLevelDesign;
    LevelDesign m_OkelLevelDegisn;
    std::vector<engine::Ref<DefaultBall>> m_ListBall;
    std::vector<engine::Ref<DefaultBall>> m_ListBallHolder;
    std::vector<engine::Ref<engine::GameObject>> m_ListLine;
    MouseState mouseState = MouseState::NONE;
    int m_CurrentID = -1;
    bool isAction = false;
    float m_DelayTimeBreakDot = 0.05f;
    BoosterState m_BoosterState = BoosterState::None;
    bool isInit = false;
    int moveCount = 0;
    float CountDownToHint = kStartHintSeconds;
    int spawnedCollectibleQuantity = 0;
    int goalCollectibleQuantity = 0;
    engine::LayerMask rayCastMask = 0;
    std::unique_ptr<RandomStrategy> randomStrategy;
    float widthDistance = 0;
    float heightDistance = 0;
    float widthDistanceScaleRatio = 1.25f;
    float heightDistanceScaleRatio = 1.45f;
    std::vector<float> boardScale{1.2f, 1.0f, 0.9f, 0.8f, 0.6f};
    float gameTileScale = 1;
    engine::Vec3 lineVector{1.4f, 0.3f, 0};
    int m_Count = -1;
    engine::Ref<engine::GameObject> clone;
    engine::Ref<engine::GameObject> lineNotDot;
    engine::Color lineColor = engine::Color::White();
    std::vector<engine::Vec2> m_ListVector2Dots;
    bool isGameOver = false;
    std::vector<engine::Ref<DefaultBall>> m_listHint;

    // ---- level start, restart and close ----
    void StartGame();
    void StartNextLevel();
    void CloseGame();
    void restartGame();
    void SetUpGoalsFromHome(const LevelDesign& levelDesign);
    void SetUpLevelDesign(const LevelDesign& levelDesign);
    void SetupGoalsOkel(const LevelDesign& levelDesign);
    void ResetGoals();
    void initLevel(const LevelDesign& levelDesign);
    void initLevelRestart(const LevelDesign& levelDesign);
    void SetUpGoals();
    void createMap(const LevelDesign& levelDesign);
    void AddMoveCount(int value);
    void PlusMoveFromPopup(int value) { AddMoveCount(value); }
    // The all-dots goal: allBallNeed changes by value; a result of 0 or more is shown.
    void AddBallCount(int value, float delay);
    void KillGameScene();
    void RemovePatical();
    void particalFireWorkAction(engine::Transform* parent);
    DefaultBall* getBallCenter() const;

    // ---- dots ----
    DefaultBall* CreateBall(int index);
    DefaultBall* randomBall();
    DefaultBall* RandomWithProb();

    // ---- input and the path ----
    void Update() override;
    void init();
    // The dot whose collider lies under the screen point, or null.
    DefaultBall* DotAt(engine::Vec2 screen) const;
    void tapFirstDot(DefaultBall* dot);
    void tapNextDot(DefaultBall* dot);
    void backLastDot();
    void drawLineWithDot(DefaultBall& from, DefaultBall& to);
    void drawLineNotDot(engine::Vec2 screen);
    void finishMatch();
    void checkAndRemoveDot(bool skipCheckHolder);
    void turnOffListHolder(const std::vector<engine::Ref<DefaultBall>>& list);
    // Adjacent: the eight surrounding cells.
    static bool IsNeighbour(const DefaultBall& a, const DefaultBall& b);
    // The angle of a path line for one step between neighbours, in degrees.
    static float StepAngle(int dx, int dy);

    // ---- the end of a level ----
    // Raised by the end-of-turn check: the goals are met, or the moves ran out without them.
    std::function<void()> onGoalsMet;
    std::function<void()> onOutOfMoves;
    static constexpr float kWinPopupDelay = 1.5f;
    // The level is recorded as won and the current level raised; the win popup 1.5 s later.
    engine::Routine Win();
    // The continue offer, a frame later.
    engine::Routine Continue();
    engine::Routine Lose();
    // Debug panels: the routine at once, whatever the board.
    void cheatWin();
    void cheatLose();
    void cheatContinue();

    // ---- reached by the later board parts; seams until they are built ----
    void RefreshBooster();
    void useBooster(DefaultBall* dot);
    void stopHint();

    // ---- properties ----
    LevelDesign& CurrentLevelDesign() { return m_CurrentLevelDesign; }
    LevelDesign& DefaultLevelDesign() { return m_DefaultLevelDesign; }
    engine::Camera* MainCamera() const { return mainCamera.get(); }
    BallPackScriptable& ballPack() const;
    int MoveCount() const { return moveCount; }

private:
    // Steps 2 to 4 of a start: the save's current level, its goals, its board, the screen.
    void StartNextLevelSteps();
    // The goal cards, the move counter and the dot counter of the design's goals, not laid out.
    void ShowGoals();
    // The dot creators' common part: from the pool under the board, set up as colour id.
    DefaultBall* SpawnDot(int id);
    void PlaceDot(DefaultBall& dot, int x, int y);
    void ApplyBoardScale(int index);
    void ReturnLines();
    // The removal of a released path, for the cells recorded at the release.
    void RemovePath(const std::vector<engine::Ref<DefaultBall>>& dots,
                    const std::vector<engine::Vec2>& cells);
    // The board view's point (the camera's world) of a screen point.
    engine::Vec3 ViewPoint(engine::Vec2 screen) const;
    engine::Vec3 ViewPointOf(const engine::Transform& t) const;
};

// The board scale index for a level asset of w x h: 0 up to 5, 1 at 6, ... 4 from 9.
int BoardScaleIndex(int width, int height);
