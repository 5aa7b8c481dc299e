#pragma once
// The linking board controller: the dots on the board, the path being drawn, the moves left,
// the live goal counts and the booster in use. It builds each level's board, drives the game
// screen (GameUIManager) and turns pointer input into paths of one colour.
//
// Board cells are (x, y), x from 0 at the left and y from 0 at the bottom row; a dot sits at
// local ((x - (W - 1) / 2) * 1.25, (y - (H - 1) / 2) * 1.45) under the board object. The board
// is drawn in the screen's canvas: the board view (GameUIManager) maps the camera's world onto
// the screen, so the pointer's screen point finds the dot under it directly.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/physics/PhysicsTypes.h"
#include "game/core/base/Singleton.h"
#include "game/core/pool/GPoolManager.h"
#include "game/minigames/linking/GameBooster.h"
#include "game/minigames/linking/LevelDesign.h"
#include "game/minigames/linking/RandomStrategy.h"

namespace engine {
class Camera;
}
class BallPackScriptable;
class DefaultBall;
class GameUIManager;
class MechanicFactory;
class NewUIListBooster;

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
    // New dots enter the board at this row, above any board.
    static constexpr int kEntryRow = 12;
    // The hint's search gives up after this many steps and shows the longest path found so
    // far: a large group of one colour has too many paths to walk within a frame.
    static constexpr int kHintSearchBudget = 200000;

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
    GPoolManager::Template m_ExplosionParticle;
    std::vector<GPoolManager::Template> m_ListMiniBall;
    GPoolManager::Template goalCardParticle;
    GPoolManager::Template m_HammerTemplate;
    GPoolManager::Template m_BroomTemplate;
    GPoolManager::Template m_FanTemplate;
    GPoolManager::Template m_ShuffleTemplate;
    // Where the colour dots' mini dots fly (the screen's root); the board when unset.
    engine::Ref<engine::Transform> m_TopLevel;
    engine::Ref<NewUIListBooster> m_NewUIListBooster;

    // ---- the end of a turn hands over to the level's end (the win and the continue) ----
    // Raised by CheckGameEnd once isGameOver is set: the goals are met (the path's dots
    // released first), or the moves are spent with goals left.
    std::function<void()> onGoalsMet;
    std::function<void()> onOutOfMoves;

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
    // The board built last: its sides and its level asset (the drop and the broom read it).
    int boardWidth = 0;
    int boardHeight = 0;
    std::shared_ptr<const PellarinMatch3Kit::LevelData> boardAsset;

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

    // ---- removal, fall, refill and goal counting ----
    void removeListHolder(const std::vector<engine::Ref<DefaultBall>>& dots);
    void RemoveDot(DefaultBall* dot);
    void downLineDots(std::vector<engine::Vec2> cells, float delayTime, bool checkCollectibleObj);
    void animationDown(int x, int y0, std::vector<engine::Ref<DefaultBall>> dots);
    void CheckAndRemoveCollectibleObj();
    void ForceRemoveADotPlusStart(DefaultBall* dot, float delay, float delayTimeBeforeBreakDot);
    void ForceRemoveDotsPlusComplete(float delay);
    // The goals are met: no entry with 1 or more left and the all-dots goal below 1.
    bool CheckBallsDone() const;
    // Called at the end of a turn with no removal under way.
    void CheckGameEnd();

    // ---- idle hint, stuck detection and reshuffle ----
    void hint();

    // ---- the end of a level ----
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

    void stopHint();
    void resetTimer() { CountDownToHint = kStartHintSeconds; }
    bool CheckNoAvailableMove() const;
    void shuffleMap1();
    void shuffleMap2(const LevelDesign& levelDesign, std::function<void()> action);
    void Set3DotsMatchable();
    // The first dot of m_ListBall on the cell, or null.
    DefaultBall* DotOnCell(int x, int y) const;
    // Search steps the last hint took (at most kHintSearchBudget).
    int hintSearchSteps = 0;

    // ---- boosters ----
    void setBoosterState(GameBooster::BoosterType type);
    void setNoneBoosterState() { m_BoosterState = BoosterState::None; }
    void useBooster(DefaultBall* dot, BoosterState state);
    void RefreshBooster();
    static GameBooster::BoosterType KindOf(BoosterState state);
    // A level that unlocks a booster (2, 5, 10, 20) and whose tutorial was never shown opens
    // that booster's tutorial.
    void CheckBoosterTutorial(int level);
    // The booster tutorial closes once its booster has been played (the end of that turn), and
    // whenever the game closes under it, so its flags never outlive it.
    void CloseBoosterTutorialIfPlayed();
    void CloseBoosterTutorial();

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

    // The removal's pieces.
    void playParticalBreakDot(DefaultBall* dot);
    void particalMiniBallAction(DefaultBall* dot, float delay, int cardId,
                                std::function<void()> arrived);
    void EndOfTurn();
    // The length of a board unit in world units (the board view's scale).
    float WorldUnit() const;
    // Neighbour cells of (x, y) inside the board, in the hint's order.
    std::vector<std::pair<int, int>> NeighbourCells(int x, int y) const;
    std::vector<DefaultBall*> FindAllAdjacentBall(DefaultBall* start) const;

    // The hint's search over one group of one colour.
    struct HintGraph {
        std::vector<DefaultBall*> keys;            // in the order the search reached them
        std::vector<std::vector<int>> neighbours;  // per key, indices into keys
    };
    HintGraph FindGraphFromBall(DefaultBall* start) const;
    std::pair<int, std::vector<int>> FindLongestPath(const HintGraph& graph);
    // The steps of the longest simple path from node, visited cells excluded; memoised.
    int Dfs(const HintGraph& graph, int node, uint64_t visited);
    uint64_t CellBit(const DefaultBall& dot) const;
    // The memo of (key, visited mask) -> (steps, next key): an open-addressed table reused
    // between searches (a generation tells this group's entries apart), so a search step costs
    // a probe rather than a map node and a copied path.
    struct MemoEntry {
        uint64_t visited = 0;
        uint16_t generation = 0;
        uint16_t node = 0;  // boards have at most 20 x 20 cells
        uint16_t steps = 0;
        int16_t next = -1;
    };
    MemoEntry* MemoSlot(int node, uint64_t visited, bool forInsert);
    std::vector<MemoEntry> memo;
    uint16_t memoGeneration_ = 0;
    bool hintBudgetSpent_ = false;
    // Mini dots still flying to their cards, and an end check waiting for them to land.
    int miniDotsInFlight_ = 0;
    bool endCheckWaits_ = false;

    // The booster plays.
    void PlayHammer(DefaultBall* dot);
    void PlayBroom(DefaultBall* dot);
    void PlayFan(DefaultBall* dot);
    void PlayShuffle();
    engine::GameObject* SpawnBoosterObject(const GPoolManager::Template& t);
};

// The board scale index for a level asset of w x h: 0 up to 5, 1 at 6, ... 4 from 9.
int BoardScaleIndex(int width, int height);
