#pragma once
// The lessons the runner gives inside a level: the first level's fixed board with its pointing
// hand, the chain of one-off lessons after a board is built (timer, combo bar, boosters, hidden
// and linked tiles, mini boosters, the weekly-challenge tile) and the drag lesson. The runner
// owns one and keeps the level's flow; the lessons read and set the runner's board and input.
#include <functional>

#include "engine/core/Math.h"

namespace engine {
class Collider;
class GameObject;
class Rigidbody;
}  // namespace engine
class DragableObject;
class GameManager;

class LevelLessons {
public:
    explicit LevelLessons(GameManager& runner) : r_(runner) {}
    LevelLessons(const LevelLessons&) = delete;
    LevelLessons& operator=(const LevelLessons&) = delete;

    // The first level's board: three kinds of the tutorial pack, three tiles each, at fixed
    // places; the pointing-hand lesson begins.
    void SpawnTutorial();
    // The level-0 hand: points at the last board tile of the first kind, pulsing.
    void PlayAnimHand();
    // The tile the level-0 hand points at (none when that kind is off the board).
    DragableObject* TutorialHandTarget() const;
    // The lessons after a board is built: timer, combo bar and boosters; then the extra-object
    // and mini-booster lessons; then the weekly-challenge tile.
    void ShowTutorialStep1();
    void ShowTutorialStep2();
    void ShowTutorialStep3();
    // Each shows one tile lifted above the board, the only thing that takes a tap until it is
    // tapped; true when a lesson started.
    bool CheckAndShowExtraObjectTutorial(std::function<void()> onCompleteAction);
    bool CheckAndShowMiniBoosterTutorial(std::function<void()> onCompleteAction);
    void CheckAndPreloadExtraObjectTutorial();
    // After each take: counts the tiles lying on a side, and 5 s after the third the drag popup.
    void CheckDragTutorial();
    void StartDragTutorial();
    // One frame of the drag lesson's countdown.
    void DragTutorialStep(float dt);
    static bool LiesOnASide(const DragableObject& tile);
    // The lifted tile of a tile lesson was tapped, or the level ends: every lifted object back.
    void EndExtraObjectTutorials();

    // A tile lesson is showing its lifted tile.
    bool IsExtraObjectTutorial() const;
    bool IsMiniBoosterTutorial() const;
    // Seconds left before the drag lesson's popup.
    float DragTutorialCountdown() const;
    // A booster lesson holds the board: tile taps wait until it ends.
    bool IsTutorialBooster() const;
    void IsTutorialBooster(bool v);
    // The Extra Box lesson begins and ends (the same hold on the board).
    void OnTutorialExtrabox() { IsTutorialBooster(true); }
    void EndTutorialExtrabox() { IsTutorialBooster(false); }

private:
    void MoveToTutorialLayer(engine::GameObject* go);
    void LiftForLesson(engine::GameObject& shown, engine::Vec3 turnTo, engine::Rigidbody* body,
                       engine::Collider* collider);

    GameManager& r_;
};
