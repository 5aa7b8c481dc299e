#pragma once
// One basket of the grid: the flower id it asks for and how many, the flowers it has received,
// its full-basket effects and refill, and its tag's shakes.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/fx/SkeletonAnimation.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventHandlers.h"
#include "game/minigames/flower_sort/FlowerColorType.h"

namespace engine::ui {
class Image;
class Text;
class HorizontalLayoutGroup;
}  // namespace engine::ui

namespace MiniGames::M02FS {

class TileGridSlot : public engine::Behaviour, public engine::ui::IDropHandler {
public:
    // The basket's pieces, as its template lays them out.
    struct Parts {
        engine::ui::Image* imgColorNeedSprite = nullptr;
        engine::ui::Text* flowerIdTmp = nullptr;
        engine::ui::Text* flowerCountTmp = nullptr;
        engine::RectTransform* flowerContainer = nullptr;
        engine::ui::HorizontalLayoutGroup* flowerContainerHorLayoutGrp = nullptr;
        engine::RectTransform* tagRect = nullptr;
        engine::RectTransform* basketRect = nullptr;
        // Refs: a copy of the basket (the tutorial's) lights its own glows.
        engine::Ref<engine::GameObject> basketGlowObj;
        engine::Ref<engine::GameObject> tagGlowObj;
        engine::Prefab flowerPositionTemplate;
        engine::SkeletonAnimation* ribbon = nullptr;
        engine::SkeletonAnimation* explosion = nullptr;
        engine::SkeletonAnimation* flowerBurst = nullptr;
        engine::SkeletonAnimation* flare = nullptr;
    };
    void SetParts(const Parts& parts);

    // Deals the basket: its id (by the tutorial and duplicate rules), colour, demand (the
    // given count when not 0), flowers, icon and texts.
    void InitSlotData(int x, int y, int flowerId, int flowerCountForTutor);
    void ShowBasketGlow(bool isShow);
    void PlayTagShakeEffect(float duration);
    void PlayTagScaleEffect(float scale, float duration);
    // A dragged item released over the basket: taken when it is the asked id and the basket is
    // not full.
    void OnDropItem();
    void OnDrop(engine::ui::PointerEventData&) override { OnDropItem(); }

    int CurrentXGrid() const { return _currentXGrid; }
    int CurrentYGrid() const { return _currentYGrid; }
    int FlowerId() const { return _flowerId; }
    int FlowerCount() const { return _flowerCount; }
    int CurrentFlowerIndex() const { return _currentFlowerIndex; }
    FlowerColorType ColorType() const { return _flowerColorType; }
    engine::Color FlowerColor() const { return _flowerColor; }
    const std::vector<engine::Ref<engine::GameObject>>& FlowersList() const { return _flowersList; }
    const Parts& GetParts() const { return _parts; }
    void RemapCopiedReferences(const engine::CopyMap& copies) override {
        copies.Remap(_parts.basketGlowObj);
        copies.Remap(_parts.tagGlowObj);
        _tagShake = {};  // the original's shake is not the copy's
    }

private:
    // An id found in at most one cell of the grid, redrawn while it is on two.
    int CheckDuplicateFlowerIndex(int flowerId);
    void SetMaxFlowerCountNumberForSlot(int count);
    engine::Routine SetFlowerList();
    engine::Routine SetFinishSlotEffect();
    engine::Routine ResetSlot();
    void PlayRibbonEffect();
    void PlayBloomEffect();
    void PlayFlareEffect(float delay);
    static void PlayOnce(engine::SkeletonAnimation* fx, const char* name, bool loop);

    int _currentXGrid = 0, _currentYGrid = 0;
    int _flowerId = 0;
    int _flowerCount = 0;
    int _currentFlowerIndex = 0;
    FlowerColorType _flowerColorType = FlowerColorType::PinkLight;
    engine::Color _flowerColor = engine::Color::White();
    std::vector<engine::Ref<engine::GameObject>> _flowersList;
    std::vector<engine::Ref<engine::GameObject>> _positions;
    engine::Ref<engine::GameObject> _thirdPosition;
    Parts _parts;
    engine::TweenHandle _tagShake;
};

}  // namespace MiniGames::M02FS
