#pragma once
// The spawner that pours a board out of a swinging chain of piles: the top pile is lowered into
// view, the tiles shoot out of the pile head one per frame while the head is pushed around a
// circle, and the piles rise out of view again; the tiles fall into heaps under physics.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/physics/Rigidbody.h"
#include "game/level/content/SpawnObjectManager.h"

class PilesSpawnObjectManager : public SpawnObjectManager {
public:
    // What the head gets after tile i of a pour has left it.
    struct HeadPush {
        enum class Kind { None, Force, Damp };
        Kind kind = Kind::None;
        engine::Vec3 force{};  // Kind::Force: a continuous force
        float damp = 1;        // Kind::Damp: the head's velocity is multiplied by this
    };

    // The mouth the tiles shoot out of.
    engine::Ref<engine::Rigidbody> PileHead;
    // The chain of pile pieces; element 0 is the top pile.
    std::vector<engine::Ref<engine::Rigidbody>> Piles;
    // Holds the piles; hidden except while pouring.
    engine::Ref<engine::GameObject> PileParent;
    float rotateSpeed = 500;  // degrees per second
    engine::Ref<engine::GameObject> rotateObject;
    bool isSpawning = false;
    engine::Vec3 OriginalPilePos{};
    engine::Vec3 ToPilePos{0, 12, 2.5f};

    // The scene's pour rig (see the source for its pieces, masses and joints); the spawner's
    // object is returned active, its rig hidden.
    static PilesSpawnObjectManager* Build(engine::Transform* parent = nullptr);

    // Takes the top pile's position as the resting position and hides the piles.
    void Awake() override;
    // Spins the decoration while pouring (real time).
    void Update() override;

    // Plays the pouring sound; the board keeps the mode's triple count.
    int InitMapWithMetaData(const MapMetaData& metaData) override;
    engine::Routine PrepareForSpawn() override;
    engine::Routine ISpawnObjects(TileList tiles) override;

    // The pushes of a pour of n tiles, one per tile in order.
    static std::vector<HeadPush> PushPlan(int n);

    static constexpr int kPileLayer = 10;
};
