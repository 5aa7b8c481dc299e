#pragma once
// One conveyor item: a glass with an animated flower of an id chosen towards the baskets' ids,
// crossing the belt from the start point to the end point in 14 s, then freed in the pool.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/fx/SkeletonAnimation.h"
#include "engine/tween/Tween.h"
#include "game/minigames/flower_sort/GameConfigDataClamp.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace MiniGames::M02FS {

class NextItemSlot : public engine::Behaviour {
public:
    struct Parts {
        engine::SkeletonAnimation* flower = nullptr;
        engine::ui::Image* flowerImage = nullptr;  // the flower's picture beside its skeleton
        engine::ui::Image* imgGlassBackSprite = nullptr;
        engine::ui::Image* imgGlassFontSprite = nullptr;
        engine::ui::Text* flowerIdTMP = nullptr;
    };
    void SetParts(const Parts& parts) { _parts = parts; }
    const Parts& GetParts() const { return _parts; }

    void OnEnable() override;
    void DeSpawnObject();
    // The id for a new item: the fresh draw, or, about half the time it repeats the last
    // recorded id, the id of a random basket.
    static int GenerateNextFlowerIdProbability();
    // The skin a flower's skeleton wears: "Blue", "Pink", "Red" or "Yellow" for four ids, else
    // the default.
    static std::string FlowerSkinHandler(int id);
    void SetFlowerTypeToSlot(int id);

    int FlowerId() const { return _flowerId; }
    // The last id recorded by the choice, and the glass counter; kept across levels.
    static int& PrevFlowerObjId();
    static int& FlowerGlassId();

private:
    static int CheckDuplicateNextFlowerIndex(int id);
    void SetFlowerGlassToSlot();

    Parts _parts;
    engine::Ref<engine::RectTransform> _deSpawnPos, _startSpawnPos;
    int _flowerId = 0;
    GameConfigDataClamp _gameConfig;
    engine::TweenHandle _moveTween;
};

}  // namespace MiniGames::M02FS
