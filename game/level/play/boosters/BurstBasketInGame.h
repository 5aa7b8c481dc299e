#pragma once
// The basket in the level scene: at a level start it flies in with one Mini Clock and one Mini
// Lighting tile per basket point, shakes, and throws them onto the board (2.9 s in all).
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/MeshRenderer.h"
#include "game/level/play/tiles/MiniBoosterType.h"

class DragableObject;

class BurstBasketInGame : public engine::Behaviour {
public:
    // The basket's look for one point count.
    struct BurstBasketInfoInGame {
        std::string FrontSprite;
        std::string BackSprite;
        float FrontZPos = 0;
        float BackZPos = 0;
        engine::Vec3 FrontScale{1, 1, 1};
        engine::Vec3 BackScale{1, 1, 1};
        float CenterZPos = 0.3f;
        float CenterZDistant = 0.2f;
    };

    std::vector<BurstBasketInfoInGame> BasketInfoList;
    std::vector<engine::Ref<DragableObject>> MiniClockList;
    std::vector<engine::Ref<DragableObject>> MiniLightingList;
    engine::Ref<engine::MeshRenderer> FrontImage;
    engine::Ref<engine::MeshRenderer> BackImage;

    // The whole delivery, for callers that wait on it.
    static constexpr float kDeliverySeconds = 2.9f;

    void Start() override;
    // Back at its place, empty, dressed for the current points.
    void Repair();
    void AddMiniBooster(DragableObject* tile, MiniBoosterType type);
    engine::Routine IStartAnimation();

    // The look for p points: entry p - 1 when there is one, else the first.
    const BurstBasketInfoInGame* LookFor(int points) const;

private:
    std::vector<engine::Ref<DragableObject>> AllTiles() const;

    engine::Vec3 _startPos{};
    float _frontYPos = 0;
    float _yPosDistance = 0;
};
