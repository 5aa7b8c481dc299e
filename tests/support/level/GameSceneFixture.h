#pragma once
// The game scene for level-play tests: the game's own level rig (LevelScene: a board camera
// looking straight down, the board plane, the four walls, the 7- and 8-slot holders, the combo
// bar, the level canvas with its booster row, and the level runner wired to them), without the
// level flow around it. Plus tiles spawned from the pool and a player's tap.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/level/play/runner/LevelScene.h"
#include "support/EngineFixture.h"

namespace engine {
class Camera;
class RectTransform;
}  // namespace engine
class BoxManager;
class DragableObject;
class GameManager;

namespace testing_support {

// The rig's pieces (runner, camera, holders, ...) are the fixture's own members.
class GameSceneFixture : public EngineFixture, protected LevelScene::Rig {
protected:
    static constexpr float kCameraHeight = LevelScene::kCameraHeight;
    static constexpr int kBoosterCount = LevelScene::kBoosterCount;
    static constexpr float kBoosterOffset = LevelScene::kBoosterOffset;
    static constexpr float kUnderBoxOffset = LevelScene::kUnderBoxOffset;

    void SetUp() override;

    // Builds the scene (SetUp does it at the default 1080 x 1920 screen) and runs the first
    // frame, in which the level runner lays the bottom of the screen out.
    void BuildGameScene();

    // A tile of the kind "pack_id" from the pool, prepared and placed like the spawners do: at
    // pos (None: on a layered board, else dropped from a pile head at pileHead).
    DragableObject* SpawnTile(const std::string& pack, const std::string& id, engine::Vec3 pos,
                              engine::Transform* pileHead = nullptr, int cloneIndex = 0,
                              float ratio = 1);
    // The same tile, left off the runner's board list (for a mode whose own list is the board).
    DragableObject* SpawnOffBoard(const std::string& pack, const std::string& id, engine::Vec3 pos,
                                  engine::Transform* pileHead = nullptr, int cloneIndex = 0,
                                  float ratio = 1);

    // Steps frames until pred holds (at most maxFrames); whether it held.
    bool StepUntil(const std::function<bool()>& pred, int maxFrames = 600);
    void StepFrames(int frames) { Step(frames); }

    // Where the tile's centre shows on the screen.
    engine::Vec2 ScreenPointOf(const DragableObject& tile) const;
    // A press on the tile's screen point, released on the next frame.
    void tap(const DragableObject& tile);

    // The scene depths of the holders and the combo bar before the first layout.
    static constexpr float kHolder7Depth = LevelScene::kHolder7Depth;
    static constexpr float kHolder8Depth = LevelScene::kHolder8Depth;
    static constexpr float kComboBarDepth = LevelScene::kComboBarDepth;
    static constexpr float kHolderHeight = LevelScene::kHolderHeight;

private:
    std::shared_ptr<engine::Prefab> _tileTemplate;
    int _spawned = 0;
};

}  // namespace testing_support
