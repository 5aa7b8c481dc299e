#pragma once
// The linking game's scene object, built in code: the screen (GameUIManager) over the board
// view, the board controller with its camera, and the templates of a dot, a path line and a
// goal card. The hub's level list takes one from the pool and starts the save's current level.
#include "game/core/pool/GPoolManager.h"

class PellarinManager;

namespace engine {
class GameObject;
class Transform;
}

class LinkingGameScene {
public:
    // Above the home screen and its popups, below the mini-game tutorial's layers.
    static constexpr int kSortingOrder = 60;
    // Dot pictures in board units (a cell is 1.25 x 1.45).
    static constexpr float kDotSize = 1.15f;
    static constexpr float kDotRadius = 0.5f;

    // The templates of this engine, made on first use.
    static const GPoolManager::Template& Scene();
    static const GPoolManager::Template& Dot();
    static const GPoolManager::Template& PathLine();

    // The scene from the pool with the save's current level started; null when it cannot be
    // made.
    static PellarinManager* Open();

    static void Build(engine::GameObject& root);
    // The removal effects, the booster objects, the booster bar and the booster tutorial. The
    // bar goes under `safeArea`, the frame that keeps the screen's bars clear of the notch and
    // the home indicator.
    static void BuildBoosters(engine::GameObject& root, engine::Transform& safeArea,
                              PellarinManager& board);
};
